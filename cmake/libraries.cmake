# The libraries, all from the Debian packages in packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image libwebp glesv2 freetype2 harfbuzz libunibreak openal sndfile libcurl libsodium)
pkg_check_modules(server_libraries REQUIRED IMPORTED_TARGET libsodium libmicrohttpd)
# The server speaks HTTP through libmicrohttpd, behind its listener; the tests' stand-ins and clients through this.
pkg_check_modules(test_libraries REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(builder_libraries REQUIRED IMPORTED_TARGET
  yaml-cpp librsvg-2.0 cairo harfbuzz harfbuzz-subset sndfile ogg libsodium)

foreach(package fmt glm spdlog nlohmann_json SQLiteCpp CLI11 GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()

find_library(LITEHTML_LIBRARIES litehtml REQUIRED)
