#!/usr/bin/env bash
# yuikaza-render --batch: a list of 500 names to one PDF, and the peak
# memory of 50 rows against 500 (the pages are written as they are drawn,
# nothing of a page is kept after it). The A4 sheet with a photograph in a
# template and a logo, the heaviest of the test designs. Needs /usr/bin/time
# (Debian package "time").
#
#   bench/batch_bench.sh [RUNS]     # default 3 runs per case
#
# Targets on the reference machine: 500 rows in under 10 s; the peak memory
# of 500 rows at most 30 MB above that of 50 rows. The script exits
# non-zero when a target is missed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tool="${YK_RENDER:-$here/build/bin/yuikaza-render}"
runs="${1:-3}"
[ -x "$tool" ] || { echo "build the tool first: cmake --build build --target yuikaza-render" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export CUPS_SERVER="$work/no-print-server"
data="$work/data"
designs="$here/tests/data/cli"
"$tool" --data-dir "$data" "$designs/light.def" --dump-design > /dev/null
cp "$designs/photo.jpg" "$data/NPICT/photo.jpg"
cp "$designs/oval.svg" "$data/Template/oval.svg"
cp "$designs/knot.svg" "$data/Musubi/knot.svg"
cp "$designs/logo.svg" "$data/Logo/logo.svg"

# A list of n customers, every name, company and title different.
make_list() {
  local n=$1 i
  printf '名前1,ふりがな1,会社名,役職,表書\n'
  for i in $(seq 1 "$n"); do
    printf '山田%d太郎,やまだたろう,株式会社山田%d商事,代表取締役,御歳暮\n' "$i" "$i"
  done
}
make_list 50 > "$work/50.csv"
make_list 500 > "$work/500.csv"

# The best time and the largest peak of the runs: "<ms> <MB>".
best() {
  local n=$1 best_s="" best_kb="" s kb i
  for i in $(seq 1 "$runs"); do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$tool" --data-dir "$data" \
      "$designs/photo.ptn" --batch "$work/$n.csv" --out "$work/$n.pdf" > /dev/null 2> "$work/err.txt" \
      || { echo "failed: $n rows" >&2; cat "$work/err.txt" >&2; exit 1; }
    read -r s kb < "$work/time.txt"
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -gt "$best_kb" ]; then best_kb=$kb; fi
  done
  awk -v s="$best_s" -v kb="$best_kb" 'BEGIN{printf "%d %.1f\n", s*1000, kb/1024}'
}

read -r ms50 mb50 < <(best 50)
read -r ms500 mb500 < <(best 500)
pdf_mb=$(awk -v b="$(stat -c %s "$work/500.pdf")" 'BEGIN{printf "%.1f", b/1048576}')
printf '%-10s %8s %8s\n' rows ms "peak MB"
printf '%-10s %8s %8s\n' 50 "$ms50" "$mb50"
printf '%-10s %8s %8s   (PDF %s MB)\n' 500 "$ms500" "$mb500" "$pdf_mb"

status=0
if [ "$ms500" -ge 10000 ]; then echo "500 rows took ${ms500} ms (target under 10000)" >&2; status=1; fi
if awk -v a="$mb50" -v b="$mb500" 'BEGIN{exit !(b - a > 30)}'; then
  echo "peak memory grew from ${mb50} MB to ${mb500} MB with the rows (target at most 30 MB)" >&2
  status=1
fi
exit $status
