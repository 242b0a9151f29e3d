install(TARGETS feasto)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/feasto)

# The entry names program and icon in full, so it works from any prefix; `--prefix` is known only when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/feasto\" ABSOLUTE)
    get_filename_component(content \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/feasto/content\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/feasto.desktop.in\" \"${PROJECT_BINARY_DIR}/feasto.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/feasto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
