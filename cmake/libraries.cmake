find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each of these becomes the target PkgConfig::<name>.
foreach(name sdl2 glesv2 bullet openal freetype2 cairo libjpeg libpng libcrypto libenet libcurl
             libmicrohttpd sqlite3 libpq)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
