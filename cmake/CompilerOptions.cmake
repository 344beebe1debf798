# Compiler settings shared by every target of the project.
#
# The motion arithmetic relies on x87 extended precision evaluated strictly in the written
# order: contraction into fused multiply-add and fast-math reassociation are forbidden.

add_compile_options(-ffp-contract=off -fno-fast-math)

if(EMSCRIPTEN)
  # Emscripten ignores C++ exceptions unless asked: the core's errors must be caught.
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic)
  if(VELOMAT_WERROR)
    add_compile_options(-Werror)
  endif()
endif()

if(VELOMAT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false "may be used uninitialized" warnings inside the standard library
    # (std::regex, std::function) once the sanitizers change its inlining.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

if(VELOMAT_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELOMAT_BUILD_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage instrumentation and the sanitizers for all code, so the fuzzers are guided
  # by the code under test; only the fuzzer programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
