# The browser build (emcmake cmake ... -DZN_WEB_PREFIX=DIR): the same sources, linked against the
# libraries scripts/web-deps builds from Debian's sources into DIR. Included before the libraries
# are looked for; zn_web_program() then turns the game into the page's .js, .wasm and .data.

set(ZN_WEB_PREFIX "$ENV{ZN_WEB_PREFIX}" CACHE PATH "Prefix holding the libraries built for the browser")
if(NOT ZN_WEB_PREFIX OR NOT EXISTS "${ZN_WEB_PREFIX}/lib")
  message(FATAL_ERROR "ZN_WEB_PREFIX must name the prefix scripts/web-deps built (got '${ZN_WEB_PREFIX}')")
endif()

# The SDL2 add-on libraries install no pkg-config files when built with CMake: describe them here.
set(ZN_WEB_PC ${CMAKE_BINARY_DIR}/pkgconfig)
foreach(entry "SDL2_image|-lSDL2_image -lpng16 -lz" "SDL2_ttf|-lSDL2_ttf -lfreetype -lharfbuzz -lpng16 -lz"
             "SDL2_mixer|-lSDL2_mixer")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 libs)
  if(NOT EXISTS "${ZN_WEB_PREFIX}/lib/pkgconfig/${name}.pc")
    file(WRITE ${ZN_WEB_PC}/${name}.pc "prefix=${ZN_WEB_PREFIX}\nName: ${name}\nDescription: ${name}\nVersion: 2\n"
               "Requires: sdl2\nLibs: -L\${prefix}/lib ${libs}\nCflags: -I\${prefix}/include/SDL2\n")
  endif()
endforeach()

# pkg-config, find_package and find_library look in the prefix only (never at the desktop's libraries).
set(ENV{PKG_CONFIG_LIBDIR} "${ZN_WEB_PREFIX}/lib/pkgconfig:${ZN_WEB_PREFIX}/share/pkgconfig:${ZN_WEB_PC}")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${ZN_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${ZN_WEB_PREFIX}")
set(OPENSSL_ROOT_DIR "${ZN_WEB_PREFIX}")
set(OPENSSL_USE_STATIC_LIBS ON)

# No curl (requests go through the page's fetch) and no threads in the browser.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

set(ZN_TESTS OFF CACHE BOOL "Build the tests" FORCE)

# The game throws and catches (template errors, plug-in calls): keep exceptions on everywhere.
# Emscripten's standard library names the coroutine library experimental (engine/core/Coroutine.h).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(ZN_WEB_COMPILE_OPTIONS -Wno-deprecated-experimental-coroutine)

find_program(ZN_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's Python, which has Debian's fontTools (python3-fonttools).
find_program(ZN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZN_PYTHON)
  find_program(ZN_PYTHON NAMES python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()

function(zn_web_program target)
  # The game runs on one thread: a library's pkg-config file may still ask for threads (HarfBuzz's
  # does), which would turn the whole program into a threaded one.
  foreach(lib PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::PNG PkgConfig::ICU)
    foreach(prop INTERFACE_LINK_OPTIONS INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${lib} ${prop})
      if(values)
        list(REMOVE_ITEM values -pthread -lpthread)
        set_target_properties(${lib} PROPERTIES ${prop} "${values}")
      endif()
    endforeach()
  endforeach()
  set(site ${CMAKE_BINARY_DIR}/site)
  set(stage ${CMAKE_BINARY_DIR}/stage)
  set(src ${CMAKE_SOURCE_DIR})

  # The sounds are synthesised by the desktop tool, built here with the host's compiler.
  set(soundgen ${CMAKE_BINARY_DIR}/host/zn_soundgen)
  set(sounds ${stage}/generated/Audio/bg.wav)
  add_custom_command(OUTPUT ${soundgen}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
                     COMMAND ${ZN_HOST_CXX} -std=c++20 -O2 ${src}/tools/soundgen/soundgen.cpp -o ${soundgen}
                     DEPENDS ${src}/tools/soundgen/soundgen.cpp
                     COMMENT "Building the sound generator for this machine")
  add_custom_command(OUTPUT ${sounds}
                     COMMAND ${soundgen} ${stage}/generated/Audio
                     DEPENDS ${soundgen}
                     COMMENT "Synthesising sounds")

  # Faces cut down to the characters of every text and template (first download: Latin and emoji).
  file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${src}/resources/*)
  file(GLOB_RECURSE source_files CONFIGURE_DEPENDS ${src}/game/*.cpp ${src}/engine/*.cpp)
  set(fonts_stamp ${CMAKE_BINARY_DIR}/fonts.stamp)
  add_custom_command(OUTPUT ${fonts_stamp}
                     COMMAND ${ZN_PYTHON} ${src}/web/subset-fonts.py --resources ${src}/resources
                             --sources ${src}/game ${src}/engine --base ${stage}/fonts --extra ${site}/fonts
                     COMMAND ${CMAKE_COMMAND} -E touch ${fonts_stamp}
                     DEPENDS ${src}/web/subset-fonts.py ${resource_files} ${source_files}
                     COMMENT "Cutting the fonts down to the game's characters")

  set(stage_stamp ${CMAKE_BINARY_DIR}/stage.stamp)
  add_custom_command(OUTPUT ${stage_stamp}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}/resources
                     COMMAND ${CMAKE_COMMAND} -E copy_directory ${src}/resources ${stage}/resources
                     COMMAND ${CMAKE_COMMAND} -E touch ${stage_stamp}
                     DEPENDS ${resource_files}
                     COMMENT "Staging the game's data")
  add_custom_target(zn_web_data DEPENDS ${sounds} ${fonts_stamp} ${stage_stamp})
  add_dependencies(${target} zn_web_data)

  set(glue ${src}/web/zephyr-nook-glue.js)
  file(WRITE ${CMAKE_BINARY_DIR}/sdl-js-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=5242880
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
    # What SDL's browser audio calls from its JavaScript (the toolchain's own SDL would ask for them).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-js-functions.json
    -lidbfs.js
    "SHELL:--pre-js ${glue}"
    "SHELL:--preload-file ${stage}/resources@/resources"
    "SHELL:--preload-file ${stage}/generated@/generated"
    "SHELL:--preload-file ${stage}/fonts@/fonts")
  # The page is copied after the link: a change to it relinks too.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${glue} ${stage_stamp} ${fonts_stamp} ${sounds}
               ${src}/web/index.html ${src}/web/manifest.webmanifest)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})

  # The page itself (emcc does not write it).
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy ${src}/web/index.html ${site}/index.html
                     COMMAND ${CMAKE_COMMAND} -E copy ${src}/web/manifest.webmanifest ${site}/manifest.webmanifest
                     # Compressed twins for servers that send them (web/serve.py does).
                     COMMAND gzip -9 -k -f ${site}/zephyr-nook.js ${site}/zephyr-nook.wasm ${site}/zephyr-nook.data
                             ${site}/fonts/cn-Regular.otf ${site}/fonts/cn-Bold.otf ${site}/fonts/ja-Regular.otf
                             ${site}/fonts/ja-Bold.otf)
endfunction()
