#pragma once

namespace lumeth {

// Lets a benchmark time the start of the real program. With LUMETH_FIRST_FRAME_PROBE set in the
// environment, the process prints on standard output, in nanoseconds of the monotonic clock, when
// main began ("main <ns>") and when the first frame of a window had been painted and flushed
// ("firstframe <ns>"), whatever that frame shows, and ends there. Without it, nothing happens.
class FirstFrameProbe {
public:
    FirstFrameProbe() = delete;

    // Called first thing in main, before the application object is made.
    static void arm();
};

} // namespace lumeth
