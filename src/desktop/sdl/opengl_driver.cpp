#include "desktop/sdl/opengl_driver.hpp"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>

namespace desktop {

OpenGlDriver::OpenGlDriver() {
    if (!std::getenv("DISPLAY")) return;
    // Two threads talk to the display at once, each on its own connection.
    if (!XInitThreads()) return;
    loader_ = std::thread([this] { load(); });
}

OpenGlDriver::~OpenGlDriver() {
    if (loader_.joinable()) loader_.join();
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
    if (library_) ::dlclose(library_);
}

// The library that SDL loads, asked for the display's OpenGL extensions: that loads the driver
// for the display, as the window's first use of OpenGL would.
void OpenGlDriver::load() {
    using QueryExtensions = const char* (*)(Display*, int);
    library_ = ::dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* query = library_ ? ::dlsym(library_, "glXQueryExtensionsString") : nullptr;
    Display* display = query ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return;
    reinterpret_cast<QueryExtensions>(query)(display, DefaultScreen(display));
    display_ = display;
}

}  // namespace desktop
