# How layers and programs become targets. A target is every source file under its folder.

set(RAILHEAD_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
set(RAILHEAD_MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(railhead_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    target_sources(${target} PRIVATE ${sources})
endfunction()

# railhead_library(TARGET FOLDER PUBLIC layers... PRIVATE libraries...)
function(railhead_library target folder)
    add_library(${target} STATIC)
    railhead_sources(${target} ${folder})
    get_filename_component(includeRoot ${PROJECT_SOURCE_DIR}/${folder} DIRECTORY)
    target_include_directories(${target} PUBLIC ${includeRoot})
    target_link_libraries(${target} ${ARGN})
    target_precompile_headers(${target} PRIVATE ${RAILHEAD_COMMON_HEADERS})
    if(NOT target MATCHES "base|protocol|services")
        target_precompile_headers(${target} PRIVATE ${RAILHEAD_MATH_HEADERS})
    endif()
endfunction()

# railhead_layer(NAME PUBLIC layers... PRIVATE libraries...)
function(railhead_layer name)
    railhead_library(railhead_${name} src/${name} ${ARGN})
endfunction()

add_custom_target(programs)

# railhead_program(NAME FOLDER libraries...)
function(railhead_program name folder)
    add_executable(${name})
    railhead_sources(${name} ${folder})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    add_dependencies(${name} assets)
    add_dependencies(programs ${name})
endfunction()
