#!/bin/sh
# The manual page against the program: every option --help lists has its paragraph, and groff finds nothing
# to warn about. An option added to the program without one fails here.
# Usage: man_page.sh GLIMMERIX_BINARY MAN_PAGE
set -eu
bin=$1
man=$2

warnings=$(groff -man -ww -z "$man" 2>&1)
[ -z "$warnings" ] || { echo "groff warns about $man:"; echo "$warnings"; exit 1; }

# The page as a reader sees it: no bold or underline, no hyphenation to split an option's name.
text=$(groff -man -Tutf8 -rHY=0 -P-cbou "$man" 2>/dev/null | sed 's/‐/-/g; s/−/-/g')
# Qt's help lists each option as "  -a, --bee <arg>  Text": the names are the leading words with a dash.
options=$(QT_QPA_PLATFORM=offscreen "$bin" --help | sed -n '/^Options:/,/^$/p' | awk '/^  -/ {
    for (i = 1; i <= NF; i++) {
        word = $i; sub(/,$/, "", word)
        if (word ~ /^</) continue
        if (word !~ /^-/) break
        print word
    } }')
[ -n "$options" ] || { echo "no options found in --help"; exit 1; }
missing=0
for option in $options; do
    # A whole word: "-h" must not be found inside "--help".
    if ! printf '%s\n' "$text" | grep -qE -- "(^|[][ ,|])$(printf '%s' "$option" | sed 's/[?]/\\?/g')([][ ,|.]|$)"; then
        echo "--help lists $option, the man page does not"
        missing=1
    fi
done
exit $missing
