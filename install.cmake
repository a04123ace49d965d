# `cmake --install` puts the programs with their icon folder into a folder of
# their own (each finds PAICON and its companions beside its real path), links
# the two commands into bin, and registers the desktop entry, the icon and the
# schedule file type with the desktop.
include(GNUInstallDirs)

set(dz_program_dir ${CMAKE_INSTALL_LIBDIR}/duzarodivaz)
install(TARGETS duzarodivaz duzarodivaz-sound duzarodivaz-tool duzarodivaz-render duzarodivaz-calendar
        RUNTIME DESTINATION ${dz_program_dir})
install(DIRECTORY resources/PAICON DESTINATION ${dz_program_dir})

foreach(program duzarodivaz duzarodivaz-tool)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH target \"\${bin}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dz_program_dir}/${program}\")
    message(STATUS \"Linking: \${bin}/${program} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${bin}/${program}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/${program}\")")
endforeach()

install(FILES resources/desktop/duzarodivaz.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/duzarodivaz-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME duzarodivaz.xml)
install(FILES resources/desktop/duzarodivaz.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
