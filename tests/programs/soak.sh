#!/usr/bin/env bash
# A short form of each of the long runs.
set -euo pipefail
for run in 'levels 5' 'monkey 4' 'kills 4' 'disk 1' 'damage 1' 'nonsense 1'; do
    BUILD=$1 JOBS=2 "$(dirname "$0")/../../tools/soak" $run
done
