# Shared by ./play and ./test: installs what is missing and builds a preset.

install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(grep -v '^#' tools/packages.txt)
    if ! command -v apt-get >/dev/null; then
        if ! command -v cmake >/dev/null || ! pkg-config --exists sdl2 bullet-float64 openal librsvg-2.0; then
            printf 'There is no apt here. Install what these Debian packages hold:\n%s\n' "$wanted" >&2
            exit 1
        fi
        return
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Installing these needs root or sudo: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build "$2" --target "${3:-all}"
}
