// Every service of a browser's page, put together as the engine's device.
#pragma once

#include "platform/driver/machine.hpp"
#include "web/services/page_files.hpp"
#include "web/services/page_notifier.hpp"
#include "web/services/page_services.hpp"

namespace web {

/// The page's own services beside the shared ones.
class PageParts {
public:
    explicit PageParts(const platform::SharedParts<PageFiles>& shared)
        : notifier_(shared.clock, shared.log),
          native_(shared.renderer, shared.files, shared.clock, shared.log) {}

    engine::Notifier& notifier() { return notifier_; }
    engine::NativeServices& native() { return native_; }

private:
    PageNotifier notifier_;
    PageServices native_;
};

/// The window and log outlive it.
class PageMachine : public platform::Machine<PageFiles, PageParts> {
public:
    PageMachine(platform::Window& window, engine::Log& log, std::uint64_t seed)
        : platform::Machine<PageFiles, PageParts>(
              window, log, "browser", seed, [&] { return PageFiles(log); },
              [](const auto& shared) { return PageParts(shared); }) {}
};

}  // namespace web
