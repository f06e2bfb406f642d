# Shared by tools/family-sweep and tools/mode-sweep (sourced, not run): the release program, the
# gear each simulated player's career brings to each stage start, and batches of matches run a
# few processes at a time. Expects `players`, `seed` and `jobs` set; sets `game`, `work`, `gear`.

cmake --preset release >/dev/null
cmake --build --preset release --target clashborn >/dev/null
game="$PWD/build/release/clashborn"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/results"

# Plays the career of each player whose snapshots are not in folder $1 yet (all at once, one
# process each), keeping its progress at every stage start in $1/PLAYER/level-N.
ensure_gear() {
  gear="$1"
  mkdir -p "$gear"
  local player
  for player in $players; do
    [[ -d "$gear/$player" ]] && continue
    CLASHBORN_DATA_DIR="$work/$player-career" "$game" --headless --career --player "$player" --seed "$seed" \
      --snapshots "$gear/$player" >"$work/$player-career.txt" 2>"$work/$player-career.log" &
  done
  wait
}

# One batch: a copy of the gear of player $1 at level $2, then the game with the remaining
# arguments on it; prints the lines the game printed (stdout).
play_on_gear() {
  local player=$1 level=$2
  shift 2
  local data
  data="$(mktemp -d "$WORK/data-XXXXXX")"
  cp -r "$GEAR/$player/level-$level/." "$data"
  "$GAME" --headless --player "$player" --data "$data" "$@" 2>/dev/null
  rm -rf "$data"
}

# Runs each line of file $1 as `BATCH_FUNCTION ARGS...` with $jobs processes at once; the
# function (exported by the caller) writes its result under $WORK/results.
run_batches() {
  export -f play_on_gear
  export WORK="$work" GEAR="$gear" GAME="$game"
  xargs -P "$jobs" -L 1 bash -c '"$@"' _ <"$1"
}

# 95 % Wilson interval of `wins` in `n` as "low high" (fractions).
wilson() {
  awk -v w="$1" -v n="$2" 'BEGIN { z = 1.96; p = w / n; c = (p + z * z / (2 * n)) / (1 + z * z / n)
    h = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n); printf "%.3f %.3f\n", c - h, c + h }'
}
