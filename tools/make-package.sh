#!/bin/sh
# Builds BUILD_DIR/glimmerix_<version>_<arch>.deb from that build and lets lintian judge it: an error or a
# warning fails. debian/ is copied into BUILD_DIR/deb so that packaging writes nothing into the source tree.
# Usage: make-package.sh BUILD_DIR
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
if [ "$version" != "$changelog" ]; then
    echo "debian/changelog is at $changelog but the project is at $version: add a changelog entry" >&2
    exit 1
fi
arch=$(dpkg --print-architecture)

stage=$build/deb
rm -rf "$stage"
mkdir -p "$stage/glimmerix-$version"
cp -R "$src/debian" "$stage/glimmerix-$version/"
(cd "$stage/glimmerix-$version" && GLIMMERIX_BUILD="$build" dpkg-buildpackage -b -uc -us >"$stage/build.log" 2>&1) || {
    cat "$stage/build.log" >&2
    exit 1
}
deb=glimmerix_${version}_$arch.deb
# Informational tags are allowed; --fail-on stops at the first warning or error.
lintian --fail-on error,warning --info "$stage/$deb"
mv "$stage/$deb" "$build/$deb"
echo "$build/$deb"
