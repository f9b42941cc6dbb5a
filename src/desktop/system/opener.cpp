#include "desktop/system/opener.hpp"

namespace desktop {

void Opener::openUrl(std::string_view url) {
    if (url.empty()) return;
    if (url.starts_with('-')) return log_.error("A link in the settings is no address");
    start({"xdg-open", std::string(url)}, "Could not open the link: xdg-open is missing or failed");
}

void Opener::composeMail(const engine::Mail& mail, const std::filesystem::path& attachment) {
    Command command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    if (!attachment.empty()) command.insert(command.end(), {"--attach", attachment.string()});
    start(std::move(command), "Could not open the mail: xdg-email is missing or failed");
}

void Opener::start(Command command, std::string failure) {
    using namespace std::chrono_literals;
    running_.remove_if([](auto& run) { return run.wait_for(0s) == std::future_status::ready; });
    running_.push_back(std::async(std::launch::async, [=, this] {
        if (!launcher_.run(command, stop_.get_token())) log_.error(failure);
    }));
}

}  // namespace desktop
