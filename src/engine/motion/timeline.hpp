// Tweens, timers and sequences that belong together, and are cancelled, paused and resumed as one.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/sequence.hpp"

namespace engine {

class Run;
class Scheduler;

/// One tween, timer or sequence. Dropping the task leaves the work running; once the work is over,
/// the task is false and its operations do nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Run> run) : run_(std::move(run)) {}

    explicit operator bool() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::weak_ptr<Run> run_;
};

/// Its work ends with it, so a callback may use whatever owns the timeline.
class Timeline {
public:
    explicit Timeline(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline() { cancel(); }

    /// The steps before the first wait or tween are taken at once.
    Task play(const Sequence& sequence);
    /// `onComplete` is not called when the tween is cancelled or its object removed.
    Task to(Handle<Object> target, const Tween& goal, Callback onComplete = {});
    Task after(Duration delay, Callback action);
    Task every(Duration period, Callback action);

    // These reach the work that is under way, not what is started afterwards.
    void cancel();
    void pause();
    void resume();

private:
    Scheduler& scheduler_;
    std::vector<Task> tasks_;
};

}  // namespace engine
