#!/usr/bin/env bash
# The top of a flight as textbooks type it, through `velomat-cli solve`: 100 throws with
# A = -9.8 (V0 = 0.7, 1.4 ... 70 m/s, S = V0²/19.6 = 0.025·k² m, T = V0/9.8 = k/14 s) and 500
# with A = -10 (V0 = 0.1, 0.2 ... 50 m/s, S = V0²/20 = k²/2000 m, T = k/100 s), every S an
# exact decimal at the highest point. Each must give exactly one solution with Vt=0 and T the
# program's text of V0/|A|, the text the page's T solver gives for V0, Vt = 0 and A
# (`velomat-cli solve t`); the count of those that also equal the exact quotient k/14 or k/100
# to 15 digits is shown beside (the binary V0 and A can move the 15th digit by one):
#   bench/cli/top-of-flight.sh [velomat-cli]      (default build-test/cli/velomat-cli)
# Prints, for each family, how many give that one solution, how many two, how many none.
# Not part of CI (the tests check a table of such problems in-process).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${1:-$root/build-test/cli/velomat-cli}
[ -x "$cli" ] || { echo "no $cli: build velomat-cli first" >&2; exit 2; }

problems() { # problems <count> <V0 step> <|A|>: lines "V0 A S T"
    python3 - "$@" <<'PY'
import sys
from decimal import Decimal, getcontext
getcontext().prec = 50
count, step, a = int(sys.argv[1]), Decimal(sys.argv[2]), Decimal(sys.argv[3])
def text(x):  # 15 significant digits, trailing zeros removed, as the program writes them
    t = format(x, '.15g') if x != 0 else '0'
    return t
for k in range(1, count + 1):
    v0 = step * k
    s = v0 * v0 / (2 * a)
    t = v0 / a
    print(f"{v0.normalize():f} -{a} {s.normalize():f} {text(+t.quantize(Decimal(1).scaleb(t.adjusted() - 14)))}")
PY
}

run() { # run <name> <count> <V0 step> <|A|>
    local one=0 two=0 none=0 wrong=0 exact=0
    while read -r v0 a s t; do
        out=$("$cli" solve --v0 "$v0" --a "$a" --s "$s" 2>/dev/null || true)
        n=$(grep -c '^Solution' <<<"$out" || true)
        case $n in
        1) page=$("$cli" solve t --v0 "$v0" --vt 0 --a "$a")
           if grep -qx 'Vt=0' <<<"$out" && grep -qx "$page" <<<"$out"; then
               one=$((one + 1))
               if [ "$page" = "T=$(sed 's/0*$//;s/\.$//' <<<"$t")" ]; then exact=$((exact + 1)); fi
           else
               wrong=$((wrong + 1)); echo "  wrong: --v0 $v0 --a $a --s $s ($page expected)"
           fi ;;
        2) two=$((two + 1)) ;;
        *) none=$((none + 1)) ;;
        esac
    done < <(problems "$2" "$3" "$4")
    printf '%-28s %3d one solution at rest, T = V0/|A| (%d of them the exact quotient); %3d two;' \
        "$1" "$one" "$exact" "$two"
    printf ' %3d none; %3d other\n' "$none" "$wrong"
}

run "A = -9.8, V0 = 0.7 ... 70:" 100 0.7 9.8
run "A = -10, V0 = 0.1 ... 50:" 500 0.1 10
