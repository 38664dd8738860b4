#!/usr/bin/env bash
# lexora-cli serving on a private session bus, driven by gdbus as another
# program would: a database topic opened by its path, a field requested and
# poked, a search executed and its hit count read, the advise signals heard,
# the busy answer while commands run, and a second lexora-cli conversing
# through a calculated field (its answer, then its time-out). Run it as
#   dbus-run-session -- bash dbus_session_test.sh LEXORA_CLI
set -uo pipefail

cli="$1"
for tool in gdbus dbus-run-session; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is missing: not run"
    exit 77
  fi
done
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "no session bus: run under dbus-run-session"
  exit 1
fi

tmp="$(mktemp -d)"
server=""
monitor=""
cleanup() {
  [ -n "$server" ] && kill -CONT "$server" 2> /dev/null && kill "$server" 2> /dev/null
  [ -n "$monitor" ] && kill "$monitor" 2> /dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/work" "$tmp/settings" "$tmp/home"
cd "$tmp/work" || exit 1
export HOME="$tmp/home" LEXORA_WINDIR="$tmp/settings"
unset qLex

failures=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected: $2"
    echo "  actual:   $3"
    failures=$((failures + 1))
  fi
}
contains() {  # contains NAME FILE TEXT
  if grep -qF -- "$3" "$2"; then
    echo "ok: $1"
  else
    echo "FAILED: $1: $2 lacks $3"
    sed 's/^/  | /' "$2"
    failures=$((failures + 1))
  fi
}

bus=(--session --dest org.lexora.Lexora --object-path /org/lexora)
call() {  # call METHOD ARGS...: the reply's string, or the error
  gdbus call "${bus[@]}" --method "org.lexora.Automation.$1" "${@:2}" 2>&1
}

cat > qlex.def << 'EOF'
[records]
Default=Title Text
Watch=Title Status

[fields]
Title Font="Courier" Points=10 Type="Text"
Text Font="Courier" Points=10 Type="Text"
Status Font="Courier" Points=10 Type="Calculated"
EOF
watch_expression='=DdeRequest(\"Lexora\", \"System\", \"Status\")'
"$cli" -c "FileNew(notes) RecordCreate(Default) Insert(\"First title\") FieldGoto(Text) Insert(\"apple pie\") Save() RecordCreate(Default) Insert(\"Second title\") FieldGoto(Text) Insert(\"apple tart\") Save() RecordCreate(Watch) Insert(watch) FieldGoto(Status) Insert(\"$watch_expression\") Save() FileClose() FileNew(other) RecordCreate(Default) Insert(\"Other title\") Save() FileClose() FileNew(probe) RecordCreate(Watch) Insert(probe) FieldGoto(Status) Insert(\"$watch_expression\") Save() FileClose()" > setup.out
notes="$tmp/work/notes.tex"
other="$tmp/work/other.tex"

"$cli" --serve notes > server.out 2>&1 &
server=$!
for _ in $(seq 100); do
  [ "$(call Request System Status)" == "('Ready',)" ] && break
  sleep 0.1
done
check "the server answers under its first name" "('Ready',)" \
  "$(call Request System Status)"
check "and under its second" "('Nov94',)" \
  "$(gdbus call --session --dest org.lexora.qLex --object-path /org/lexora \
       --method org.lexora.Automation.Request System Version 2>&1)"

gdbus monitor --session --dest org.lexora.Lexora > monitor.out 2>&1 &
monitor=$!
sleep 0.5

check "a field of the current record" "('watch',)" \
  "$(call Request "$notes" '{Title}')"
# The record was shown while nothing ran: the server asked itself.
check "the calculated field asked the server itself" "('Ready',)" \
  "$(call Request "$notes" '{Status}')"
check "a poke is acknowledged" "()" \
  "$(call Poke "$notes" '{Title}' 'Poked watch')"
check "and shows in the field" "('Poked watch',)" \
  "$(call Request "$notes" '{Title}')"

check "an execute is acknowledged" "()" \
  "$(call Execute "$notes" 'Find(apple)')"
check "the hit count of the search" "('1st of 2',)" \
  "$(call Request "$notes" '{#}')"
check "the last command, kept" "('Find',)" \
  "$(call AdviseValue System Command)"
check "the record shown, kept" "('1',)" \
  "$(call AdviseValue "$notes" LoadRecord)"

# The record is shown again while Find runs: the server hears itself busy.
call Execute "$notes" 'Find(watch)' > /dev/null
check "a request while commands run hears Busy" "('Busy',)" \
  "$(call Request "$notes" '{Status}')"

check "a topic naming a database file opens it" "('Other title',)" \
  "$(call Request "$other" '{Title}')"
check "the topics" "('System\\t$notes\\t$other\\t',)" \
  "$(call Request System Topics)"
check "an item without braces is empty" "('',)" \
  "$(call Request "$notes" Title)"

contains "an unknown topic is an error" <(call Request "$tmp/none.tex" '{Title}') \
  "org.lexora.Error.NoTopic"
contains "an unknown advise item is an error" <(call AdviseValue System Topics) \
  "org.lexora.Error.NotProcessed"
call Execute System 'Find("apple)' > /dev/null
call Execute System "$(head -c 100000 /dev/zero | tr '\0' x)" > /dev/null
check "the server goes on after faulty executes" "('Ready',)" \
  "$(call Request System Status)"

# Another program of its own kind asks through a calculated field.
probe() {
  "$cli" probe --find probe --format fields | tr -d '\r' | grep 'Status:'
}
check "a second program's calculated field" "  Status: Ready" "$(probe)"
check "an execute to a service nobody serves" \
  "[451] Error! No DDE server for service/topic!" \
  "$("$cli" -c 'DdeExecute(Nobody, System, "Find(x)")')"
kill -STOP "$server"
check "a server that does not answer times out" \
  "  Status: Error! DDE server timeout!" "$(probe)"
kill -CONT "$server"

kill -TERM "$server"
wait "$server"
server=""
sleep 0.3
contains "the interpreter's message for unbalanced quotes" server.out \
  "[704] Error! ) expected!"
contains "the interpreter's message for a long execute" server.out \
  "[719] Error! Unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'!"
for signal in \
  "('$notes', 'SaveRecord', '3')" \
  "('System', 'Command', 'Find')" \
  "('$notes', 'LoadRecord', '1')" \
  "('System', 'Open', '$other')" \
  "('System', 'Activate', '$notes')" \
  "('System', 'Close', '$notes')"; do
  contains "advise $signal" monitor.out "org.lexora.Automation.Advise $signal"
done

[ "$failures" -eq 0 ] || exit 1
