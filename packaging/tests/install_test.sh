#!/usr/bin/env bash
# Checks what an install and the Debian package hold.
# Usage: install_test.sh tree|deb BUILD_DIR VERSION APP_ID
#   tree: installs into a scratch prefix, checks the tree, validates the desktop entry and the
#         AppStream data, and reads the icons' sizes.
#   deb:  builds the package with cpack, checks its fields and contents with dpkg-deb and runs
#         lintian, which must report no error.
set -euo pipefail
mode=$1 build=$2 version=$3 id=$4
scratch=$(mktemp -d /tmp/tirvo-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect_files ROOT PATH...: each PATH exists below ROOT.
expect_files() {
  local root=$1
  shift
  for f in "$@"; do [ -e "$root/$f" ] || fail "missing $f"; done
}

icons=(share/icons/hicolor/scalable/apps/$id.svg)
for size in 48 128 256; do icons+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
data=(share/tirvo/tirvo.wav share/tirvo/tirvo_tick.wav share/tirvo/tirvo_key.txt share/tirvo/tirvo_rule.txt)
common=("${data[@]}" "${icons[@]}" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
        share/doc/tirvo/copyright share/doc/tirvo/changelog.gz libexec/tirvo/tirvo-menu)

if [ "$mode" = tree ]; then
  p=$scratch/prefix
  cmake --install "$build" --prefix "$p" >/dev/null
  expect_files "$p" bin/tirvo share/man/man6/tirvo.6 "${common[@]}"
  [ -x "$p/bin/tirvo" ] && [ -x "$p/libexec/tirvo/tirvo-menu" ] || fail "program or launcher not executable"
  [ ! -e "$p/games" ] || fail "a prefix install keeps bin/"
  grep -qx "Exec=$p/libexec/tirvo/tirvo-menu" "$p/share/applications/$id.desktop" ||
    fail "the desktop entry does not start the launcher"
  grep -qx "exec \"$p/bin/tirvo\"" "$p/libexec/tirvo/tirvo-menu" || fail "the launcher does not start the program"
  grep -qx "Categories=Game;BoardGame;" "$p/share/applications/$id.desktop" || fail "categories"
  desktop-file-validate "$p/share/applications/$id.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  grep -q "<project_license>MIT</project_license>" "$p/share/metainfo/$id.metainfo.xml" || fail "licence"
  grep -q "<release version=\"$version\"" "$p/share/metainfo/$id.metainfo.xml" || fail "release $version"
  grep -q '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"' \
    "$p/share/icons/hicolor/scalable/apps/$id.svg" || fail "icon svg"
  for size in 48 128 256; do
    got=$(identify -format '%w %h %[channels]' "$p/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "$size $size srgba" ] || fail "icon $size: $got"
  done
  # The manual page: the keys come from the help file, the sections are all there.
  for want in '^\.SH KEYS' '^\.SH TITLE LINE' '^\.SH FILES' '^\.B F4, S$' '^\.B J$' 'tirvo\.sav'; do
    grep -q "$want" "$p/share/man/man6/tirvo.6" || fail "manual page lacks $want"
  done
  [ "$(zcat "$p/share/doc/tirvo/changelog.gz" | sed -n 1p)" = "tirvo ($version) unstable; urgency=medium" ] ||
    fail "changelog does not start with $version"
  grep -q "^License: Expat" "$p/share/doc/tirvo/copyright" || fail "copyright licence"
else
  (cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
  deb=$scratch/tirvo_${version}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = tirvo ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
  depends=$(field Depends)
  names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  for dep in libc6 libsdl2-2.0-0 libfreetype6 libfontconfig1 fonts-dejavu-core; do
    grep -qx -- "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
  done
  dpkg-deb -x "$deb" "$scratch/root"
  r=$scratch/root/usr
  expect_files "$r" games/tirvo share/man/man6/tirvo.6.gz "${common[@]}"
  [ ! -e "$r/bin" ] && [ ! -e "$r/share/man/man6/tirvo.6" ] || fail "program in /usr/bin or manual page not compressed"
  grep -qx "Exec=/usr/libexec/tirvo/tirvo-menu" "$r/share/applications/$id.desktop" || fail "desktop Exec"
  grep -qx 'exec "/usr/games/tirvo"' "$r/libexec/tirvo/tirvo-menu" || fail "launcher"
  [[ "$(readelf -S "$r/games/tirvo")" != *.symtab* ]] || fail "program not stripped"
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

[ "$failures" -eq 0 ] && echo "all $mode checks passed"
exit $((failures > 0))
