/*
 * Feeds one thread from a guarded queue, with the lock released while a task runs so that post
 * need not wait for it.
 */
#include "platform/worker.hpp"

namespace platform {

void Worker::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
}

void Worker::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this stays true until the queue is empty.
    while (posted_.wait(lock, stop, [&] { return !tasks_.empty(); })) {
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace platform
