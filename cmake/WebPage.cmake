# The page folder of the web build: the program as pathwell.js + pathwell.wasm, and the content
# folder packed once into pathwell.data with its loader pathwell-data.js (so a change of content
# does not relink the program, and a change of code does not repack the content).
set(PATHWELL_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
file(MAKE_DIRECTORY ${PATHWELL_PAGE_DIR})

# The music loop is most of the download: the page carries it at half the sample rate (the synth's
# pads lie well below 11 kHz, so it sounds the same on a phone's speaker) and the mixer converts
# it to the device's rate. Sound effects keep their rate: their attacks need the high end.
set(PATHWELL_WEB_HALF_RATE_AUDIO audio/music_calm.wav)

function(pathwell_web_executable target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PATHWELL_PAGE_DIR})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    -lidbfs.js)

  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set(data ${PATHWELL_PAGE_DIR}/pathwell.data)
  set(loader ${PATHWELL_PAGE_DIR}/pathwell-data.js)
  set(staged ${CMAKE_BINARY_DIR}/page-content)
  set(resample_commands)
  foreach(clip ${PATHWELL_WEB_HALF_RATE_AUDIO})
    list(APPEND resample_commands COMMAND sox ${CMAKE_SOURCE_DIR}/content/${clip} -r 22050 ${staged}/${clip})
  endforeach()
  add_custom_command(OUTPUT ${data} ${loader}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${staged}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${staged}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PATHWELL_CONTENT_DIR}/fonts ${staged}/fonts
    ${resample_commands}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${data}
            --preload ${staged}@/content --js-output=${loader} --no-node
    DEPENDS ${content_files}
    COMMENT "Packing the content for the web page"
    VERBATIM)
  add_custom_target(${target}_data ALL DEPENDS ${data} ${loader})
endfunction()
