install(TARGETS feasto)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/feasto)
install(FILES packaging/feasto.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program in full, as a prefix need not be on the path; `--prefix` is known only when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/feasto\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/feasto.desktop.in\" \"${PROJECT_BINARY_DIR}/feasto.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/feasto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
