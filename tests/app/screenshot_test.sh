#!/usr/bin/env bash
# Starts the desktop program on a small database under a virtual X server,
# takes screenshots until the frame and the database window are drawn, and
# fails when the screen stays blank. The last screenshot is kept as
# screenshot.png in the build folder for a person to look at.
set -uo pipefail
lexora="$1"
cli="$2"
keep="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
export LEXORA_WINDIR="$tmp/settings" HOME="$tmp" ASAN_OPTIONS=detect_leaks=0

"$cli" -c 'FileNew(notes) RecordCreate(Default) Insert("The first record of the notes, shown at start.") Save() RecordCreate(Default) Insert("A second one.") Save()' \
  </dev/null >/dev/null || { echo "could not make the database"; exit 1; }

cat >shoot.sh <<'SHOOT'
#!/usr/bin/env bash
"$1" "[q]" notes first </dev/null >lexora.out 2>&1 &
pid=$!
for _ in $(seq 60); do
  sleep 0.5
  import -window root shot.png 2>/dev/null || continue
  # Blank is one colour: the standard deviation of its pixels is 0.
  deviation=$(identify -format '%[fx:standard_deviation]' shot.png)
  if awk -v d="$deviation" 'BEGIN { exit !(d > 0.05) }'; then
    kill "$pid"
    wait "$pid"
    exit $?
  fi
done
kill "$pid"
echo "the screen stayed blank"
exit 1
SHOOT
xvfb-run -a -s "-screen 0 1024x768x24" bash shoot.sh "$lexora"
status=$?
[ -f shot.png ] && cp shot.png "$keep"
[ "$status" -eq 0 ] || { cat lexora.out; exit 1; }
# Closed by its signal as by its close box: the database was closed properly.
out=$("$cli" notes -c 'MessageBox("{@Position}", shown, 0)' </dev/null)
[ "$out" = "[MessageBox] shown: 1st of 1" ] || { echo "after the run: $out"; exit 1; }
exit 0
