#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package rebuilt as Debian rebuilds a release without changing its sources: a
# binNMU (+b1), a backport (~bpo13+1) and a stable update (+deb13u1), each a
# changelog entry on top of the release's in a copy of the tree, built at the same
# time (binary only, without the tests dh_auto_test runs). Each must build and carry
# its own version in the .deb, and show the release's version and date where the
# program shows them: its program, manual pages, metainfo and desktop entry are the
# release's own bytes, so the splash reads what the release's reads. The builds keep
# the release's SOURCE_DATE_EPOCH, with which Qt's resource compiler dates the icon
# inside the program; the manual pages and the metainfo take their date from the
# changelog itself, where the rebuild's entry is newer.
#   rebuilds.sh SOURCE_DIR OUT_DIR RELEASE_DEB VERSION
set -euo pipefail
source_dir=$1 out=$2 release_deb=$3 version=$4
[ -f "$release_deb" ] || { echo "rebuilds: no release package $release_deb" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out/release"
dpkg-deb -x "$release_deb" "$out/release"
release=$(dpkg-deb -f "$release_deb" Version)
[ "$release" = "$version" ] || { echo "rebuilds: the release package is $release, not $version" >&2; exit 1; }

release_date=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
suffixes=(+b1 "~bpo13+1" +deb13u1)
pids=()
for suffix in "${suffixes[@]}"; do
  tree="$out/$suffix/tirelou-$version$suffix"
  mkdir -p "$tree"
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
    | (cd "$source_dir" && while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done) \
    | tar -C "$source_dir" --null -T - -cf - | tar -xf - -C "$tree"
  {
    printf 'tirelou (%s) unstable; urgency=low\n\n  * Rebuild, no source changes.\n\n' "$version$suffix"
    printf ' -- Rebuilder <rebuilder@example.org>  Tue, 05 Jan 2027 12:00:00 +0000\n\n'
    cat "$source_dir/debian/changelog"
  } >"$tree/debian/changelog"
  (cd "$tree" && SOURCE_DATE_EPOCH=$release_date DEB_BUILD_OPTIONS="nocheck parallel=2" \
     dpkg-buildpackage -us -uc -B >"$out/$suffix.log" 2>&1) &
  pids+=($!)
done

status=0
fail() { echo "rebuilds: $*" >&2; status=1; }
for index in "${!suffixes[@]}"; do
  suffix=${suffixes[$index]}
  if ! wait "${pids[$index]}"; then
    tail -n 20 "$out/$suffix.log" >&2
    fail "$version$suffix did not build (its log: $out/$suffix.log)"
    continue
  fi
  deb=$(ls "$out/$suffix"/tirelou_*_*.deb)
  built=$(dpkg-deb -f "$deb" Version)
  [ "$built" = "$version$suffix" ] || fail "$version$suffix: the .deb says version $built"
  mkdir -p "$out/$suffix/unpacked"
  dpkg-deb -x "$deb" "$out/$suffix/unpacked"
  for file in usr/bin/tirelou usr/share/man/man6/tirelou.6.gz usr/share/man/fr/man6/tirelou.6.gz \
              usr/share/metainfo/io.github.tirelou.Tirelou.metainfo.xml \
              usr/share/applications/io.github.tirelou.Tirelou.desktop; do
    cmp -s "$out/release/$file" "$out/$suffix/unpacked/$file" \
      || fail "$version$suffix: /$file differs from the release's"
  done
  grep -q "<release version=\"$version\" " "$out/$suffix/unpacked/usr/share/metainfo/io.github.tirelou.Tirelou.metainfo.xml" \
    || fail "$version$suffix: the metainfo does not name release $version"
  zcat "$out/$suffix/unpacked/usr/share/man/man6/tirelou.6.gz" | grep -q "^\.TH TIRELOU 6 \"[0-9-]*\" \"Tirelou $version\"" \
    || fail "$version$suffix: the manual page does not say Tirelou $version"
  [ "$status" -ne 0 ] || echo "rebuilds: $version$suffix built, as $built, showing release $version"
done
exit "$status"
