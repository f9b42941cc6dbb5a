# `sdl_libraries`: SDL2 with its image, mixer and ttf libraries. The desktop takes Debian's through
# pkg-config; the browser build links the static ones that scripts/web-libs.sh made.
if(TARGET sdl_libraries)
  return()
endif()

add_library(sdl_libraries INTERFACE)
if(EMSCRIPTEN)
  # SDL2_image decodes PNG and JPEG with its bundled stb code, yet its package file still asks for
  # the system's libpng and libjpeg. Empty targets answer that.
  foreach(bundled PNG::PNG JPEG::JPEG)
    if(NOT TARGET ${bundled})
      add_library(${bundled} INTERFACE IMPORTED)
    endif()
  endforeach()
  # FreeType's own package brings the libpng and zlib that it decodes colour emoji with, which
  # CMake's module for it leaves out. SDL2_ttf's package finds it under the module's name.
  find_package(freetype REQUIRED CONFIG)
  if(NOT TARGET Freetype::Freetype)
    add_library(Freetype::Freetype INTERFACE IMPORTED)
    target_link_libraries(Freetype::Freetype INTERFACE freetype)
  endif()
  # HarfBuzz's package links Threads::Threads without looking for it.
  find_package(Threads REQUIRED)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  target_link_libraries(sdl_libraries INTERFACE SDL2_image::SDL2_image-static
                        SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static
                        Freetype::Freetype)
else()
  # SDL_mixer is loaded once the sound starts (src/platform/sdl/mixer_library.hpp), so only its
  # headers are asked for here.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.26 SDL2_image SDL2_ttf)
  pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
  target_link_libraries(sdl_libraries INTERFACE PkgConfig::SDL)
  target_include_directories(sdl_libraries SYSTEM INTERFACE ${SDL_MIXER_INCLUDE_DIRS})
endif()
