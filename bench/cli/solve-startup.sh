#!/usr/bin/env bash
# Whole-process time of `velomat-cli solve` (process start to exit), in a timed loop beside
# /bin/true, the cost of starting any program from this shell, measured in the same run:
#   bench/cli/solve-startup.sh [build-dir] [runs]
# defaults: build-test (as scripts/test.sh makes it), 500 runs each, taken in turns. Prints
# the median and the 90th percentile of both in milliseconds. Goal: a median of 5 ms at most.
# Not part of CI. (hyperfine gives the same figure where it is installed:
#   hyperfine -N --warmup 20 '<build>/cli/velomat-cli solve vtst --s0 1 --v0 1 --a 1 --t 1')
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-test}
runs=${2:-500}
cli="$build/cli/velomat-cli"
[ -x "$cli" ] || { echo "no $cli: build velomat-cli first" >&2; exit 2; }

cli_times=$(mktemp)
true_times=$(mktemp)
trap 'rm -f "$cli_times" "$true_times"' EXIT

for ((k = 0; k < 20; k++)); do # warm the page cache
    "$cli" solve vtst --s0 1 --v0 1 --a 1 --t 1 >/dev/null
done
for ((k = 0; k < runs; k++)); do
    start=$EPOCHREALTIME
    "$cli" solve vtst --s0 1 --v0 1 --a 1 --t 1 >/dev/null
    end=$EPOCHREALTIME
    echo "$start $end" >>"$cli_times"
    start=$EPOCHREALTIME
    /bin/true
    end=$EPOCHREALTIME
    echo "$start $end" >>"$true_times"
done

summary() { # summary <name> <file>
    awk '{ print ($2 - $1) * 1000 }' "$2" | sort -g |
        awk -v name="$1" '{ v[NR] = $1 } END {
            printf "%-40s median %.2f ms, 90th percentile %.2f ms (%d runs)\n", name,
                v[int((NR + 1) / 2)], v[int(NR * 0.9)], NR }'
}
summary "velomat-cli solve vtst" "$cli_times"
summary "/bin/true (starting any program)" "$true_times"
