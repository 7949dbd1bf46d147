# Checked builds, each configured in a build folder of its own (scripts/test --sanitize, scripts/fuzz).
#   LUMETH_SANITIZE  every library, tool and test with AddressSanitizer and UndefinedBehaviorSanitizer
#   LUMETH_FUZZ      the libFuzzer targets of tests/fuzz; clang only, and implies the sanitizers
# What a report does (halt, leak suppressions) is set at run time by scripts/sanitizer-env.
option(LUMETH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LUMETH_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(LUMETH_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LUMETH_FUZZ needs clang for libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(LUMETH_SANITIZE OR LUMETH_FUZZ)
    # float-cast-overflow (a number from an answer too large for the integer it becomes) is part of
    # clang's "undefined" but not of g++'s, so it is named.
    set(lumeth_sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${lumeth_sanitizers} -fno-omit-frame-pointer -g)
    add_link_options(${lumeth_sanitizers})
endif()

if(LUMETH_FUZZ)
    # Coverage feedback from all of our code; only the fuzz targets link libFuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
