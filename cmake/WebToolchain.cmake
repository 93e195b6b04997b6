# Where the web build finds its libraries: the WebAssembly builds of SDL2, SDL2_image, SDL2_mixer,
# FreeType, Box2D, SQLite, PCRE2 and nlohmann-json that scripts/setup-web keeps in its cache.
if(DEFINED ENV{PATHWELL_WEB_CACHE})
  set(pathwell_web_cache $ENV{PATHWELL_WEB_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(pathwell_web_cache $ENV{XDG_CACHE_HOME}/pathwell-web)
else()
  set(pathwell_web_cache $ENV{HOME}/.cache/pathwell-web)
endif()
set(PATHWELL_WEB_SYSROOT ${pathwell_web_cache}/sysroot CACHE PATH "The WebAssembly libraries built by scripts/setup-web")
if(NOT EXISTS ${PATHWELL_WEB_SYSROOT}/.complete)
  message(FATAL_ERROR "The WebAssembly libraries are missing in ${PATHWELL_WEB_SYSROOT}: run scripts/setup-web")
endif()

# First, so Emscripten's own SDL2 package (which would fetch its port from the network) is not used.
list(PREPEND CMAKE_FIND_ROOT_PATH ${PATHWELL_WEB_SYSROOT})
list(PREPEND CMAKE_PREFIX_PATH ${PATHWELL_WEB_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${PATHWELL_WEB_SYSROOT}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# SDL2_image's package asks for libpng whenever PNG is on, even when, as here, its PNG code is the
# built-in one; the stand-in target satisfies that check and links nothing.
add_library(PNG::PNG INTERFACE IMPORTED)

# The web libraries are static and their packages name the targets `...-static`; the game links
# the names the desktop's shared packages give.
macro(pathwell_use_static_sdl_libraries)
  foreach(library SDL2_image SDL2_mixer)
    if(NOT TARGET ${library}::${library})
      add_library(${library}::${library} ALIAS ${library}::${library}-static)
    endif()
  endforeach()
endmacro()
