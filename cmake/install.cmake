# cmake --install --prefix DIR: the game runs as DIR/bin/hexwatch, which finds its content at DIR/share/hexwatch and its
# server beside itself. The player's progress stays in the user's own folders.

install(TARGETS hexwatch hexwatch-server RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/hexwatch DESTINATION share PATTERN desktop EXCLUDE)

foreach(size 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/share/hexwatch/resources/desktop/hexwatch_${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME hexwatch.png)
endforeach()

# The entry names the program by its full path, so that it starts from any prefix.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/bin/hexwatch\")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/hexwatch.desktop.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/hexwatch.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/hexwatch.desktop\")")

# The fonts drawn from fonts-noto-cjk come with their licence.
install(FILES README.md DESTINATION share/doc/hexwatch)
install(FILES /usr/share/doc/fonts-noto-cjk/copyright DESTINATION share/doc/hexwatch RENAME fonts-noto-cjk.copyright
        OPTIONAL)
