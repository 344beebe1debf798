#!/usr/bin/env bash
# Throughput of `velomat-cli table` against awk computing and printing the same table with
# printf "%.15G", in the same run, both pinned to one core and writing to /dev/null:
#   bench/cli/table-throughput.sh [build-dir] [rows] [repetitions]
# defaults: build-test (as scripts/test.sh makes it), 10000000 rows, 5 repetitions, taken in
# turns. Prints each time, the medians, rows per second and the ratio; with /usr/bin/time
# also the peak memory of each program (flat: rows are streamed, no series is kept).
# Goals: at least 4 million rows per second, at least 5 times awk's rate. Not part of CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-test}
rows=${2:-10000000}
repetitions=${3:-5}
cli="$build/cli/velomat-cli"
[ -x "$cli" ] || { echo "no $cli: build velomat-cli first" >&2; exit 2; }
awk_program=${AWK:-awk}

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c 0); fi

# T1 0, T2 = rows, DeltaT 1: exactly `rows` rows; S0 = V0 = 1, A = 9.8 give full-length texts.
run_cli() {
    "${pin[@]}" "$cli" table --t1 0 --t2 "$rows" --dt 1 --s0 1 --v0 1 --a 9.8 >/dev/null
}
run_awk() {
    "${pin[@]}" "$awk_program" -v n="$rows" -v t1=0 -v dt=1 -v s0=1 -v v0=1 -v a=9.8 'BEGIN {
        for (i = 0; i < n; i++) {
            t = i * dt + t1
            printf "ID:%d,T=%.15G,Vt=%.15G,St=%.15G\n", i, t, a * t + v0, v0 * t + s0 + a * t * t * 0.5
        }
    }' >/dev/null
}

seconds() { # seconds <command...>: wall time of one run
    local start=$EPOCHREALTIME
    "$@"
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'
}

median() { tr ' ' '\n' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cli_times=()
awk_times=()
for ((k = 1; k <= repetitions; k++)); do
    cli_times+=("$(seconds run_cli)")
    awk_times+=("$(seconds run_awk)")
    echo "run $k: velomat-cli ${cli_times[-1]} s, $awk_program ${awk_times[-1]} s"
done
cli_median=$(echo "${cli_times[*]}" | median)
awk_median=$(echo "${awk_times[*]}" | median)
awk -v rows="$rows" -v c="$cli_median" -v w="$awk_median" -v name="$awk_program" 'BEGIN {
    printf "rows: %d\n", rows
    printf "velomat-cli table: median %.3f s, %.2f million rows/s\n", c, rows / c / 1e6
    printf "%s printf %%.15G:  median %.3f s, %.2f million rows/s\n", name, w, rows / w / 1e6
    printf "ratio: velomat-cli is %.1f times as fast\n", w / c
}'
if [ -x /usr/bin/time ]; then
    cli_kb=$(/usr/bin/time -f %M "$cli" table --t1 0 --t2 "$rows" --dt 1 --s0 1 --v0 1 --a 9.8 2>&1 >/dev/null)
    small_kb=$(/usr/bin/time -f %M "$cli" table --t1 0 --t2 1000 --dt 1 --s0 1 --v0 1 --a 9.8 2>&1 >/dev/null)
    echo "peak memory of velomat-cli: $cli_kb KiB for $rows rows, $small_kb KiB for 1000 rows"
fi
