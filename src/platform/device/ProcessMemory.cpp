/*
 * Returns freed heap pages through glibc's malloc_trim; without glibc, does nothing.
 */
#include "platform/device/ProcessMemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumeth {

void ProcessMemory::releaseFreed() {
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}

} // namespace lumeth
