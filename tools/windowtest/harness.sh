# The shared harness of the real-window tests: the game under its own virtual display, driven by
# real X key events, followed through its log. Source it from a test script:
#
#   . "$(dirname "$0")/harness.sh"
#   window_begin "$@"                # own display and fresh data folder; the program is $1 or the debug build
#   window_start --campaign 0        # the game, focused; its log is $window_log
#   window_wait 'screen: HomePage'   # the next log line matching (extended regex), or the test fails
#   window_keys Tab Return           # key presses, a quarter second apart
#   window_stored Coin               # a value from the progress store
#
# Waits are for log lines, never fixed sleeps, with a generous limit (WINDOW_TIMEOUT seconds,
# 120 by default) so a loaded machine only makes a run slower. Each wait reads on from the line
# the previous one matched, so a script follows the game's screens in order. Needs Xvfb, xdotool,
# sqlite3 and ImageMagick's import (tools/bootstrap installs them).

set -euo pipefail

window_program=
window_data=
window_log=
window_pid=
window_id=
window_xvfb=
window_line=0  # log lines already read by window_wait
window_name=$(basename "$0")
: "${WINDOW_TIMEOUT:=120}"

# The test is skipped (exit 77, which ctest reports as skipped) where the tools are missing.
window_require() {
  for tool in Xvfb xdotool sqlite3 import; do
    if ! command -v "$tool" >/dev/null; then
      echo "$window_name: skipped, $tool is not installed (tools/bootstrap installs it)"
      exit 77
    fi
  done
}

window_cleanup() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null || true
  [ -n "$window_xvfb" ] && kill "$window_xvfb" 2>/dev/null || true
  [ -n "$window_data" ] && [ -z "${WINDOW_KEEP:-}" ] && rm -rf "$window_data"
  return 0
}

# Prints why, the end of the game's log and the data folder's place (kept), then fails the test.
window_fail() {
  echo "$window_name: $*" >&2
  if [ -n "$window_log" ] && [ -f "$window_log" ]; then
    echo "--- the last lines of the game's log:" >&2
    tail -n 15 "$window_log" | cut -c1-400 >&2
  fi
  [ -n "$window_data" ] && WINDOW_KEEP=1 && echo "(kept: $window_data)" >&2
  exit 1
}

window_begin() {
  window_require
  window_program=${1:-build/debug/clashborn}
  [ -x "$window_program" ] || window_fail "no program at $window_program"
  window_data=$(mktemp -d)
  window_log=$window_data/window.log
  trap window_cleanup EXIT
  # Xvfb picks a free display itself and writes its number to the descriptor given. -noreset: the
  # server would otherwise reset when a closed game was its last client, and a game started again
  # during that reset finds no display.
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$window_data/display" >/dev/null 2>&1 &
  window_xvfb=$!
  local display= deadline=$((SECONDS + WINDOW_TIMEOUT))
  until display=$(head -n1 "$window_data/display") && [ -n "$display" ]; do
    kill -0 "$window_xvfb" 2>/dev/null || window_fail "the virtual display did not start"
    [ "$SECONDS" -lt "$deadline" ] || window_fail "the virtual display did not start in $WINDOW_TIMEOUT s"
    sleep 0.1
  done
  export DISPLAY=:$display
}

# Starts the game with the given arguments on the test's data folder and gives it the keyboard.
window_start() {
  [ -z "$window_pid" ] || window_stop
  : >"$window_log"
  window_line=0
  CLASHBORN_DATA_DIR=$window_data "$window_program" --no-audio "$@" >>"$window_log" 2>&1 &
  window_pid=$!
  window_id=
  local deadline=$((SECONDS + WINDOW_TIMEOUT))
  while [ -z "$window_id" ]; do
    kill -0 "$window_pid" 2>/dev/null || window_fail "the game ended before its window opened"
    [ "$SECONDS" -lt "$deadline" ] || window_fail "the window did not open in $WINDOW_TIMEOUT s"
    window_id=$(xdotool search --pid "$window_pid" 2>/dev/null | tail -1 || true)
    [ -n "$window_id" ] || sleep 0.2
  done
  xdotool windowfocus --sync "$window_id"
}

# Closes the game (the store is written through, so nothing is lost).
window_stop() {
  [ -n "$window_pid" ] || return 0
  kill "$window_pid" 2>/dev/null || true
  wait "$window_pid" 2>/dev/null || true
  window_pid=
}

# Prints the next log line matching the extended regular expression $1 (without its "info: "),
# waiting for it; fails the test after WINDOW_TIMEOUT seconds or when the game ends first.
window_wait() {
  local pattern=$1 deadline=$((SECONDS + WINDOW_TIMEOUT)) found
  while :; do
    found=$(tail -n +"$((window_line + 1))" "$window_log" | grep -n -m1 -E -- "$pattern" || true)
    if [ -n "$found" ]; then
      window_line=$((window_line + ${found%%:*}))
      found=${found#*:}
      printf '%s\n' "${found#info: }"
      return 0
    fi
    kill -0 "$window_pid" 2>/dev/null || window_fail "the game ended while waiting for '$pattern'"
    [ "$SECONDS" -lt "$deadline" ] || window_fail "no log line '$pattern' in $WINDOW_TIMEOUT s"
    sleep 0.1
  done
}

# True when a log line after the last one waited for matches $1 (does not wait, does not move on).
window_seen() {
  tail -n +"$((window_line + 1))" "$window_log" | grep -q -E -- "$1"
}

# Key presses (xdotool key names), a quarter second apart so each lands in its own frame.
window_keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.25
  done
}

# A key held for $2 seconds.
window_hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

# The value stored under key $1 in the progress store (empty when it is not there).
window_stored() {
  sqlite3 "$window_data/progress.db" "select value from entries where key='$1'" 2>/dev/null || true
}

# A picture of the whole display as PNG (for looking at while writing a test, or after a failure).
window_picture() {
  import -window root "$1"
}

# Waits until the store holds $2 under key $1; fails the test after WINDOW_TIMEOUT seconds.
window_wait_stored() {
  local deadline=$((SECONDS + WINDOW_TIMEOUT))
  until [ "$(window_stored "$1")" = "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || window_fail "the store holds '$(window_stored "$1")' under '$1', not '$2'"
    sleep 0.1
  done
}

# Fights the way a beginner does, walking in and striking (J, J, K), until a log line matching $1
# comes (it is left for window_wait). Campaign level 1's rival falls to this well within a round;
# a lost round only means the next one is played. Fails if the fight pauses by itself.
window_fight_until() {
  local deadline=$((SECONDS + 6 * WINDOW_TIMEOUT))
  until window_seen "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || window_fail "no log line '$1' after $((6 * WINDOW_TIMEOUT)) s of fighting"
    kill -0 "$window_pid" 2>/dev/null || window_fail "the game ended during the fight"
    if window_seen 'screen: (PauseUI|FullScreenAd) '; then window_fail "the fight paused by itself"; fi
    window_hold Right 0.25
    window_keys j j k
  done
}

# With WINDOW_PICTURES naming a folder, a picture of the display there as $1.png (to look at
# while writing or checking a test); nothing otherwise.
window_snap() {
  [ -n "${WINDOW_PICTURES:-}" ] || return 0
  sleep 0.5  # the frame after the switch shown
  window_picture "$WINDOW_PICTURES/$1.png"
}
