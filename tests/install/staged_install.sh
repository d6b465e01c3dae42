#!/bin/sh
# Checks an installed tree as a package would lay it out, with the desktop's own validators: a file they reject
# is ignored by software centres, menus and file managers, or breaks the MIME database for everyone.
# Usage: staged_install.sh BUILD_DIR         installs the build into a scratch root first
#        staged_install.sh --unpacked ROOT   checks a tree already there, e.g. an unpacked .deb
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "$1" = --unpacked ]; then
    root=$2
else
    root=$scratch/root
    DESTDIR="$root" cmake --install "$1" --prefix /usr >/dev/null
fi
share=$root/usr/share
id=org.glimmerix.glimmerix
bin=$root/usr/bin/glimmerix
fail() { echo "$*"; exit 1; }

test -x "$bin" || fail "missing usr/bin/glimmerix"
for size in 16 32 48 64 128 256; do
    for icon in apps/$id.png mimetypes/application-x-glimmerix.png; do
        test -s "$share/icons/hicolor/${size}x$size/$icon" || fail "missing icon ${size}x$size/$icon"
    done
done
for example in rainbow rocket fish sunny-day; do
    test -s "$share/glimmerix/examples/$example.glim" || fail "missing example $example.glim"
done
for guide in heart star house fish rocket flower butterfly rainbow cat car tree smiling-sun; do
    test -s "$share/glimmerix/guides/$guide.glim" || fail "missing guide $guide.glim"
done
# The sounds' module, where the program looks for it: the library folder beside its bin folder.
ls "$root"/usr/lib/glimmerix/glimmerix-sound.so "$root"/usr/lib/*/glimmerix/glimmerix-sound.so 2>/dev/null \
    | grep -q . || fail "missing the sound module usr/lib/glimmerix/glimmerix-sound.so"
# The print module beside it, loaded at the first print command.
ls "$root"/usr/lib/glimmerix/glimmerix-print.so "$root"/usr/lib/*/glimmerix/glimmerix-print.so 2>/dev/null \
    | grep -q . || fail "missing the print module usr/lib/glimmerix/glimmerix-print.so"
man=$share/man/man1/glimmerix.1
[ -s "$man" ] || [ -s "$man.gz" ] || fail "missing man page"

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml"
xmllint --noout "$share/mime/packages/$id.xml" "$share/metainfo/$id.metainfo.xml"
# The release software centres show must be the one installed.
version=$(QT_QPA_PLATFORM=offscreen "$bin" --version | sed -n 's/^Glimmerix //p')
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" \
    || fail "metainfo names no release $version"

XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
printf 'picture' >"$scratch/x.glim"
# xdg-mime asks GLib's reader of the MIME database under a GNOME-like desktop; its generic fallback, file(1),
# knows nothing of shared-mime-info. GIO_USE_VFS keeps gio from looking for a session's file daemon.
command -v gio >/dev/null || fail "gio not found (libglib2.0-bin): xdg-mime cannot read the MIME database"
type=$(env -i PATH="$PATH" HOME="$scratch" XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$share" \
    XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local xdg-mime query filetype "$scratch/x.glim")
[ "$type" = application/x-glimmerix ] || fail "xdg-mime query filetype x.glim: '$type', expected application/x-glimmerix"

# The thumbnailer, run as a file manager runs it: TryExec found on PATH, the Exec line split into words and
# its field codes replaced, no display, and a PNG of at most SIZE x SIZE, or a failure that leaves no file.
"$(dirname "$0")/run_thumbnailer.sh" "$share/thumbnailers/$id.thumbnailer" "$root/usr/bin" \
    "$share/glimmerix/examples/rocket.glim"
