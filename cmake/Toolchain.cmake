set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wdouble-promotion -Werror)
# One seed gives one game on every processor only if no multiply and add are fused.
add_compile_options(-ffp-contract=off)
# An index past the end of a table stops the game instead of reading rubbish.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these falsely inside its own standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(OSTRELA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined")
if(OSTRELA_SANITIZERS)
    add_compile_options(-fsanitize=${OSTRELA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OSTRELA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
