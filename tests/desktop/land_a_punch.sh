#!/usr/bin/env bash
# land_a_punch.sh GAME DATA-DIR WxH, then the centres of the campaign button, level 1, its play button and the fight
# button as X Y pairs: for a player with a name, clicks from the menu into the first fight, walks in with the arrow key
# and punches with D until a punch lands, and ends the game.
source "$(dirname "$0")/window_steps.sh"
start_game "$1" "$2" "$3"
walk_in_and_punch() {
    xdotool keydown Right sleep 1.5 keyup Right
    for _ in 1 2 3; do xdotool key d sleep 0.4; done
}
repeat_until "Page menupage" true
repeat_until campaignClick xdotool mousemove "$4" "$5" click 1
repeat_until "Clicked on Level :: 1" xdotool mousemove "$6" "$7" click 1
repeat_until "Level num 1 " xdotool mousemove "$8" "$9" click 1
repeat_until Gotoingame xdotool mousemove "${10}" "${11}" click 1
repeat_until "The opponent is hit" walk_in_and_punch
end_game
