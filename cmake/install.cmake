# The game looks for its assets in ../share/launchworks from its own folder, so an installed copy can be moved.
install(TARGETS launchworks RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/launchworks)
install(FILES assets/sprites/branding/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME launchworks.svg)

# The desktop entry is written while installing, because only then is the prefix known.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/launchworks.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/launchworks.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/launchworks.desktop DESTINATION share/applications)
