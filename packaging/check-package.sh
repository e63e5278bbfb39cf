#!/usr/bin/env bash
# Builds the Debian package from an existing build and checks it: its file list, the stripped
# program, the dependencies found from its shared libraries, the desktop entry, the metainfo,
# the manual page and the translations of both, and lintian where the tools are installed.
# usage: packaging/check-package.sh <build dir>
set -euo pipefail
build=${1:?usage: check-package.sh <build dir>}
id=com.korvel.Velum4SetupGuide
package=velum4-setup-guide

fail() { echo "package: $*" >&2; exit 1; }

rm -f "$build"/${package}_*.deb
made=$(cmake --build "$build" -j2 --target package 2>&1) || fail "the package could not be built: $made"
deb=$(ls "$build"/${package}_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no ${package}_*.deb in $build"
echo "package: checking $deb"

# The file list: everything under /usr, owned by root, and all the pieces a desktop needs.
contents=$(dpkg-deb -c "$deb")
expected=(
    usr/bin/setup-guide
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/man/man1/setup-guide.1.gz
    usr/share/man/{de,es,fr,ja,zh_CN}/man1/setup-guide.1.gz
    usr/share/doc/$package/copyright
    usr/share/doc/$package/changelog.gz
    usr/share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for path in "${expected[@]}"; do
    grep -q " \./$path\$" <<<"$contents" || fail "$path is missing from the package"
done
outside=$(awk '{print $6}' <<<"$contents" | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
owners=$(awk '{print $2}' <<<"$contents" | sort -u)
[ "$owners" = "root/root" ] || fail "files not owned by root: $owners"

# Dependencies come from the program's shared libraries, and the fonts from the font mapping: every
# family it names first is in a package depended on.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libjpeg62-turbo libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The Japanese and Chinese translations are drawn in a CJK font.
grep -q 'fonts-noto-cjk' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks fonts-noto-cjk"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# The first choice of each mapping: `sans{"Liberation Sans", ...}` or `{"Verdana", {"DejaVu Sans"}}`.
families=$(grep -oE '(sans\{|, \{)"[^"]+"' "$source_dir/platform/qt/FontMapping.cpp" | cut -d'"' -f2 | sort -u)
[ -n "$families" ] || fail "no font family found in the font mapping"
while read -r family; do
    # Any installed file of the family will do, from whichever package depended on holds it.
    owners=$(fc-list ":family=$family" file | cut -d: -f1 | xargs -r dpkg -S 2>/dev/null | cut -d: -f1 | sort -u)
    [ -n "$owners" ] || fail "the font $family is not installed here from any package"
    found=
    for owner in $owners; do
        grep -qE "(^|[ ,|])$owner([ ,|(]|\$)" <<<"$depends" && found=$owner
    done
    [ -n "$found" ] || fail "Depends lacks a package with the font $family ($owners): $depends"
done <<<"$families"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
sections=$(readelf -S "$root/usr/bin/setup-guide")
! grep -qE '\.(debug_info|symtab)\b' <<<"$sections" || fail "the program is not stripped"
[ "$(dpkg-deb -f "$deb" Version)" = "$("$root/usr/bin/setup-guide" --version | awk '{print $2}')" ] \
    || fail "the package's version is not the program's"

for size in 16 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}-pixel icon has another size"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the desktop entry is not valid"
# The launcher shows that the guide is starting until its first window maps.
grep -qx 'StartupNotify=true' "$root/usr/share/applications/$id.desktop" || fail "the desktop entry asks for no startup notification"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
else
    echo "package: appstreamcli is not installed; the metainfo is not validated"
fi
# Each language the guide speaks names and describes it in that language.
for language in de es fr ja zh_CN; do
    for key in Name Comment; do
        grep -q "^$key\[$language\]=" "$root/usr/share/applications/$id.desktop" \
            || fail "the desktop entry has no $key[$language]"
    done
    for tag in name summary; do
        grep -q "<$tag xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml" \
            || fail "the metainfo has no $tag in $language"
    done
done
# The manual page and the metainfo say everything the English ones say in every language shipped.
"$source_dir/packaging/check-translations.py" --translations "$source_dir/translations" \
    --man-english "$root/usr/share/man/man1/setup-guide.1.gz" \
    --man-translated "$root/usr/share/man/{language}/man1/setup-guide.1.gz" \
    --metainfo "$root/usr/share/metainfo/$id.metainfo.xml" \
    --desktop "$root/usr/share/applications/$id.desktop" || fail "a translated manual page or metainfo is incomplete"
if command -v man >/dev/null; then
    for page in "$root"/usr/share/man/man1/setup-guide.1.gz "$root"/usr/share/man/*/man1/setup-guide.1.gz; do
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
            "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the manual page ${page#$root}: $warnings"
    done
fi
if command -v lintian >/dev/null; then
    lint=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lint"
    grep -v 'running with root privileges' <<<"$lint" || true
else
    echo "package: lintian is not installed; the package is not linted"
fi
echo "package: passed"
