# How layers and programs become targets. A target is every source file under its folder.

set(RAILHEAD_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
set(RAILHEAD_MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(railhead_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# railhead_layer(NAME PUBLIC layers... PRIVATE libraries...)
function(railhead_layer name)
    set(target railhead_${name})
    add_library(${target} STATIC)
    railhead_sources(${target} src/${name})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} ${ARGN})
    target_precompile_headers(${target} PRIVATE ${RAILHEAD_COMMON_HEADERS})
    if(NOT name MATCHES "base|protocol|services")
        target_precompile_headers(${target} PRIVATE ${RAILHEAD_MATH_HEADERS})
    endif()
endfunction()

# railhead_program(NAME FOLDER libraries...)
function(railhead_program name folder)
    add_executable(${name})
    railhead_sources(${name} ${folder})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    add_dependencies(${name} assets)
endfunction()
