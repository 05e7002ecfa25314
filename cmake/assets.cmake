# Fills <build>/assets: the files under assets/ as they are, and what each generator in tools/art makes.

# Debian's NumPy belongs to the system's Python, whichever one comes first on the PATH.
find_program(RAILHEAD_PYTHON python3 HINTS /usr/bin REQUIRED)

set(output ${CMAKE_BINARY_DIR}/assets)
set(art ${PROJECT_SOURCE_DIR}/tools/art)
set(products)

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(file ${files})
    add_custom_command(OUTPUT ${output}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${output}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file}
        COMMENT "Copying ${file}")
    list(APPEND products ${output}/${file})
endforeach()

# A generator is a Python package that is run with the output folder; tools/art/run_generator.py
# records which files it read, so that it runs again only when one of them changes.
file(GLOB generators CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*/__main__.py)
foreach(generator ${generators})
    get_filename_component(name ${generator} DIRECTORY)
    set(stamp ${CMAKE_BINARY_DIR}/art/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${RAILHEAD_PYTHON} -B ${art}/run_generator.py ${name} ${output} ${stamp}
        DEPFILE ${stamp}.d
        COMMENT "Making ${name}")
    list(APPEND products ${stamp})
endforeach()

add_custom_target(assets ALL DEPENDS ${products})
