#!/bin/sh
# Removes this installed copy of Velomat: every file that its install wrote, here and in the
# desktop's data folder (menu entry, icons, description, manual page), the link to velomat-cli
# in the user's program folder, and every folder that the install created and that is empty
# afterwards. The settings file velomat.ini is kept, so a later
# install starts in the language chosen last; delete it by hand to remove every trace.
#
# The list comes from install-manifest.txt beside this script: lines "F <file>",
# "D <folder>" and "L <link>".
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
manifest="$here/install-manifest.txt"
if [ ! -f "$manifest" ]; then
    echo "uninstall.sh: no install-manifest.txt in $here: nothing was installed here" >&2
    echo "(an unpacked archive is removed by deleting its folder)" >&2
    exit 1
fi

# Both lists are read before anything is removed: the manifest and this script are on the
# list themselves. Folders go deepest first.
files=$(sed -n 's/^F //p' "$manifest")
links=$(sed -n 's/^L //p' "$manifest")
folders=$(sed -n 's/^D //p' "$manifest" | awk '{ print length($0) "\t" $0 }' | sort -rn |
    cut -f2-)

# A link that a later install of another copy made lead there is that copy's: it stays.
# Links go first, while the program they lead to is still there to compare with.
printf '%s\n' "$links" | while IFS= read -r link; do
    if [ -n "$link" ] && [ -L "$link" ] &&
        { [ "$(readlink -- "$link")" = "$here/velomat-cli" ] || [ "$link" -ef "$here/velomat-cli" ]; }; then
        rm -f -- "$link"
        echo "Removed $link"
    fi
done

printf '%s\n' "$files" | while IFS= read -r file; do
    case "$file" in
    "" | */velomat.ini) continue ;;
    esac
    if [ -e "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        echo "Removed $file"
    fi
done

# A folder that still holds anything (the settings file, the user's own files) stays.
printf '%s\n' "$folders" | while IFS= read -r folder; do
    if [ -n "$folder" ] && [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null; then
        echo "Removed $folder/"
    fi
done

if [ -f "$here/velomat.ini" ]; then
    echo "Kept the settings file $here/velomat.ini"
fi
