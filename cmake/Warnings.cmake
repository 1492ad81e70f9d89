# The warning set of every project target: libraries, programs, tests,
# benchmarks and fuzzers link orrivane_warnings.  Headers of Qt, GoogleTest,
# CLI11 and nlohmann-json come in through imported targets or the system
# include folders, so the compiler treats them as system headers and their
# own warnings do not count.
#   ORRIVANE_WERROR=ON  turns every warning into an error (scripts/test, CI);
#   OFF by default, so that a user's build with a newer compiler never fails
#   on a warning that compiler has newly learnt.
option(ORRIVANE_WERROR "Treat compiler warnings as errors" OFF)

add_library(orrivane_warnings INTERFACE)
target_compile_options(orrivane_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Wdouble-promotion)
if(ORRIVANE_WERROR)
  target_compile_options(orrivane_warnings INTERFACE -Werror)
endif()
# GCC 12 reports std::string copies inlined at -O2 as overlapping memcpy
# (GCC bug 105329, a false positive inside libstdc++), and, when they are
# inlined across translation units at link time, as overflowing a short
# string's buffer (the same false positive under -Wstringop-overflow).
# Link-time optimisation compiles again at the link, with the link's options.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orrivane_warnings INTERFACE -Wno-restrict)
  target_link_options(orrivane_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()

# orrivane_link_warnings(dir): links orrivane_warnings into every library and
# program defined in dir and the folders below it.  Called once at the end of
# the top-level CMakeLists.txt, so that no target, old or new, builds
# without the warning set.
function(orrivane_link_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE orrivane_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    orrivane_link_warnings(${subdir})
  endforeach()
endfunction()
