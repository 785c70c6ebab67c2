#!/usr/bin/env bash
# The real window, on a virtual display: it opens, follows a new size, comes back from being hidden, takes consent,
# a level and its reward by the mouse, and ends cleanly on SIGTERM, all without a word on the terminal.
set -euo pipefail
build=$1
[[ ${2:-} == inside ]] || exec env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 800x700x24' bash "$0" "$build" inside

folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    cat "$folder/terminal" "$folder/data/log.txt"
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds, for as long as the game runs.
await() {
    local what=$1
    shift
    for _ in {1..1200}; do
        "$@" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    fail "never happened: $what"
}

opened() { window=$(xdotool search --onlyvisible --name '^Bladevault$'); }
consented() { grep -Eqs '"GDPRSigned": ?1' "$folder/data/preferences.json"; }
click() { xdotool mousemove --window "$window" "$x" "$y" click 1 && consented; }
finished() { grep -qs '"Level Finished"' "$folder/data/analytics.jsonl"; }
vault() { xdotool mousemove --window "$window" 150 250 mousedown 1 sleep 0.9 mouseup 1 sleep 1.5 && finished; }
paid() { grep -Eqs '"Currency": ?[1-9]' "$folder/data/preferences.json"; }
collect() { xdotool mousemove --window "$window" "$x" "$y" click 1 && paid; }

# At the new size the button lies outside what the window first covered.
width=700 height=680
report=$(printf 'until Button_Play\nwait 4\nwhere Button_Play\n' | "$build/playtest" --size "${width}x$height")
read -r x y <<<"$report"

"$build/bladevault" --data-dir "$folder/data" --language English --size 200x400 >"$folder/terminal" 2>&1 &
game=$!
await 'the window opens' opened
xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
xdotool windowunmap --sync "$window" windowmap --sync "$window"
consented && fail 'consent was stored without a click'
await 'a click gives consent' click

# The first level cannot be failed, so any holds will do.
xdotool windowsize "$window" 300 600
report=$(printf 'bot finish\nwait 4\nwhere Button_NoThanks\n' | "$build/playtest" --size 300x600)
read -r x y <<<"$report"
await 'the level is finished' vault
await 'its reward is banked' collect

kill -TERM "$game"
wait "$game" || fail "SIGTERM gave the exit status $?"
game=
consented && paid || fail 'progress was lost'
[[ ! -s $folder/terminal ]] || fail 'the terminal was not quiet'
if grep -q ' error: ' "$folder/data/log.txt"; then fail 'an error was logged'; fi
