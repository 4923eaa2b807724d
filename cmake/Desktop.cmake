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
# The entry names the program where it is installed, which the prefix given to `cmake --install` settles: it is
# written then.
install(CODE "set(desktop_entry_source \"${CMAKE_SOURCE_DIR}/cmake/ironbout.desktop.in\")
    set(desktop_entry \"${CMAKE_BINARY_DIR}/ironbout.desktop\")
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    set(datadir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
    if(NOT IS_ABSOLUTE "${bindir}")
        set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
    endif()
    if(NOT IS_ABSOLUTE "${datadir}")
        set(datadir "${CMAKE_INSTALL_PREFIX}/${datadir}")
    endif()
    # A path with spaces is quoted, as the entry's format asks.
    set(program "${bindir}/ironbout")
    if(program MATCHES " ")
        set(program "\"${program}\"")
    endif()
    configure_file("${desktop_entry_source}" "${desktop_entry}" @ONLY)
    file(INSTALL "${desktop_entry}" DESTINATION "${datadir}/applications")
]])
