#!/usr/bin/env bash
# A malformed row of the event table stops the generator, with the row's line number.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

generate() {
    printf "method\tevent\nGood\tGood Event\tFine.\tlevel\tint\ta number\n$1\n" >"$folder/events.tsv"
    "$build/generate_events" "$folder/events.tsv" "$folder/events.h" 2>"$folder/errors"
}

build=$1
generate 'Other\tOther Event\tFine too.'
for row in 'Short\tNo Summary' 'Good\tTwice\t.' 'Bad Name\tEvent\t.' 'Quote\tSay "hi"\t.' \
    'Type\tEvent\t.\tlevel\tfloat\t.' 'Half\tEvent\t.\tlevel\tint' 'Same\tEvent\t.\ta\tint\t.\ta\tint\t.'; do
    if generate "$row" || ! grep -q 'events.tsv:3: ' "$folder/errors"; then
        echo "not refused at line 3: $row"
        exit 1
    fi
done
