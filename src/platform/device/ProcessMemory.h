#pragma once

namespace lumeth {

// The process's own memory, where the platform lets it be looked after.
class ProcessMemory {
public:
    ProcessMemory() = delete;

    // Hands back to the system the pages that the C library keeps of memory freed so far, in every
    // thread's heap. The start frees much that it used once (decoding, laying out, registering
    // fonts) in between what stays, and the library keeps those pages for later use otherwise.
    static void releaseFreed();
};

} // namespace lumeth
