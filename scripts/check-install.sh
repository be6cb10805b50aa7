#!/usr/bin/env bash
# Installs the built program into a staging folder, validates the desktop entry and the AppStream
# data there, checks that the installed program finds its content, builds the .deb and lists it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
share="$stage/usr/share"
desktop-file-validate "$share/applications/org.quarnell.Quarnell.desktop"
appstreamcli validate --no-net "$share/metainfo/org.quarnell.Quarnell.metainfo.xml"
for installed in bin/quarnell bin/qbank share/quarnell/quarnell.ini \
                 share/quarnell/Database/QuestionBank.qdt share/icons/hicolor/scalable/apps/quarnell.svg \
                 share/icons/hicolor/48x48/apps/quarnell.png; do
    [ -e "$stage/usr/$installed" ] || { echo "not installed: $installed" >&2; exit 1; }
done
if find "$share/quarnell" -ipath '*/Database/Report*' -o -name log.txt -o -name '*.lock' | grep -q .; then
    echo "the build folder's own writes were installed" >&2
    exit 1
fi
"$stage/usr/bin/quarnell" --version

(cd "$build" && cpack -G DEB >/dev/null)
package="$build/quarnell_$("$stage/usr/bin/quarnell" --version | cut -d' ' -f2)_$(dpkg --print-architecture).deb"
dpkg-deb --field "$package" Package Version Depends Recommends
dpkg-deb --contents "$package" | awk '{print $NF}' | grep -v '/$' | grep -v '/Images/QuestionImage/'
