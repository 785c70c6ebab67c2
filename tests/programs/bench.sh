#!/usr/bin/env bash
# Every script of the bench still plays to its end. How long that takes is nobody's business here.
set -euo pipefail
"$1/bench" --json | grep -q '"heaviest_level":{"tick_ms"'
