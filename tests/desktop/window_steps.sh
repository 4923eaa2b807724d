# Sourced by the scripts that play the real window: start_game GAME DATA-DIR WxH starts the game in the background,
# on a display of that size with no window manager, with its log at debug level in DATA-DIR/window.log; it returns
# once the window shows, and has the focus.
set -euo pipefail

start_game() {
    data=$2
    log=$data/window.log
    IRONBOUT_LOG=debug SDL_AUDIODRIVER=dummy timeout 300 "$1" --data-dir "$data" --size "$3" 2> "$log" &
    game=$!
    trap 'status=$?; [ $status = 0 ] || { kill $game 2>/dev/null || true; tail -n 40 "$log"; }' EXIT
    # Focus waits for a mapped window: with no window manager, waiting on an unmapped one would never end.
    until window=$(xdotool search --onlyvisible --name Ironbout | head -n 1) && [ -n "$window" ]; do
        kill -0 $game
        sleep 0.5
    done
    xdotool windowfocus "$window"
}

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

# Ends the game as closing its window does.
end_game() {
    kill $game
    wait $game
}
