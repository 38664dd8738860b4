#!/usr/bin/env bash
# Runs one black-box case of lexora-cli.
#
# A case is a folder that holds:
#   setup.sh        a bash script run in the current directory first, for
#                   fixtures too bulky to keep (optional)
#   setup_args      arguments of a first run that prepares the files (its
#                   output is not compared; it must exit 0) (optional)
#   args            the arguments, one per line (empty lines are kept out)
#   stdin           standard input of the run (optional; else none)
#   expected        what standard output must be, exactly; the run's own
#                   folder is written @TMP@ (so @TMP@/work is the current
#                   directory and @TMP@/settings the settings directory)
#   expected_lines  instead of expected: lines that must each appear
#   expected_stderr_lines  lines that must each appear on standard error
#   status          the exit status expected (0 when absent)
#   work/           copied to the current directory of the run (optional)
#   settings/       copied to the settings directory of the run (optional)
#   expected_files/ work/... and settings/... files that must exist after
#                   the run with exactly this content; a file named X.absent
#                   says X must not exist, and a file named X.link that X is
#                   a symbolic link holding the text it holds (optional)
# The run gets a fresh home, settings directory and current directory, no
# standard input, and no qLex variable.
set -uo pipefail

cli="$1"
case_dir="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/work" "$tmp/settings" "$tmp/home"
[ -d "$case_dir/work" ] && cp -R "$case_dir/work/." "$tmp/work/"
[ -d "$case_dir/settings" ] && cp -R "$case_dir/settings/." "$tmp/settings/"

read_args() {
  args=()
  if [ -f "$1" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -n "$line" ] && args+=("$line")
    done < "$1"
  fi
}

expected_status=0
[ -f "$case_dir/status" ] && expected_status="$(tr -d '[:space:]' < "$case_dir/status")"

run_cli() {
  env -u qLex -u QLEX -u qlex HOME="$tmp/home" LEXORA_WINDIR="$tmp/settings" \
      "$cli" "$@"
}

cd "$tmp/work"
if [ -f "$case_dir/setup.sh" ] && ! bash "$case_dir/setup.sh"; then
  echo "setup.sh failed"
  exit 1
fi
if [ -f "$case_dir/setup_args" ]; then
  read_args "$case_dir/setup_args"
  if ! run_cli "${args[@]}" </dev/null >"$tmp/setup.out" 2>&1; then
    echo "the setup run failed:"
    cat "$tmp/setup.out"
    exit 1
  fi
fi
read_args "$case_dir/args"
stdin=/dev/null
[ -f "$case_dir/stdin" ] && stdin="$case_dir/stdin"
run_cli "${args[@]}" <"$stdin" >"$tmp/stdout" 2>"$tmp/stderr"
status=$?

failed=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
sed "s|$tmp|@TMP@|g" "$tmp/stdout" > "$tmp/stdout.cmp"
if [ -f "$case_dir/expected" ]; then
  if ! diff -u "$case_dir/expected" "$tmp/stdout.cmp"; then
    echo "standard output differs (above: - expected, + actual)"
    failed=1
  fi
fi
if [ -f "$case_dir/expected_lines" ]; then
  while IFS= read -r want || [ -n "$want" ]; do
    if ! grep -qxF -- "$want" "$tmp/stdout.cmp"; then
      echo "missing line: $want"
      failed=1
    fi
  done < "$case_dir/expected_lines"
fi
if [ -f "$case_dir/expected_stderr_lines" ]; then
  sed "s|$tmp|@TMP@|g" "$tmp/stderr" > "$tmp/stderr.cmp"
  while IFS= read -r want || [ -n "$want" ]; do
    if ! grep -qxF -- "$want" "$tmp/stderr.cmp"; then
      echo "missing line on standard error: $want"
      failed=1
    fi
  done < "$case_dir/expected_stderr_lines"
fi
if [ -d "$case_dir/expected_files" ]; then
  while IFS= read -r -d '' want; do
    rel="${want#"$case_dir/expected_files/"}"
    case "$rel" in
      *.absent)
        target="$tmp/${rel%.absent}"
        if [ -e "$target" ]; then echo "$rel: file exists"; failed=1; fi ;;
      *.link)
        target="$tmp/${rel%.link}"
        if [ ! -L "$target" ]; then
          echo "$rel: not a symbolic link"; failed=1
        elif [ "$(readlink "$target")" != "$(cat "$want")" ]; then
          echo "$rel: the link holds $(readlink "$target")"; failed=1
        fi ;;
      *)
        if ! cmp -s "$want" "$tmp/$rel"; then
          echo "$rel differs:"
          diff -u "$want" "$tmp/$rel" | head -40
          failed=1
        fi ;;
    esac
  done < <(find "$case_dir/expected_files" -type f -print0)
fi
if [ "$failed" -ne 0 ]; then
  echo "--- standard error ---"
  cat "$tmp/stderr"
fi
exit "$failed"
