#!/bin/sh
# Brings every i18n/*.ts file up to date with the texts in the sources: new texts appear as unfinished,
# texts no longer in the sources as vanished (kept so their old translation can be reused, until
# LUPDATE_FLAGS=-no-obsolete drops them). With a folder argument, updates copies there instead and leaves
# i18n/ alone: the completeness test compares those copies with the committed files.
# Usage: tools/update-translations.sh [OUT_DIR]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
out=${1:-}
cd "$top"
for ts in i18n/*.ts; do
    target=$ts
    if [ -n "$out" ]; then
        mkdir -p "$out"
        target=$out/$(basename "$ts")
        cp "$ts" "$target"
    fi
    # No line numbers: a text moving inside its file must not touch the translations.
    "$lupdate" -silent -locations none -no-ui-lines ${LUPDATE_FLAGS:-} app view framework res model -ts "$target"
done
