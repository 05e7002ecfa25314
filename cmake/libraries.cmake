# Third-party libraries, grouped by the job they do. Their packages are listed in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Device REQUIRED IMPORTED_TARGET sdl2 libsecret-1)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET glesv2 stb)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak libutf8proc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(Realtime REQUIRED IMPORTED_TARGET libenet libsodium)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET libevent libevent_openssl libevent_pthreads openssl libcurl)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 libsodium libutf8proc)
pkg_check_modules(Patterns REQUIRED IMPORTED_TARGET re2)

# For libraries that ship neither a CMake package nor a pkg-config file.
function(railhead_find_libraries target)
    add_library(${target} INTERFACE)
    foreach(name ${ARGN})
        find_library(${name}_LIBRARY ${name} REQUIRED)
        target_link_libraries(${target} INTERFACE ${${name}_LIBRARY})
    endforeach()
endfunction()

railhead_find_libraries(Recast Recast Detour DetourTileCache)
railhead_find_libraries(TinyGltf tinygltf)

add_library(MessagePack INTERFACE)
target_compile_definitions(MessagePack INTERFACE MSGPACK_NO_BOOST)
