#!/usr/bin/env bash
# Types a Japanese name into a program's text box through the desktop's input
# method, as a shop assistant does: click into the box, Ctrl+Space to switch
# fcitx5 to Anthy, type "yamada", Space to convert, Return to commit. The box
# must then hold 山田, the pre-edit must have stayed in the box until the
# commit (no lost focus, no pre-edit taken away), and the program must end
# cleanly on SIGTERM and, if asked, have written the name into its data.
#
# Everything runs privately and is stopped on exit: an X server (Xvfb), a
# session bus, fcitx5 with its own profile, and the program with a scratch
# home and data folder. Nothing of the user's is read or written; Anthy,
# which keeps its learning in the home directory of the account (not $HOME),
# gets an empty one of its own through a private mount namespace.
#
# The program needs no test code: the widget probe plugin (widget_probe.h),
# loaded through Qt's environment, tells where the box is and what reaches it.
#
# Usage: ime_input_test.sh --program PATH --plugins DIR [--widget NAME]
#            [--result FILE:LINE[:ENCODING]] [--screenshots DIR] [-- ARGS...]
#   --plugins      the folder holding generic/libykwidgetprobe.so
#   --widget       object name of the text box (default txtName_0)
#   --result       after exit, line LINE of FILE in the program's data folder
#                  ($YUZORINE_DATA_DIR) must read 山田 (ENCODING as iconv
#                  names it, default UTF-8)
#   --screenshots  save PNGs of the screen with the pre-edit shown
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is not installed).
set -uo pipefail

readonly ROMAJI=yamada READING=やまだ EXPECTED=山田
readonly BUDGET=55 # seconds for the whole run, every wait included

program="" plugins="" widget=txtName_0 result="" shots=""
program_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2; shift 2 ;;
    --plugins) plugins=$2; shift 2 ;;
    --widget) widget=$2; shift 2 ;;
    --result) result=$2; shift 2 ;;
    --screenshots) shots=$2; shift 2 ;;
    --) shift; program_args=("$@"); break ;;
    *) echo "ime_input_test.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "ime_input_test.sh: no program at '$program'" >&2; exit 2; }
[ -f "$plugins/generic/libykwidgetprobe.so" ] ||
  { echo "ime_input_test.sh: no widget probe in '$plugins/generic'" >&2; exit 2; }

skip() {
  echo "SKIPPED: $*"
  echo "0 passed, 0 failed, 1 skipped"
  exit 77
}

# --- what must be installed (scripts/packages lists it) --------------------
for tool in Xvfb dbus-daemon fcitx5 fcitx5-remote xdotool unshare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -f /usr/share/fcitx5/addon/anthy.conf ] || skip "fcitx5-anthy is not installed"
qt_im=$(find /usr/lib /usr/local/lib -path '*/qt6/plugins/platforminputcontexts/*fcitx5*' 2>/dev/null | head -n1)
[ -n "$qt_im" ] || skip "the Qt 6 front-end of fcitx5 (fcitx5-frontend-qt6) is not installed"

start=$SECONDS
tmp=$(mktemp -d /tmp/yk-ime.XXXXXX)
xvfb_pid="" bus_pid="" fcitx_pid="" program_pid=""
# Ends one process started here, by its id: SIGTERM, then SIGKILL if it is
# still there after 5 s.
end_process() {
  local pid=$1
  kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  wait "$pid" 2>/dev/null
}
stop() {
  local pid
  for pid in "$program_pid" "$fcitx_pid" "$bus_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || end_process "$pid"
  done
  program_pid="" fcitx_pid="" bus_pid="" xvfb_pid=""
}
cleanup() {
  stop
  if [ "${YK_IME_KEEP:-0}" = 1 ]; then echo "kept: $tmp"; else rm -rf "$tmp"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Anthy finds the account's home through getpwuid, whatever $HOME says, and
# keeps its learning there; fcitx5 alone sees an empty folder mounted over it.
# That also keeps the conversion free of anything learnt before.
account_home=$(getent passwd "$(id -u)" | cut -d: -f6)
mkdir -p "$tmp/anthy-home"
private_mount=() anthy_home=""
if [ -d "$account_home" ]; then
  for candidate in "unshare --mount" "unshare --user --map-current-user --mount"; do
    # shellcheck disable=SC2086 # the candidate is split into its words
    if unshare_ok=$($candidate mount --bind "$tmp/anthy-home" "$account_home" 2>&1); then
      read -r -a private_mount <<<"$candidate"
      break
    fi
  done
  [ ${#private_mount[@]} -gt 0 ] ||
    skip "no private mount namespace (${unshare_ok:-}): Anthy would learn into $account_home/.anthy"
  anthy_home=$tmp/anthy-home
fi

show_logs() {
  local f
  for f in probe.log program.log fcitx5.log xvfb.log bus.log; do
    [ -s "$tmp/$f" ] || continue
    echo "--- $f (end)"
    tail -n 25 "$tmp/$f"
  done
}
# Set while the name is typed: a lost focus or a pre-edit taken away explains
# any later symptom best, so it is told instead.
explain=""
fail() {
  if [ -n "$explain" ]; then
    local check=$explain
    explain=""
    "$check"
  fi
  echo "FAILED: $*"
  show_logs
  echo "0 passed, 1 failed"
  exit 1
}

# Polls a condition every 0.1 s until it holds, for at most $1 seconds and
# never past the run's budget. Status 1: time is up; 2: the program ended.
poll() {
  local until=$((SECONDS + $1))
  shift
  [ "$until" -le $((start + BUDGET)) ] || until=$((start + BUDGET))
  while ! "$@"; do
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then return 2; fi
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}
wait_for() {
  local seconds=$1 what=$2
  shift 2
  poll "$seconds" "$@"
  case $? in
    0) ;;
    2) fail "$what: the program ended" ;;
    *) fail "$what: not within $seconds s" ;;
  esac
}

# --- the private desktop ---------------------------------------------------
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/share" \
       XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
         "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$tmp/data"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XMODIFIERS GTK_IM_MODULE QT_IM_MODULES SESSION_MANAGER

# The X server picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$tmp/display" ]; }
wait_for 10 "the X server did not start" display_known
DISPLAY=":$(head -n1 "$tmp/display")"
export DISPLAY

cat >"$tmp/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$tmp/bus.conf" --nofork --print-address=3 \
  3>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
bus_pid=$!
bus_known() { [ -s "$tmp/bus-address" ]; }
wait_for 5 "the session bus did not start" bus_known
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# English keyboard first, Anthy second; Ctrl+Space switches between them.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
PROFILE
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Hotkey/TriggerKeys]
0=Control+space
CONFIG
# Only the addons a Qt program and Anthy need, so nothing else starts.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
"${private_mount[@]}" sh -c '[ -z "$1" ] || mount --bind "$1" "$2" || exit 1; shift 2; exec "$@"' \
  sh "$anthy_home" "$account_home" \
  fcitx5 -D --disable=all --enable=dbus,dbusfrontend,xcb,keyboard,anthy,classicui \
  >"$tmp/fcitx5.log" 2>&1 &
fcitx_pid=$!
fcitx_answers() { [ -n "$(fcitx5-remote 2>/dev/null)" ]; }
wait_for 10 "fcitx5 did not come up on the session bus" fcitx_answers

# --- the program -----------------------------------------------------------
# The program last ended a moment ago (SYSSPX/LFR, a day number counted from
# 1899-12-30), so the start offers no daily or monthly backup whose question
# would cover the window.
mkdir -p "$XDG_CONFIG_HOME/Yuzorine"
printf '[SYSSPX]\nLFR=%s\n' "$(awk -v s="$(date +%s)" -v o="$(date +%z)" 'BEGIN {
  sign = substr(o, 1, 1) == "-" ? -1 : 1
  off = sign * (substr(o, 2, 2) * 3600 + substr(o, 4, 2) * 60)
  printf "%.6f", (s + off) / 86400 + 25569 }')" >"$XDG_CONFIG_HOME/Yuzorine/Yuzorine.ini"
probe="$tmp/probe.log"
: >"$probe"
QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx \
QT_PLUGIN_PATH="$plugins${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}" \
QT_QPA_GENERIC_PLUGINS=ykwidgetprobe YK_WIDGET_PROBE_NAME="$widget" YK_WIDGET_PROBE_LOG="$probe" \
YUZORINE_DATA_DIR="$tmp/data" \
  "$program" "${program_args[@]}" >"$tmp/program.log" 2>&1 &
program_pid=$!

has_line() { grep -qxF -- "$1" "$probe"; }
last_preedit() { grep -E '^preedit( |$)' "$probe" | tail -n1 | sed -E 's/^preedit ?//'; }
preedit_is() { [ "$(last_preedit)" = "$1" ]; }
is_ready() { grep -q '^ready ' "$probe"; }
fcitx_state_is() { [ "$(fcitx5-remote 2>/dev/null)" = "$1" ]; }
anthy_active() { fcitx_state_is 2 && [ "$(fcitx5-remote -n 2>/dev/null)" = anthy ]; }
screenshot() {
  [ -n "$shots" ] || return 0
  if command -v xwd >/dev/null && command -v convert >/dev/null; then
    mkdir -p "$shots"
    xwd -root -silent | convert xwd:- "$shots/$1.png" && echo "screenshot: $shots/$1.png"
  else
    echo "no screenshot: xwd (x11-apps) or convert (imagemagick) is missing"
  fi
}

wait_for 20 "no visible widget named $widget" is_ready
read -r _ x y window < <(grep '^ready ' "$probe" | tail -n1)

# A window manager would focus the window on the click; there is none here,
# so the window is given the focus first if the click alone does not.
# (No --sync on the move: xdotool would wait for a motion that never comes
# when the pointer is there already.)
xdotool mousemove "$x" "$y" click 1
got_focus() { grep -q '^focus-in' "$probe"; }
if ! poll 2 got_focus; then
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool mousemove "$x" "$y" click 1
fi
wait_for 5 "$widget did not take the focus on a click" got_focus

# The box's input context exists in fcitx5 once it reports a focused
# context; a Ctrl+Space sent before that would reach the box as a plain key.
wait_for 5 "fcitx5 has no input context for the focused box (is QT_IM_MODULE=fcitx honoured?)" \
  fcitx_state_is 1
xdotool key ctrl+space
wait_for 5 "Ctrl+Space did not switch fcitx5 to Anthy" anthy_active

# From the click to the commit the pre-edit stays where it is typed: the box
# keeps the focus, and nothing commits the pre-edit early or takes it away.
check_kept() {
  local typing
  typing=$(sed -n "/^focus-in/,/^commit $EXPECTED\$/p" "$probe")
  if grep -q '^focus-out' <<<"$typing"; then
    fail "$widget lost the focus while the name was typed"
  fi
  if grep -v -x "commit $EXPECTED" <<<"$typing" | grep -q '^commit '; then
    fail "the pre-edit was committed early: $(grep -m1 '^commit ' <<<"$typing")"
  fi
  if grep -qx 'preedit' <<<"$typing"; then
    fail "the pre-edit was taken away before it was committed"
  fi
}
explain=check_kept

xdotool type --delay 40 "$ROMAJI"
poll 5 preedit_is "$READING" || fail "the pre-edit reads '$(last_preedit)', not $READING"
screenshot preedit

xdotool key space
# A fresh Anthy (no learning) offers 山田 first for やまだ.
conversion_done() { ! preedit_is "$READING"; }
wait_for 5 "Space did not convert $READING" conversion_done
poll 2 preedit_is "$EXPECTED" ||
  fail "Anthy's first candidate for $READING is '$(last_preedit)', not $EXPECTED"
screenshot converted

xdotool key Return
wait_for 5 "no commit of $EXPECTED reached $widget" has_line "commit $EXPECTED"
wait_for 5 "$widget does not hold $EXPECTED" has_line "text $EXPECTED"
explain=""
check_kept

# The program ends as on a logout and keeps what was typed.
kill -TERM "$program_pid"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
poll 15 ended || fail "the program did not end within 15 s of SIGTERM"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"

if [ -n "$result" ]; then
  IFS=: read -r file line encoding <<<"$result"
  [ -f "$tmp/data/$file" ] || fail "the program wrote no $file"
  got=$(sed -n "${line}p" "$tmp/data/$file" | iconv -f "${encoding:-UTF-8}" -t UTF-8 | tr -d '\r')
  [ "$got" = "$EXPECTED" ] || fail "line $line of $file reads '$got', not $EXPECTED"
fi

stop
echo "typed $ROMAJI, Space, Return into $widget through fcitx5 and Anthy: $EXPECTED" \
     "($((SECONDS - start)) s)"
echo "1 passed, 0 failed"
