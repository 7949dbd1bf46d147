#pragma once

#include <thread>

namespace lumeth {

// Loads, on a thread of its own, the library that the first screen would otherwise load on the
// main thread while the student waits: on Linux, the secret-store library that the remembered
// sign-in is read through. The main thread meanwhile makes the window; loading a library twice
// only finds it loaded. Made right after the application object, gone (joined) before it.
// No image format plugin is loaded here: the packaged bitmaps are PNG, which needs none, and a
// picture's own decoder is loaded when the first picture of its format arrives.
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();

    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace lumeth
