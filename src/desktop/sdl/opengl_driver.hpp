// The OpenGL driver, loaded on a thread of its own while SDL connects to the display. Loading it
// is the longest step of opening the window where OpenGL runs on the processor, since the driver
// brings a compiler with it; the window then finds it loaded.
#pragma once

#include <thread>

namespace desktop {

class OpenGlDriver {
public:
    /// Starts loading. Without an X display it does nothing.
    OpenGlDriver();
    /// Once the window has its own OpenGL, lets go of the driver's first use.
    ~OpenGlDriver();
    OpenGlDriver(const OpenGlDriver&) = delete;
    OpenGlDriver& operator=(const OpenGlDriver&) = delete;

private:
    void load();

    /// The loader's own connection to the display, and the OpenGL library it loaded.
    void* display_ = nullptr;
    void* library_ = nullptr;
    std::thread loader_;
};

}  // namespace desktop
