#!/usr/bin/env bash
# Checks the per-user install and the portable archive, in temporary folders only:
#   scripts/install-test.sh [build-dir]
# The build folder defaults to build-test (the one scripts/test.sh makes) when it exists, else
# build-install-test, configured without tests. Sanitizer builds are refused: the installed
# program is started with a preloaded helper that such a build cannot take.
#
# What it checks, with an install prefix holding a space and Chinese characters:
#  - the program, the command-line program, the help file and the uninstaller in one folder;
#    the menu entry and the AppStream description validate; the icon at every size, as PNG of
#    that size; the manual page of velomat-cli; a link to velomat-cli in the user's program
#    folder, which a later install of another copy takes over and which then stays when the
#    first copy is uninstalled;
#  - installing twice leaves one menu entry, one icon per size and a manifest without repeats;
#  - the installed program, started through its menu entry as the desktop would start it,
#    ends normally and writes its settings file beside itself;
#  - uninstalling leaves nothing but that settings file (and nothing at all before a first run);
#  - the archive holds the program's folder alone, and both programs run where it is unpacked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

app_id=io.github.velomat.velomat
icon_sizes=(16 22 24 32 48 64 128 256)

if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
elif [ -f "$root/build-test/CMakeCache.txt" ]; then
    build="$root/build-test"
else
    build="$root/build-install-test"
    if [ ! -f "$build/CMakeCache.txt" ]; then
        generator=()
        if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
        cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
            -DVELOMAT_WERROR=ON -DVELOMAT_BUILD_TESTS=OFF -DVELOMAT_BUILD_BENCH=OFF
    fi
fi
if grep -q '^VELOMAT_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "install-test: $build is a sanitizer build; give a plain build folder" >&2
    exit 2
fi

cmake "$build" >/dev/null
targets=(velomat velomat-cli velomat_close_when_shown)
has_man=no
if grep -q '^VELOMAT_HELP2MAN:FILEPATH=/' "$build/CMakeCache.txt"; then
    has_man=yes
    targets+=(velomat_cli_man)
fi
has_chm=no
if grep -q '^VELOMAT_CHMCMD:FILEPATH=/' "$build/CMakeCache.txt"; then
    has_chm=yes
    targets+=(velomat_help)
fi
has_icons=no
if [ -f "$root/resources/images/velomat.xpm" ]; then
    has_icons=yes
    targets+=(velomat_icons)
fi
cmake --build "$build" --parallel 2 --target "${targets[@]}"
hook="$build/libvelomat_close_when_shown.so"

# Installs go below tmp, which must be empty again after uninstalling; logs and the archive
# go below work.
tmp=$(mktemp -d)
work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp" "$work"
}
trap cleanup EXIT

prefix="$tmp/velomat test/程序"
data="$tmp/数据 data"
export VELOMAT_XDG_DATA_HOME="$data"
bin="$tmp/bin 程序"
export VELOMAT_BIN_HOME="$bin"
desktop="$data/applications/$app_id.desktop"
metainfo="$data/metainfo/$app_id.metainfo.xml"

passed=0
failed=0
check() { # check <description> <command...>
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what" >&2
    fi
}

install_once() { # install_once [prefix]
    cmake --install "$build" --prefix "${1:-$prefix}" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; return 1; }
}

png_size_is() { # png_size_is <file> <n>: a PNG of n x n pixels
    local file=$1 n=$2 header width height
    header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [ "$header" = 89504e470d0a1a0a ] || return 1
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$file")
    [ "$width" = "$n" ] && [ "$height" = "$n" ]
}

validates_cleanly() { # no error, no warning (hints are advice)
    local out
    out=$(desktop-file-validate "$1" 2>&1) || { echo "$out" >&2; return 1; }
    if grep -qiE 'error|warning' <<<"$out"; then echo "$out" >&2; return 1; fi
}

entry_has() { grep -qxF -- "$2" "$1"; }

quietly() { "$@" >/dev/null; }

# What uninstalling the copy at <prefix> leaves below the temporary folder: the folders down to
# the prefix and the settings file, in the form and order of left_behind.
kept_after_uninstall() {
    local path=. part parts
    IFS=/ read -ra parts <<<"${1#"$tmp"/}"
    for part in "${parts[@]}"; do
        path="$path/$part"
        echo "$path"
    done
    echo "$path/velomat.ini"
}

# Everything left below the temporary folder, one path a line, sorted.
left_behind() { (cd "$tmp" && find . -mindepth 1 | LC_ALL=C sort); }

# The processes running the program installed at <path>, found by their executable.
running_copies() {
    local p
    for p in /proc/[0-9]*; do
        if [ "$(readlink "$p/exe" 2>/dev/null)" = "$1" ]; then echo "${p#/proc/}"; fi
    done
}

# Starts the program as <command...> with the closing helper preloaded and waits until it has
# ended by itself and its settings file <ini> exists; a copy still running after 60 s is ended
# (by its process id) and the run counts as failed.
run_until_closed() {
    local program=$1 ini=$2
    shift 2
    QT_QPA_PLATFORM=offscreen LD_PRELOAD="$hook" "$@" >"$work/run.log" 2>&1 &
    started+=($!)
    local waited=0 pids
    while [ $waited -lt 600 ]; do
        sleep 0.1
        waited=$((waited + 1))
        pids=$(running_copies "$program")
        if [ -z "$pids" ] && [ -f "$ini" ] && [ $waited -gt 5 ]; then return 0; fi
    done
    for pid in $(running_copies "$program"); do kill "$pid" 2>/dev/null || true; done
    cat "$work/run.log" >&2
    return 1
}

settings_written() { entry_has "$1" "[Setting]" && entry_has "$1" "bChinese=1"; }

solves() { # solves <velomat-cli>: the sample's Vt and St
    test "$("$1" solve vtst --s0 1 --v0 1 --a 1 --t 1 2>&1)" = "$(printf 'Vt=2\nSt=2.5')"
}

links_to() { [ -L "$1" ] && [ "$(readlink -- "$1")" = "$2" ]; }

# 1. Install, check the layout, uninstall before any run: nothing at all remains.
check "install into a path with a space and Chinese characters" install_once
check "program installed" test -x "$prefix/velomat"
check "command-line program installed beside it" test -x "$prefix/velomat-cli"
check "command-line program solves" solves "$prefix/velomat-cli"
check "link to the command-line program" links_to "$bin/velomat-cli" "$prefix/velomat-cli"
check "command-line program runs through its link" solves "$bin/velomat-cli"
if [ $has_man = yes ]; then
    man_page="$data/man/man1/velomat-cli.1"
    check "manual page installed" test -f "$man_page"
    check "manual page of velomat-cli" grep -q '^\.TH VELOMAT-CLI "1"' "$man_page"
    check "manual page holds the subcommands" grep -q '^\.SH "TABLE SUBCOMMAND"' "$man_page"
else
    echo "install-test: help2man missing, manual page not checked" >&2
fi
check "uninstaller installed" test -x "$prefix/uninstall.sh"
check "licence beside the program" cmp -s "$root/LICENSE" "$prefix/LICENSE"
check "manifest written" test -f "$prefix/install-manifest.txt"
if [ $has_chm = yes ]; then
    check "help file beside the program" test -f "$prefix/Velomat.chm"
    check "help file is a compiled help file" \
        test "$(head -c 4 "$prefix/Velomat.chm" 2>/dev/null)" = ITSF
else
    echo "install-test: chmcmd missing, help file not checked" >&2
fi
check "menu entry installed" test -f "$desktop"
check "menu entry validates" validates_cleanly "$desktop"
check "menu entry: English name" entry_has "$desktop" "Name=Velomat"
check "menu entry: Chinese name" entry_has "$desktop" "Name[zh_CN]=Velomat运动学计算器"
check "menu entry: calculator category" entry_has "$desktop" "Categories=Utility;Calculator;"
check "menu entry: quoted program path" entry_has "$desktop" "Exec=\"$prefix/velomat\""
check "menu entry: icon" entry_has "$desktop" "Icon=velomat"
check "AppStream description installed" test -f "$metainfo"
if command -v appstreamcli >/dev/null 2>&1; then
    check "AppStream description validates" appstreamcli validate --no-net "$metainfo"
fi
if [ $has_icons = yes ]; then
    for n in "${icon_sizes[@]}"; do
        check "icon of ${n}x$n" png_size_is "$data/icons/hicolor/${n}x$n/apps/velomat.png" "$n"
    done
else
    echo "install-test: resources/images/velomat.xpm missing, icons not checked" >&2
fi
check "uninstall before any run" quietly "$prefix/uninstall.sh"
check "nothing left after uninstalling an unused copy" test -z "$(left_behind)"

# 2. Install twice: one entry, one icon per size, no repeated manifest line.
check "first install" install_once
check "second install" install_once
check "one menu entry" test "$(ls "$data/applications" | wc -l)" = 1
check "one description" test "$(ls "$data/metainfo" | wc -l)" = 1
if [ $has_icons = yes ]; then
    for n in "${icon_sizes[@]}"; do
        check "one icon of ${n}x$n" test "$(ls "$data/icons/hicolor/${n}x$n/apps" | wc -l)" = 1
    done
fi
check "manifest without repeats" \
    test -z "$(sort "$prefix/install-manifest.txt" | uniq -d)"
check "one link" test "$(ls "$bin" | wc -l)" = 1

# 2b. A second copy takes the link over; uninstalling the first leaves it to the second.
second="$tmp/second copy"
check "install a second copy" install_once "$second"
check "the link leads to the second copy" links_to "$bin/velomat-cli" "$second/velomat-cli"
check "uninstall the first copy" quietly "$prefix/uninstall.sh"
check "the second copy keeps its link" links_to "$bin/velomat-cli" "$second/velomat-cli"
check "uninstall the second copy" quietly "$second/uninstall.sh"
check "its link is gone" test ! -e "$bin/velomat-cli" -a ! -L "$bin/velomat-cli"
rm -rf "${tmp:?}"/*

# 2c. A file of the user's where the link would go is left alone.
mkdir -p "$bin"
echo "the user's own" >"$bin/velomat-cli"
check "install beside a file of the user's" install_once
check "the user's file is kept" test "$(cat "$bin/velomat-cli")" = "the user's own"
check "uninstall beside a file of the user's" quietly "$prefix/uninstall.sh"
check "the user's file is still kept" test "$(cat "$bin/velomat-cli")" = "the user's own"
rm -rf "${tmp:?}"/*
check "install for the run" install_once

# 3. Start the installed program the way the desktop does, from its menu entry; it ends
#    normally and writes its settings file beside itself. Then uninstall: only that file stays.
launch_and_uninstall() { # launch_and_uninstall <prefix> <label>
    local at=$1 label=$2 launcher=("$1/velomat") expected
    if command -v gio >/dev/null 2>&1; then launcher=(gio launch "$desktop"); fi
    check "$label: program runs from its menu entry and ends normally (${launcher[0]})" \
        run_until_closed "$at/velomat" "$at/velomat.ini" "${launcher[@]}"
    check "$label: settings written beside the installed program" settings_written "$at/velomat.ini"
    check "$label: uninstall" quietly "$at/uninstall.sh"
    expected=$(kept_after_uninstall "$at")
    check "$label: only the settings file left after uninstalling" \
        test "$(left_behind)" = "$(LC_ALL=C sort <<<"$expected")"
    rm -rf "${tmp:?}"/*
}
launch_and_uninstall "$prefix" "installed copy"

# 4. A prefix full of what the menu entry's Exec line must quote and escape.
odd="$tmp/a \"quoted\" \$HOME \`tick\` it's/程序"
check "install into a path with quotes, \$ and \`" install_once "$odd"
check "odd path: menu entry validates" validates_cleanly "$desktop"
check "odd path: escaped program path" entry_has "$desktop" \
    'Exec="'"$tmp"'/a \\"quoted\\" \\$HOME \\`tick\\` it'"'"'s/程序/velomat"'
check "odd path: link to the command-line program" links_to "$bin/velomat-cli" "$odd/velomat-cli"
check "odd path: command-line program runs through its link" solves "$bin/velomat-cli"
launch_and_uninstall "$odd" "odd path"

# 5. The archive: the program's folder alone, running where it is unpacked.
(cd "$build" && cpack -G TGZ -B "$work/archive" >"$work/cpack.log" 2>&1) ||
    cat "$work/cpack.log" >&2
archive=$(find "$work/archive" -maxdepth 1 -name 'velomat-*.tar.gz' | head -n 1)
check "archive made" test -n "$archive"
if [ -n "$archive" ]; then
    unpacked="$work/解包 unpacked"
    mkdir -p "$unpacked"
    tar -xzf "$archive" -C "$unpacked"
    folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    contents=$(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    wanted="./LICENSE ./velomat ./velomat-cli "
    if [ $has_chm = yes ]; then wanted="./LICENSE ./Velomat.chm ./velomat ./velomat-cli "; fi
    check "archive holds the programs, the help file and the licence: $contents" \
        test "$contents" = "$wanted"
    check "unpacked command-line program solves" solves "$folder/velomat-cli"
    check "unpacked program runs and ends normally" \
        run_until_closed "$folder/velomat" "$folder/velomat.ini" "$folder/velomat"
    check "settings written beside the unpacked program" settings_written "$folder/velomat.ini"
fi

echo "install-test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
