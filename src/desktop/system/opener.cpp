#include "desktop/system/opener.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;

// The mail program looks for a composer and gives up within a tenth of a second; a composer, once
// found, may stay open for as long as the player writes.
constexpr engine::Duration kMailPatience = 400ms;

}  // namespace

void Opener::openUrl(std::string_view url) {
    if (url.empty()) return;
    if (url.starts_with('-')) return log_.error("A link in the settings is no address");
    start({"xdg-open", std::string(url)}, "Could not open the link: xdg-open is missing or failed");
}

bool Opener::composeMail(const engine::Mail& mail, const std::filesystem::path& attachment) {
    Command command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    if (!attachment.empty()) command.insert(command.end(), {"--attach", attachment.string()});
    return start(std::move(command), "Could not open the mail: xdg-email is missing or failed",
                 kMailPatience);
}

bool Opener::start(Command command, std::string failure, engine::Duration patience) {
    running_.remove_if([](auto& run) { return run.wait_for(0s) == std::future_status::ready; });
    auto& run = running_.emplace_back(std::async(std::launch::async, [=, this] {
        const bool hasWorked = launcher_.run(command, stop_.get_token());
        if (!hasWorked) log_.error(failure);
        return hasWorked;
    }));
    if (run.wait_for(patience) != std::future_status::ready) return true;
    const bool hasWorked = run.get();
    running_.pop_back();
    return hasWorked;
}

}  // namespace desktop
