#!/usr/bin/env bash
# type_a_name.sh GAME DATA-DIR WxH NEXT-X NEXT-Y FIELD-X FIELD-Y: starts the game, clicks through to the name field,
# types a name, and ends the game.
source "$(dirname "$0")/window_steps.sh"
start_game "$1" "$2" "$3"
repeat_until openPage true
repeat_until nextBtnClick xdotool mousemove "$4" "$5" click 1
# More than once, since a busy machine may still be sliding the page in. Each time the field is emptied first: in a
# slow frame the next click may place the caret before the letters that came ahead of it are in.
for _ in 1 2 3; do xdotool mousemove "$6" "$7" click 1 sleep 0.6 key End key --repeat 30 BackSpace type Rivet; done
repeat_until Rivet xdotool key Return
end_game
