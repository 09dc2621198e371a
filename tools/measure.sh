#!/usr/bin/env bash
# Prints the release build's speed and memory beside their goals. Run it on a quiet machine.
# Usage: tools/measure.sh [headless] [start] [drawn] [screens] [busy] [soak] [builds]; the last two take minutes, and
# run only when they are named.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

readonly kIntoBattle=$'until Accept\ntap Accept\nwait 3\nskip-tutorial\nwait 1'

# drive SAVE SCRIPT [OPTION...]
drive() { build/release/ironwake-drive --data-dir "$scratch/$1" "${@:3}" - <<<"$2"; }
# field NAME JSON
field() { sed -E "s/.*\"$1\": ?\"?([^,\"}]*).*/\1/" <<<"$2"; }
calculate() { awk "BEGIN { printf \"%.2f\", $1 }"; }
report() { printf '%-52s %9s   %s\n' "$@"; }
seconds_since() { calculate "$(date +%s.%N) - $1"; }

# report_headless TITLE STATS
report_headless() {
    report "$1, times real time" "$(calculate "$(field game_seconds "$2") / $(field wall_seconds "$2")")" "at least 100"
    report "$1, 99th-percentile frame, ms" "$(field frame_ms_p99 "$2")" "under 2"
    report "$1, MB" "$(field rss_mb "$2")" "under 100"
}

measure_headless() {
    report_headless "First hour undrawn" "$(drive headless $'autoplay 3600\nstats' --no-render)"
}

measure_soak() {
    local stats
    mapfile -t stats < <(drive soak $'autoplay 3600\nstats\nautoplay 32400\nstats' --no-render)
    report "Memory after ten hours against one" \
        "$(calculate "$(field rss_mb "${stats[1]}") / $(field rss_mb "${stats[0]}")")" "under 1.1"
    report_headless "Eleventh hour undrawn" "$(drive soak $'autoplay 3600\nstats' --no-render)"
}

# report_launch TITLE SCRIPT GOAL
report_launch() {
    local start
    start=$(date +%s.%N)
    drive start "$2"$'\nstats' | { read -r && report "$1" "$(seconds_since "$start")" "$3"; }
}

# A first run fills the graphics driver's shader cache, as a player's first launch does.
measure_start() {
    drive start "$kIntoBattle"
    report_launch "Launch to the first frame, s" "wait 0.03" "under 0.5"
    report_launch "Launch to the battle scene, s" $'until Hud\nwait 0.03' "under 1.5"
}

measure_drawn() {
    local stats
    stats=$(drive drawn $'autoplay 60\nstats')
    report "First minute drawn, median frame, ms" "$(field frame_ms_p50 "$stats")" "under 33"
    report "First minute drawn, 99th-percentile frame, ms" "$(field frame_ms_p99 "$stats")" "under 33"
    report "First minute drawn, MB" "$(field rss_mb "$stats")" "under 350"
}

measure_screens() {
    local script=$kIntoBattle screen line
    for screen in Upgrades Inventory Map Technology Ships Captains Shop Achievements Settings; do
        script+=$'\n'"time-tap Open$screen"$'\nback\nwait 0.5'
    done
    drive screens "$script"$'\nstats' | while read -r line; do
        if [[ $line == *tapped* ]]; then
            report "$(field tapped "$line"), longest drawn frame, ms" "$(field longest_frame_ms "$line")" "under 33"
        else
            report "After every screen, MB" "$(field rss_mb "$line")" "under 350"
        fi
    done
}

measure_busy() {
    build release benchmarks >/dev/null
    echo "The busy battle; the goal for p95_ms is under 33:"
    build/release/benchmarks --benchmark_filter=BusyBattle 2>/dev/null
}

# In a copy, and without the compiler's cache.
measure_builds() (
    mkdir "$scratch/copy"
    git ls-files -z | xargs -0 cp --parents -t "$scratch/copy"
    cd "$scratch/copy"
    export CCACHE_DISABLE=1
    start=$(date +%s.%N)
    build release ironwake >/dev/null
    report "Clean build, s" "$(seconds_since "$start")" "under 300"

    touch src/battle/ships/ship_controller.cpp
    start=$(date +%s.%N)
    build release ironwake >/dev/null
    report "Rebuild after changing one source, s" "$(seconds_since "$start")" "under 15"
)

(($# > 0)) || set -- headless start drawn screens busy
build release ironwake-drive >/dev/null
for figures in "$@"; do "measure_$figures"; done
