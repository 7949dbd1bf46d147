#pragma once

#include <thread>

namespace lumeth {

// Loads, on a thread of its own, the libraries that the first screen would otherwise load on the
// main thread while the student waits: the image format plugins (the toolkit loads all of them
// at the first bitmap it reads) and, on Linux, the secret-store library that the remembered
// sign-in is read through. The main thread meanwhile makes the window; loading a library twice
// only finds it loaded. Made right after the application object, gone (joined) before it.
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
