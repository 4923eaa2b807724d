#!/usr/bin/env bash
# installed_game.sh BUILD-DIR PREFIX DATA-DIR: installs the build into the prefix, checks the desktop entry and the icon
# where the desktop's menus look for them, and starts the installed game until its first page opens.
source "$(dirname "$0")/window_steps.sh"
cmake --install "$1" --prefix "$2" >/dev/null
entry=$2/share/applications/ironbout.desktop
desktop-file-validate "$entry"
grep -qxF "Exec=$2/bin/ironbout" "$entry"
grep -qxF "Icon=ironbout" "$entry"
[ -s "$2/share/icons/hicolor/192x192/apps/ironbout.png" ]
# Players get the game and its server, not the tools that build and test it.
[ "$(ls "$2/bin")" = "$(printf 'ironbout\nironbout-server')" ]
start_game "$2/bin/ironbout" "$3" 640x360
repeat_until openPage true
end_game
