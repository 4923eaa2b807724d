# The sounds are synthesised from their recipes as part of the build.
file(GLOB sound_inputs CONFIGURE_DEPENDS assets/sounds/* src/art/sound/*)
ironbout_program(ironbout-sounds tools/sounds LINK art)
add_custom_command(OUTPUT sounds.stamp
    COMMAND ironbout-sounds ${IRONBOUT_SHARE}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS ${sound_inputs}
    COMMENT "Synthesising sounds")
add_custom_target(sounds ALL DEPENDS sounds.stamp)
add_dependencies(ironbout sounds)
add_dependencies(ironbout-gallery sounds)
install(DIRECTORY ${IRONBOUT_SHARE}/sounds DESTINATION share/ironbout)
