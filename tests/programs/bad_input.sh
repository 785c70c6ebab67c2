#!/usr/bin/env bash
# What a user can get wrong gives one line that says what, and a failing exit status.
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder
unset DISPLAY WAYLAND_DISPLAY

# refused WORDS COMMAND...: the line holds the words.
refused() {
    local words=$1 status=0
    shift
    timeout 300 "$@" >"$folder/out" 2>"$folder/errors" || status=$?
    if ((status < 1 || status > 2)) || [[ $(wc -l <"$folder/errors") != 1 ]] || ! grep -qF -- "$words" "$folder/errors"; then
        echo "not refused with one line about \"$words\" (status $status): $*"
        cat "$folder/errors"
        exit 1
    fi
}

game=$build/bladevault
refused --wings "$game" --wings
refused --size "$game" --size
for size in '' 540 0x0 540x-1 540x1080x2 99999999999x10; do
    refused 'not a size' "$game" --size "$size"
done
refused 'no display' "$game"
refused 'no display' env DISPLAY=:4093 "$game"
touch "$folder/file"
refused 'Cannot use the data directory' "$game" --data-dir "$folder/file/below"
mkdir "$folder/held"
refused 'in use' flock "$folder/held/.lock" "$game" --data-dir "$folder/held"

playtest=$build/playtest
refused KEY=VALUE "$playtest" --set Level </dev/null
refused '"-1"' "$playtest" --seed=-1 </dev/null
refused yesterday "$playtest" --date yesterday </dev/null
refused 'Cannot read the script' "$playtest" "$folder/missing.play"
refused 'Cannot read the script' "$playtest" "$folder"
for line in fly wait 'wait 1 2' 'wait soon' 'wait -1' 'wait nan' 'tap Nothing' 'until Nothing 0.1' 'ad sideways' \
    'expect Answer ~ 1' 'expect Answer == 42' "shot $folder/missing/a.png"; do
    refused 'line 3: ' "$playtest" <<<$'# a comment\n\n'"$line"
    tail -n 1 "$folder/out" | grep -qF '"ok":false'
done
