/*
 * Runs tasks from a queue guarded by a mutex, or inside post itself where there are no threads.
 */
#include "platform/system/worker.hpp"

#include "platform/system/threads.hpp"

namespace platform {

Worker::Worker() {
    if constexpr (kHasThreads) thread_ = std::thread(&Worker::work, this);
}

Worker::~Worker() {
    if (!thread_.joinable()) return;
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that it cannot fall between the worker's check and its sleep,
        // which would lose the wake-up.
        isStopping_ = true;
    }
    posted_.notify_one();
    thread_.join();
}

void Worker::post(std::function<void()> task) {
    if constexpr (!kHasThreads) {
        task();
        return;
    }
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
}

void Worker::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        posted_.wait(lock, [&] { return isStopping_ || !tasks_.empty(); });
        // Waking to an empty queue means stopping; tasks still queued are run first.
        if (tasks_.empty()) return;
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace platform
