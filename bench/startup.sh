#!/usr/bin/env bash
# Start-up of the demo window against a plain Qt window of the same size with
# eight QSliders and nine QLabels: whole processes that quit after their first
# paint, alternating, under Xvfb. Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
ensure_packages time xvfb xauth
probe=$(realpath "$1/bench/startup_probe")
runs="${2:-20}"
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 400x300x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
# Wall time in milliseconds and peak memory in KiB of one whole process.
measure() {
    local start end kib
    start=$(date +%s%N)
    kib=$(/usr/bin/time -f '%M' "$probe" "$1" 2>&1 >/dev/null | tail -n 1)
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $kib"
}
measure plain >/dev/null; measure vorlent >/dev/null # warm the caches
declare -a plain_times vorlent_times plain_kb vorlent_kb
for _ in $(seq "$runs"); do
    read -r t k < <(measure plain); plain_times+=("$t"); plain_kb+=("$k")
    read -r t k < <(measure vorlent); vorlent_times+=("$t"); vorlent_kb+=("$k")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
pt=$(median "${plain_times[@]}"); vt=$(median "${vorlent_times[@]}")
pk=$(median "${plain_kb[@]}"); vk=$(median "${vorlent_kb[@]}")
echo "runs: $runs each, alternating; medians"
echo "plain Qt window: ${pt} ms, peak ${pk} KiB"
echo "Vorlent:         ${vt} ms, peak ${vk} KiB"
awk -v a="$vt" -v b="$pt" -v c="$vk" -v d="$pk" 'BEGIN { printf "wall time ratio %.2f, peak memory %+.0f KiB\n", a / b, c - d }'
