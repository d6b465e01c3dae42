#!/bin/sh
# Installs the desktop files as a package would, into a scratch root, and runs the desktop's own validators on
# them: a file they reject is ignored by software centres and menus, or breaks the MIME database for everyone.
# Usage: staged_install.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr --component desktop >/dev/null
share=$stage/usr/share
id=org.glimmerix.glimmerix

for size in 16 32 48 64 128 256; do
    for icon in apps/$id.png mimetypes/application-x-glimmerix.png; do
        test -s "$share/icons/hicolor/${size}x$size/$icon" || { echo "missing icon ${size}x$size/$icon"; exit 1; }
    done
done

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
xmllint --noout "$share/mime/packages/$id.xml" "$share/metainfo/$id.metainfo.xml"

XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
printf 'picture' >"$stage/x.glim"
# xdg-mime asks GLib's reader of the MIME database under a GNOME-like desktop; its generic fallback, file(1),
# knows nothing of shared-mime-info. GIO_USE_VFS keeps gio from looking for a session's file daemon.
command -v gio >/dev/null || { echo "gio not found (libglib2.0-bin): xdg-mime cannot read the MIME database"; exit 1; }
type=$(env -i PATH="$PATH" HOME="$stage" XDG_DATA_HOME="$stage/home" XDG_DATA_DIRS="$share" \
    XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local xdg-mime query filetype "$stage/x.glim")
if [ "$type" != application/x-glimmerix ]; then
    echo "xdg-mime query filetype x.glim: '$type', expected application/x-glimmerix"
    exit 1
fi
