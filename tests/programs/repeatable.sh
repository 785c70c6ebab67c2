#!/usr/bin/env bash
# One seed and one script give one run, whether or not pictures are taken.
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# play STEP SECONDS: the hash after three blades, with that step wherever a picture could be taken.
play() {
    {
        printf '%s\n' 'wait 0.2' "$1" 'wait 8'
        for _ in 1 2 3; do printf '%s\n' "hold $2" 'wait 0.4' "$1" 'wait 2'; done
    } | "$build/playtest" --seed 7 --size 180x360 --set GDPRSigned=1 | tail -n 1 | grep -o '"hash":"[0-9a-f]*"'
}

blind=$(play '' 0.5)
seen=$(play "shot $folder/picture.png" 0.5)
[[ -s $folder/picture.png && $blind == "$seen" ]] || { echo "without pictures $blind, with them $seen"; exit 1; }
[[ $(play '' 0.3) != "$blind" ]] || { echo "other play gave the same hash, so the script does not reach the level"; exit 1; }
