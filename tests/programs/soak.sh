#!/usr/bin/env bash
# A short form of each of the long runs.
set -euo pipefail
soak=$(dirname "$0")/../../tools/soak

# What a kill is blamed for losing, between the preferences a second before it and those after it.
blamed() { (source "$soak" && lost "{\"tick\":1,\"prefs\":{$1}}" "{\"tick\":2,\"prefs\":{$2}}" | paste -sd ' '); }
while IFS='|' read -r before after blame; do
    [[ $(blamed "$before" "$after") == "$blame" ]] ||
        { echo "from {$before} to {$after}: blamed for '$(blamed "$before" "$after")', not '$blame'"; exit 1; }
done <<'CASES'
"Level":6,"Currency":9|"Level":5,"Currency":8|Level 6 is 5 Currency 9 is 8
"store-exclusive-skin416Bought":1|"Level":2|store-exclusive-skin416Bought is gone
"hat100Active":1,"skin416Active":0|"hat100Active":0,"skin416Active":1|hat100Active 1 is 0 skin416Active 0 is 1
"hat100Active":1,"skin416Active":1,"CompletedLevelsWithoutOpeningStore":3|"hat100Active":1,"skin416Active":0,"CompletedLevelsWithoutOpeningStore":0|
CASES

# Under the sanitizers the soak is run by hand, without what the tests set.
unset LSAN_OPTIONS
for run in 'levels 5' 'monkey 4' 'kills 4' 'disk 1' 'damage 1' 'nonsense 1'; do
    BUILD=$1 JOBS=2 "$soak" $run
done
