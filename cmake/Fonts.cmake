# The fonts come from system packages and travel with the game, in share/ironbout/fonts.
foreach(font Play-Regular Play-Bold NotoSans-Regular NotoSans-Bold)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES play noto REQUIRED)
    file(COPY ${FONT_${font}} DESTINATION ${IRONBOUT_SHARE}/fonts)
    install(FILES ${FONT_${font}} DESTINATION share/ironbout/fonts)
endforeach()
