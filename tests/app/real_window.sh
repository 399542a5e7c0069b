#!/usr/bin/env bash
# Plays the shipped game for a few seconds in a real window on a virtual display, with the mouse moved from outside as
# a player's hand would, then asks it to quit. Usage: real_window.sh GAME DATA_FOLDER
set -euo pipefail
game=$1 data=$2

display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data "$data" &
player=$!
window=$(timeout 10 xdotool search --sync --name '^Jandor$' | head -n 1)
echo "window $window"
sleep 3

# Tap to start, then hold and steer one way and the other.
xdotool mousemove --window "$window" 270 700 mousedown 1
sleep 1.5
xdotool mousemove --window "$window" 200 700
sleep 1
xdotool mousemove --window "$window" 330 700
sleep 1
xdotool mouseup 1
sleep 0.5

# The window system's request to quit.
kill -TERM "$player"
wait "$player"
echo "quit cleanly"
