// A thread that does slow things in the order they were asked for, so that no frame waits for them.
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
    void post(std::function<void()> task);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> tasks_;
    std::jthread thread_{std::bind_front(&Worker::work, this)};
};

}  // namespace platform
