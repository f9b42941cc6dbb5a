// The game's time, and the sequences that are under way in it. Games reach it through a Timeline.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/sequence.hpp"

namespace engine {

/// One playing of a sequence.
class Run {
public:
    Run(Sequence sequence, const Duration& now) : sequence_(std::move(sequence)), now_(now) {}

    /// Takes steps up to the next one that lasts.
    void proceed();
    void cancel() { ended_ = true; }
    void pause();
    void resume();
    bool isOver() const { return ended_ || sequence_.owner_.isStale() || target_.isStale(); }

private:
    friend class Scheduler;

    bool isRunning() const { return !pausedAt_ && !isOver(); }
    Duration due() const { return startedAt_ + goal_.time; }
    void begin(const Sequence::Timed& step);
    void moveTarget();

    Sequence sequence_;
    const Duration& now_;
    std::size_t nextStep_ = 0;
    bool ended_ = false;
    std::optional<Duration> pausedAt_;

    Handle<Object> target_;
    Tween start_;
    Tween goal_;
    Duration startedAt_{};
};

class Scheduler {
public:
    /// Runs what falls due in order, each at its own exact moment, so that chains never drift.
    void advance(Duration time);
    /// Ends the advance that is under way at the present moment.
    void interrupt() { end_ = now_; }
    Duration now() const { return now_; }

    /// The run has taken no step yet.
    std::shared_ptr<Run> add(Sequence sequence);

    bool isTweening() const;
    std::size_t runCount() const;

private:
    std::shared_ptr<Run> firstDueBy(Duration limit) const;

    Duration now_{};
    Duration end_{};
    std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace engine
