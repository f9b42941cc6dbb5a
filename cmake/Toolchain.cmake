# The language level, warnings and sanitizers that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Designated initialisers leave fields at their defaults on purpose. g++ 12 reports overlapping
# copies inside std::string that cannot happen (-Wrestrict).
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()

# Emscripten leaves exceptions out unless asked; the game catches them as on the desktop. Its -Oz
# also forbids inlining, even of a vector's size() into a loop, which leaves the code both slower
# and larger: inlining is asked for again, and the files built for speed get it too.
if(EMSCRIPTEN)
  add_compile_options(-fexceptions -finline-functions)
  add_link_options(-fexceptions)
endif()

option(QUILLOP_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUILLOP_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      -Wno-maybe-uninitialized)
  add_link_options(${sanitizers})
endif()

# Sets `variable` to every .cpp file under the given folders of the current directory.
function(sources_under variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
