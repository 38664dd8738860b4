#!/usr/bin/env bash
# The job the README walks a newcomer through, on this machine's own package
# status file: every paragraph becomes a record, a search finds what the
# file holds, and the records come out again as they went in.
set -uo pipefail
cli="$1"
status_file=/var/lib/dpkg/status
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
export LEXORA_WINDIR="$tmp/settings" HOME="$tmp"
fail() { echo "$*"; exit 1; }

paragraphs=$(awk 'BEGIN { RS = "" } END { print NR }' "$status_file")
out=$("$cli" -c 'FileNew(pkgs) Import(9, "'"$status_file"'", "", Default)' \
      </dev/null) || fail "the import failed: $out"
want="[470] $paragraphs record(s) imported from '$status_file'."
[ "$out" = "$want" ] || fail "import said: $out; expected: $want"

# Every installed package says so in its Status line.
installed=$(grep -c '^Status: install ok installed$' "$status_file")
count=$("$cli" pkgs --find 'install ok installed' --count </dev/null) ||
  fail "--count failed: $count"
[ "$count" = "$installed" ] || fail "--count gave $count, expected $installed"

# dpkg itself, printed field by field, holds its own Version line.
version=$(awk 'BEGIN { RS = "" } /^Package: dpkg\n/' "$status_file" |
          sed -n 's/^Version: //p')
[ -n "$version" ] || fail "no dpkg paragraph in $status_file"
"$cli" pkgs --find dpkg --format fields </dev/null >found.txt 2>err.txt ||
  fail "--find failed: $(cat err.txt)"
grep -q "^  Text: Package: dpkg"$'\r'"\$" found.txt ||
  fail "dpkg's record is not among those found"
grep -q "^        Version: $version"$'\r'"\$" found.txt ||
  fail "dpkg's version $version is not in its record"
exit 0
