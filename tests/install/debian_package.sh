#!/bin/sh
# Builds the .deb as `make package` does (lintian must pass it), unpacks it and runs the install checks on
# what it would put on a system.
# Usage: debian_package.sh BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
deb=$("$here/../../tools/make-package.sh" "$1" | tail -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# dh_shlibdeps must have found Qt: a package without it installs and then cannot start.
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
*libqt6widgets6*) ;;
*) echo "Depends lacks Qt: $depends"; exit 1 ;;
esac
case $(dpkg-deb -f "$deb" Recommends) in
*qt6-wayland*) ;;
*) echo "Recommends lacks qt6-wayland: without it the program needs XWayland on a Wayland desktop"; exit 1 ;;
esac
for doc in copyright changelog.gz; do
    test -s "$root/usr/share/doc/glimmerix/$doc" || { echo "missing usr/share/doc/glimmerix/$doc"; exit 1; }
done
"$here/staged_install.sh" --unpacked "$root"
