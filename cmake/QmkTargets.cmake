# Compiler settings shared by every target of the project.
add_library(qmk_options INTERFACE)
target_compile_options(qmk_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
target_compile_definitions(qmk_options INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)
if(QMK_WARNINGS_AS_ERRORS)
  target_compile_options(qmk_options INTERFACE -Werror)
endif()
if(QMK_SANITIZE)
  target_compile_options(qmk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(qmk_options INTERFACE -fsanitize=address,undefined)
endif()
if(QMK_LIBFUZZER)
  # Coverage for libFuzzer in every library the fuzz targets reach, not only in the targets.
  target_compile_options(qmk_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(QMK_TSAN)
  target_compile_options(qmk_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(qmk_options INTERFACE -fsanitize=thread)
endif()

# qmk_library(<name> <folder> [LINK libs...])
# A static library made of every source file under <folder>.
function(qmk_library name folder)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
  if(NOT sources MATCHES "\\.cpp")
    # A library that has no sources yet only passes on its links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE qmk_options ${ARG_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC qmk_options ${ARG_LINK})
endfunction()

# qmk_qpdf_sources(<files>...)
# The sources that include qpdf's headers are C++17: clang (14) rejects those headers in C++20,
# where JSON.hh destroys a std::vector of its own, still incomplete class.
function(qmk_qpdf_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -std=c++17)
endfunction()
