#!/usr/bin/env bash
# The Debian package CPack builds: the programs, the resources and the
# desktop files under /usr, and a dependency on every package that
# scripts/packages marks "run-time".
#
#   debian_package_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || fail "cpack"
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb was built"

depends=$(dpkg-deb -f "$deb" Depends)
while read -r line; do
  case $line in *'#'*run-time*) ;; *) continue ;; esac
  pkg=${line%%#*}; pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  echo ", $depends," | grep -q ", $pkg[ ,(]" || fail "Depends lacks $pkg: $depends"
done < "$source/scripts/packages"
# The libraries the programs link come in through dpkg-shlibdeps.
echo "$depends" | grep -q 'libqt6widgets6' || fail "Depends lacks Qt's libraries: $depends"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/yuikaza ./usr/bin/yuikaza-render ./usr/share/yuikaza/fonts/yuikaza-fonts.conf \
    ./usr/share/applications/jp.yuikaza.Yuikaza.desktop \
    ./usr/share/metainfo/jp.yuikaza.Yuikaza.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/jp.yuikaza.Yuikaza.png; do
  echo "$contents" | grep -q " $f\$" || fail "the package lacks $f"
done
echo "package $(basename "$deb") depends on: $depends"
