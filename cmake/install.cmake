# The installed programs find their data at ../share/tarnwick, so the tree can be moved as a whole.
install(TARGETS tarnwick tarnwick-server DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/tarnwick)
install(FILES packaging/tarnwick.desktop DESTINATION share/applications)
install(FILES packaging/tarnwick.svg DESTINATION share/icons/hicolor/scalable/apps)
