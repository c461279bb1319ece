#!/usr/bin/env bash
# Inspects the Debian package `make package` made, as a player's machine
# would take it: its control fields and files, lintian, an install into an
# empty root, the installed game started from there, and its desktop entry
# and metainfo validated where they were installed.
#   tools/check_package.sh [BUILD_DIR]      (default: build)
set -euo pipefail
build="${1:-build}"
deb=$(ls "$build"/petrica_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "check_package: no petrica_*_amd64.deb in $build (run make package)" >&2; exit 1; }
fail() { echo "check_package: $*" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

echo "== $deb"
info=$(dpkg-deb --info "$deb")
echo "$info"
version=$(sed -n 's/.*kVersion = "\([^"]*\)".*/\1/p' "$(dirname "$0")/../src/app/version.h")
[ "$(basename "$deb")" = "petrica_${version}_amd64.deb" ] || fail "the file is not named for version $version"
depends=$(dpkg-deb --field "$deb" Depends)
# Worked out from the executable's libraries, so SDL's own packages are named.
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q "fonts-ipafont-gothic" <<<"$depends" || fail "Depends lacks the Japanese font: $depends"
grep -q "fonts-dejavu-core" <<<"$depends" || fail "Depends lacks the English font: $depends"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the section is not games"

contents=$(dpkg-deb --contents "$deb")
for f in ./usr/games/petrica ./usr/share/petrica/Data/texture/tile.png ./usr/share/petrica/Data/map/map111.fmf \
         ./usr/share/petrica/Data/bgm/title.mp3 "./usr/share/petrica/ペトリカ説明書.html" \
         "./usr/share/doc/petrica/ペトリカ説明書.html" ./usr/share/petrica/PetricaManual.html \
         ./usr/share/doc/petrica/PetricaManual.html ./usr/share/doc/petrica/copyright \
         ./usr/share/doc/petrica/changelog.gz ./usr/share/man/man6/petrica.6.gz \
         ./usr/share/applications/io.github.petrica.Petrica.desktop \
         ./usr/share/metainfo/io.github.petrica.Petrica.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/petrica.png ./usr/share/icons/hicolor/256x256/apps/petrica.png; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
if grep -qE ' \./usr/(bin|local)/' <<<"$contents"; then fail "the package installs outside /usr/games and /usr/share"; fi
modes='^([-d]r[-w][-x]r-[-x]r-[-x]|lrwxrwxrwx) root/root '
if grep -qvE "$modes" <<<"$contents"; then
  fail "files not owned by root or not world-readable: $(grep -vE "$modes" <<<"$contents" | head -3)"
fi

echo "== lintian"
# Errors fail the check; the warnings left are explained in docs/building.md.
lintian --allow-root --fail-on error --display-info --display-experimental --pedantic "$deb"

echo "== install into an empty root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" >/dev/null
dpkg --root="$root" -s petrica | grep -q '^Status: install ok installed' || fail "dpkg does not list it as installed"
file "$root/usr/games/petrica" | grep -q 'stripped' && ! file "$root/usr/games/petrica" | grep -q 'not stripped' \
  || fail "the executable is not stripped"
echo "executable: $(stat -c %s "$root/usr/games/petrica") bytes"

desktop="$root/usr/share/applications/io.github.petrica.Petrica.desktop"
grep -qx 'Exec=/usr/games/petrica' "$desktop" || fail "the desktop entry does not start /usr/games/petrica: $(grep Exec "$desktop")"
desktop-file-validate "$desktop"
# What the desktop starts: the entry's command, as installed in the root.
"$root$(sed -n 's/^Exec=//p' "$desktop")" --version | grep -qx "petrica $version" || fail "the desktop entry's command does not start"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/io.github.petrica.Petrica.metainfo.xml"
appstream-util validate-relax --nonet "$root/usr/share/metainfo/io.github.petrica.Petrica.metainfo.xml"

echo "== the installed game, started from elsewhere"
home="$root/home"
mkdir -p "$home"
(cd "$home" && env -u PETRICA_DATA -u PETRICA_SAVE_DIR -u XDG_DATA_HOME HOME="$home" \
  "$root/usr/games/petrica" --headless --keyboard --windowed --difficulty 0 --stage 1 --frames 60)
[ "$(stat -c %s "$home/.local/share/petrica/save.dat")" = 23 ] || fail "the installed game made no save"
"$root/usr/games/petrica" --version | grep -qx "petrica $version" || fail "--version does not say $version"
echo "check_package: all good"
