// Two ways in which a real folder refuses writes, each for as long as its object lives.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <tuple>

namespace game {

/// While it lives, no file grows past a few bytes.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path&) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tiny{16, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

/// Permissions mean nothing to root, who therefore becomes somebody else meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::permissions(folder_, std::filesystem::perms{0555});
        if (getuid() == 0) std::ignore = seteuid(kNobody);
    }
    ~ReadOnlyFolder() {
        std::ignore = seteuid(getuid());
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path folder_;
};

}  // namespace game
