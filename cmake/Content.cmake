# Mirrors content/ into the build tree and adds the DejaVu fonts from the system, so a build
# folder is a complete, runnable game. Runs on every build; only changed files are copied.
set(PATHWELL_FONT_SOURCE /usr/share/fonts/truetype/dejavu)
set(PATHWELL_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)

file(MAKE_DIRECTORY ${PATHWELL_CONTENT_DIR}/fonts)
foreach(font ${PATHWELL_FONTS})
  if(NOT EXISTS ${PATHWELL_FONT_SOURCE}/${font})
    message(FATAL_ERROR "Font ${font} is missing: run scripts/setup")
  endif()
  configure_file(${PATHWELL_FONT_SOURCE}/${font} ${PATHWELL_CONTENT_DIR}/fonts/${font} COPYONLY)
endforeach()

add_custom_target(pathwell_content ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${PATHWELL_CONTENT_DIR}
  COMMENT "Copying content"
  VERBATIM)
