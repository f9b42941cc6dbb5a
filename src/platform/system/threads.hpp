// Whether this build may start threads. The browser build is linked without them, so that its page
// needs no special headers; there the work meant for other threads is done where it is asked for.
#pragma once

namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace platform
