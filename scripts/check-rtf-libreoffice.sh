#!/usr/bin/env bash
# Manual check (not run in CI): does LibreOffice read a result file that Velomat saves with the
# same lines? Saves sample lines (batch lines, Chinese, the euro sign, RTF's special
# characters, a character code page 936 lacks) through the result area, converts the
# document to UTF-8 text with LibreOffice and compares the lines.
#   scripts/check-rtf-libreoffice.sh [build-dir]     (default: build-test)
# Needs LibreOffice (soffice) and a build of the `results` library in the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
if ! command -v soffice >/dev/null 2>&1; then
  echo "soffice (LibreOffice) not found: nothing checked" >&2
  exit 2
fi
cmake --build "$build" --target results >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/save.cpp" <<'CPP'
#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include "results/ResultArea.h"
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextEdit memo;
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(15);
    memo.setFont(font);
    memo.setPlainText(QStringLiteral("就绪Ready"));
    velomat::ResultArea area(&memo);
    const char* lines[] = {"ID:0,T=0,Vt=1,St=1", "ID:1,T=0.01,Vt=1.01,St=1.01005",
                           "运动学计算器 加速度A(m/s^2)", "Euro € and braces {x} and \\ backslash",
                           "Thai \u0E01 is not in code page 936", ""};
    QFile expected(QString::fromLocal8Bit(argv[2]));
    expected.open(QIODevice::WriteOnly);
    expected.write("就绪Ready\n");
    for (const char* line : lines) {
        area.AppendLine(line);
        expected.write(line);
        expected.write("\n");
    }
    area.SaveArea(QString::fromLocal8Bit(argv[1]));
    return 0;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -I"$root" "$work/save.cpp" "$build/results/libresults.a" \
  $(pkg-config --cflags --libs Qt6Widgets) -o "$work/save"
"$work/save" "$work/result.rtf" "$work/expected.txt"

soffice --headless --convert-to "txt:Text (encoded):UTF8" --outdir "$work" "$work/result.rtf" \
  >/dev/null
# LibreOffice writes CR LF and a byte order mark; empty lines at the end (the area's final
# line break) are left out of the comparison on both sides.
printf '%s\n' "$(sed -e 's/\r$//' -e '1s/^\xEF\xBB\xBF//' "$work/result.txt")" >"$work/got.txt"
printf '%s\n' "$(cat "$work/expected.txt")" >"$work/want.txt"
if diff -u "$work/want.txt" "$work/got.txt"; then
  echo "LibreOffice reads the same lines"
else
  echo "LibreOffice reads different lines (above)" >&2
  exit 1
fi
