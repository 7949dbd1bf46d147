# What the program maps and relocates before its first frame (shipped builds on Linux):
#   - code and data in sections of their own, and the unused ones left out at link time;
#   - only the shared libraries that something uses recorded as needed (the default of some
#     toolchains, not of all);
#   - relative relocations packed (a table a few kB long instead of one entry per pointer), where
#     the linker and C library support it.
# The checked builds (LUMETH_SANITIZE, LUMETH_FUZZ) keep the toolchain's defaults: their coverage and
# sanitizer sections are not to be collected.
include(CheckLinkerFlag)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT LUMETH_SANITIZE AND NOT LUMETH_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--as-needed)
    check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" lumeth_packed_relocations)
    if(lumeth_packed_relocations)
        add_link_options(LINKER:-z,pack-relative-relocs)
    endif()
endif()
