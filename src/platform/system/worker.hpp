// A thread that does slow things in the order they were asked for, so that no frame waits for them.
// Where the build has no threads, each task runs at once on the caller's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Its destructor waits until every task is done.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void()> task);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace platform
