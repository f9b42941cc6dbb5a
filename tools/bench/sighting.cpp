// Starts a program and watches the X display for its first picture, and then its use of the
// processor while it is left alone. Any program is seen the same way, whatever it draws with, so
// that the game and a peer meet the same measure.
//
//     bench_sighting PROGRAM [ARGUMENT...]
//
// The first picture is the first moment a window of the program shows more than one colour.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bench/gauges.hpp"

namespace {

namespace fs = std::filesystem;
using bench::nowMs;

/// A program that shows nothing for this long has failed to start.
constexpr double kLongestStartMs = 30'000;
/// What a program may still do after its first picture before it counts as left alone.
constexpr std::chrono::milliseconds kSettling{1500};

pid_t start(char** command) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The readings go to our output; the program's own talk goes nowhere.
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, command[0], &actions, nullptr, command, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : child;
}

/// A window that is gone, or that only takes input, is no error of ours.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

class Sighting {
public:
    explicit Sighting(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageBase_, &errorBase)) {
            throw std::runtime_error("The X display has no damage extension");
        }
        XSetErrorHandler(ignoreErrors);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    /// Milliseconds from `since`, or nothing when no picture came in time.
    std::optional<double> firstPicture(double since) {
        while (nowMs() - since < kLongestStartMs) {
            if (!XPending(display_) && !waitForEvent(since)) continue;
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify) {
                // Each of the program's windows, and each window inside one.
                XSelectInput(display_, event.xcreatewindow.window, SubstructureNotifyMask);
                XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageBase_ + XDamageNotify) {
                const double drawn = nowMs();
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display_, damage.damage, None, None);
                if (!showsPicture(damage.drawable)) continue;
                // A picture drawn while we looked may be the one we saw: count it from then.
                return (XPending(display_) ? nowMs() : drawn) - since;
            }
        }
        return std::nullopt;
    }

private:
    bool waitForEvent(double since) {
        pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN};
        const auto left = static_cast<int>(kLongestStartMs - (nowMs() - since));
        return ::poll(&connection, 1, std::max(left, 0)) > 0;
    }

    bool showsPicture(Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes) ||
            attributes.map_state != IsViewable) {
            return false;
        }
        const auto destroy = [](XImage* image) { XDestroyImage(image); };
        const std::unique_ptr<XImage, decltype(destroy)> image(
            XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                      ZPixmap),
            destroy);
        if (!image) return false;
        const unsigned long first = XGetPixel(image.get(), 0, 0);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                if (XGetPixel(image.get(), x, y) != first) return true;
            }
        }
        return false;
    }

    Display* display_;
    Window root_;
    int damageBase_ = 0;
};

/// Nanoseconds on the processor, of all the program's threads.
double processorNs(pid_t program) {
    double total = 0;
    for (const auto& thread :
         fs::directory_iterator(fs::path("/proc") / std::to_string(program) / "task")) {
        double ns = 0;
        std::ifstream(thread.path() / "schedstat") >> ns;
        total += ns;
    }
    return total;
}

double coresOf(pid_t program) {
    const double startNs = processorNs(program);
    const double passedMs =
        bench::millisecondsFor([] { std::this_thread::sleep_for(bench::kWatchTime); });
    return (processorNs(program) - startNs) / 1e6 / passedMs;
}

bool stop(pid_t program) {
    ::kill(program, SIGTERM);
    int status = 0;
    return ::waitpid(program, &status, 0) == program;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    try {
        Sighting sighting(display);
        const double since = bench::nowMs();
        const pid_t program = start(argv + 1);
        if (!program) return 1;
        const auto seen = sighting.firstPicture(since);
        if (!seen) {
            stop(program);
            return 1;
        }
        bench::report("first picture seen", *seen);
        std::this_thread::sleep_for(kSettling);
        bench::report("cores left alone", coresOf(program));
        return stop(program) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_sighting: %s\n", error.what());
        return 2;
    }
}
