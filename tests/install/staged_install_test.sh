#!/usr/bin/env bash
# The program installed as a desktop program, into a staging folder
# (DESTDIR): every file in its usual place, the menu entry and the AppStream
# metadata valid, and the installed yuikaza-render, moved away from where it
# was installed to, rendering a sheet with the resources beside it and then
# with the resources in the desktop's data folder. Neither the source tree
# nor the build folder is on any of its paths.
#
#   staged_install_test.sh <build folder>
set -euo pipefail
build=$1
app_id=jp.yuikaza.Yuikaza
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/root/usr

for f in bin/yuikaza bin/yuikaza-render \
    share/yuikaza/fonts/yuikaza-fonts.conf share/yuikaza/factory/EUDC.TTE \
    share/yuikaza/factory/OrgMusubi share/yuikaza/artwork/Musubi \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -e "$usr/$f" ] || fail "$f was not installed"
done
[ -x "$usr/bin/yuikaza-render" ] || fail "yuikaza-render is not executable"

# The icon at every usual size, each PNG as large as its folder says.
for n in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${n}x$n/apps/$app_id.png
  [ -s "$png" ] || fail "no $n px icon"
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "")' "$png")
  [ "$size" = "${n}x$n" ] || fail "the $n px icon is $size"
done

desktop=$usr/share/applications/$app_id.desktop
grep -qx 'Name\[ja\]=ゆいかざ' "$desktop" || fail "no Japanese name in the menu entry"
grep -q '^Comment\[ja\]=' "$desktop" || fail "no Japanese comment in the menu entry"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry names another icon"
grep -qx 'Exec=yuikaza' "$desktop" || fail "the menu entry starts another program"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >/dev/null \
  || { appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"; fail "appstreamcli validate"; }

# The installed tree moved elsewhere: nothing may depend on where it was put.
moved=$stage/elsewhere
mv "$usr" "$moved"
empty=$stage/xdg-empty
mkdir -p "$empty" "$stage/home"

# Renders a sheet from a fresh data folder; the factory pictures seeded into
# it show the resources were found.
render() { # <data folder> <xdg data dirs>
  (cd "$stage" && env -i PATH=/usr/bin:/bin HOME="$stage/home" LANG=C.UTF-8 \
      XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$2" XDG_CONFIG_HOME="$stage/home/config" \
      XDG_RUNTIME_DIR="$stage/home" CUPS_SERVER="$stage/no-cups" QT_QPA_PLATFORM=offscreen \
      "$moved/bin/yuikaza-render" --data-dir "$1" --out "$1.pdf" </dev/null)
}
seeded() { ls "$1/Musubi" 2>/dev/null | grep -q '\.emf$'; }

render "$stage/beside" "$empty" || fail "the installed yuikaza-render failed"
head -c 5 "$stage/beside.pdf" | grep -q '%PDF-' || fail "no sheet rendered"
seeded "$stage/beside" || fail "the resources beside the program were not found"

# Without the resources beside it, the program finds them in the desktop's
# data folders ($XDG_DATA_DIRS/yuikaza) and nowhere else.
mkdir -p "$stage/xdg"
mv "$moved/share/yuikaza" "$stage/xdg/yuikaza"
render "$stage/xdg-data" "$stage/xdg" || fail "yuikaza-render with XDG resources failed"
seeded "$stage/xdg-data" || fail "the resources in XDG_DATA_DIRS were not found"
render "$stage/none" "$empty" >/dev/null 2>&1 || true
! seeded "$stage/none" || fail "resources found where none were installed (the source tree?)"
echo "installed, moved and rendered"
