#!/usr/bin/env bash
# type_a_name.sh GAME DATA-DIR WxH NEXT-X NEXT-Y FIELD-X FIELD-Y, on a display of that size with no window manager:
# starts the game, clicks through to the name field, types a name, and ends the game as closing its window does.
set -euo pipefail
data=$2
log=$data/window.log
IRONBOUT_LOG=debug SDL_AUDIODRIVER=dummy timeout 300 "$1" --data-dir "$data" --size "$3" 2> "$log" &
game=$!
trap 'status=$?; [ $status = 0 ] || { kill $game 2>/dev/null || true; tail -n 40 "$log"; }' EXIT

# repeat_until TEXT COMMAND...: runs the command until the game has logged or stored that text. Each try gets a few
# seconds to show, so that on a slow machine no click lands on the page that the one before it opened.
repeat_until() {
    until grep -qrs "$1" "$data"; do
        "${@:2}"
        for _ in $(seq 10); do
            kill -0 $game
            grep -qrs "$1" "$data" && return
            sleep 0.5
        done
    done
}

repeat_until openPage true
# Focus waits for a mapped window: with no window manager, waiting on an unmapped one would never end.
until window=$(xdotool search --onlyvisible --name Ironbout | head -n 1) && [ -n "$window" ]; do
    kill -0 $game
    sleep 0.5
done
xdotool windowfocus "$window"
repeat_until nextBtnClick xdotool mousemove "$4" "$5" click 1
# More than once, since a busy machine may still be sliding the page in. Each time the field is emptied first: in a
# slow frame the next click may place the caret before the letters that came ahead of it are in.
for _ in 1 2 3; do xdotool mousemove "$6" "$7" click 1 sleep 0.6 key End key --repeat 30 BackSpace type Rivet; done
repeat_until Rivet xdotool key Return
kill $game
wait $game
