#!/usr/bin/env bash
# Whole-process time and peak memory of yuikaza-render for the four test
# designs (短冊, 大反物判, A4 with a photo, a sheet with only a side
# inscription), to PDF and to a 720-dpi PNG, each run a few times; the best
# run counts. Needs /usr/bin/time (Debian package "time").
#
#   bench/render_bench.sh [RUNS]     # default 5 runs per case
#
# Targets on the reference machine, for the A4 sheet: under 150 ms to PDF,
# under 600 ms to a 720-dpi PNG; under 100 MB peak memory in every case.
# The script exits non-zero when the A4 sheet misses a target.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tool="${YK_RENDER:-$here/build/bin/yuikaza-render}"
runs="${1:-5}"
[ -x "$tool" ] || { echo "build the tool first: cmake --build build --target yuikaza-render" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# No system printer: the built-in PDF printer (720 dpi) is the printer.
export CUPS_SERVER="$work/no-print-server"
data="$work/data"
designs="$here/tests/data/cli"
# The first run prepares the data folder; the photo design's pictures go where
# a shop keeps them.
"$tool" --data-dir "$data" "$designs/light.def" --dump-design > /dev/null
cp "$designs/photo.jpg" "$data/NPICT/photo.jpg"
cp "$designs/oval.svg" "$data/Template/oval.svg"
cp "$designs/knot.svg" "$data/Musubi/knot.svg"
cp "$designs/logo.svg" "$data/Logo/logo.svg"

# One measured run: prints "<seconds> <max RSS in kB>".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$tool" "$@" > /dev/null 2> "$work/err.txt" \
    || { echo "failed: $*" >&2; cat "$work/err.txt" >&2; exit 1; }
  cat "$work/time.txt"
}

# The best of the runs: "<ms> <MB>".
best() {
  local best_s="" best_kb="" s kb i
  for i in $(seq 1 "$runs"); do
    read -r s kb < <(measure "$@")
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -gt "$best_kb" ]; then best_kb=$kb; fi
  done
  awk -v s="$best_s" -v kb="$best_kb" 'BEGIN{printf "%d %.1f\n", s*1000, kb/1024}'
}

status=0
printf "%-12s %-10s %8s %10s\n" design output "ms(best)" "peak MB"
for design in tanzaku.def tanmono.def photo.ptn light.def; do
  for out in pdf png; do
    extra=()
    [ "$out" = png ] && extra=(--dpi 720)
    read -r ms mb < <(best --data-dir "$data" "$designs/$design" --out "$work/out.$out" "${extra[@]}")
    printf "%-12s %-10s %8s %10s\n" "$design" "$out" "$ms" "$mb"
    if [ "$design" = photo.ptn ]; then
      limit=150; [ "$out" = png ] && limit=600
      [ "$ms" -lt "$limit" ] || { echo "  over the target of $limit ms"; status=1; }
    fi
    awk -v mb="$mb" 'BEGIN{exit !(mb < 100)}' || { echo "  over the target of 100 MB"; status=1; }
  done
done
exit $status
