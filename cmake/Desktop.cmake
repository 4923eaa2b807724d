# The desktop's menus know the game by its entry and its emblem, painted from assets/icons as part of the build.
include(GNUInstallDirs)
set(emblem ${CMAKE_BINARY_DIR}/share/icons/hicolor/192x192/apps/ironbout.png)
ironbout_program(ironbout-icon tools/icon LINK art)
add_custom_command(OUTPUT ${emblem}
    COMMAND ironbout-icon ${emblem}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/game.txt
    COMMENT "Painting the emblem")
add_custom_target(emblem ALL DEPENDS ${emblem})
install(FILES ${emblem} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/192x192/apps)
configure_file(cmake/ironbout.desktop.in ironbout.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/ironbout.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
