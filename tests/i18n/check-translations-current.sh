#!/bin/sh
# Fails when a text in the sources has no translation yet, or a translation's text left the sources:
# runs lupdate into copies of i18n/*.ts and compares them with the committed files, then looks for
# entries left unfinished or vanished. The fix is `make translations`, then translating what it marks.
# Usage: check-translations-current.sh SOURCE_DIR SCRATCH_DIR
set -eu
top=$1
scratch=$2
rm -rf "$scratch"
"$top/tools/update-translations.sh" "$scratch"
status=0
for ts in "$top"/i18n/*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$scratch/$name"; then
        echo "$name is behind the sources (+ new texts to translate, - texts gone):"
        diff -u "$ts" "$scratch/$name" | grep '^[-+] *<source>' || diff -u "$ts" "$scratch/$name" | head -40
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$scratch/$name"; then
        echo "$name has the entries above unfinished or no longer in the sources"
        status=1
    fi
done
exit $status
