/*
 * Moves the game's time forward from one due moment to the next, and at each one finishes the
 * run's tween and takes its following steps. Each run holds a reference to the scheduler's clock,
 * so a step begun inside an advance starts at the exact moment the previous one fell due. Tweens
 * still under way are placed once, at the end of the advance.
 */
#include "engine/motion/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Property {
    std::optional<double> Tween::*inTween;
    double Object::*inObject;
};

constexpr Property kProperties[] = {
    {&Tween::x, &Object::x},
    {&Tween::y, &Object::y},
    {&Tween::xScale, &Object::xScale},
    {&Tween::yScale, &Object::yScale},
    {&Tween::rotation, &Object::rotation},
    {&Tween::alpha, &Object::alpha},
};

}  // namespace

void Run::pause() {
    if (!pausedAt_) pausedAt_ = now_;
}

void Run::resume() {
    // Moves the start by the length of the pause: started at 100 ms, paused at 150 and resumed at
    // 400, it now counts from 350, with the same 50 ms behind it.
    if (pausedAt_) startedAt_ += now_ - *std::exchange(pausedAt_, std::nullopt);
}

void Run::proceed() {
    if (isOver()) return;
    // The finished tween's target no longer matters, so a following step may remove it without
    // ending the run.
    target_ = {};
    while (!isOver()) {
        if (nextStep_ == sequence_.steps_.size()) {
            if (!sequence_.repeats_) return cancel();
            nextStep_ = 0;
        }
        const auto& step = sequence_.steps_[nextStep_++];
        if (const auto* timed = std::get_if<Sequence::Timed>(&step)) return begin(*timed);
        std::get<Callback>(step)();
    }
}

void Run::begin(const Sequence::Timed& step) {
    target_ = step.target;
    goal_ = step.goal();
    // A negative time would fall due before it started and turn the clock back.
    goal_.time = std::max(goal_.time, Duration::zero());
    startedAt_ = now_;
    if (!target_) return;
    for (const auto& [inTween, inObject] : kProperties) start_.*inTween = (*target_).*inObject;
}

void Run::moveTarget() {
    if (!target_) return;
    // The first case also keeps a tween of zero length from dividing by zero.
    const double share =
        now_ >= due() ? 1.0 : std::chrono::duration<double>(now_ - startedAt_) / goal_.time;
    for (const auto& [inTween, inObject] : kProperties) {
        if (const auto goal = goal_.*inTween) {
            (*target_).*inObject = std::lerp(*(start_.*inTween), *goal, share);
        }
    }
}

void Scheduler::advance(Duration time) {
    // Kept in a member so that a callback can shorten it through interrupt(). Runs due at that
    // very moment are still taken.
    end_ = now_ + time;
    while (const auto run = firstDueBy(end_)) {
        now_ = run->due();
        run->moveTarget();
        run->proceed();
    }
    now_ = end_;
    std::erase_if(runs_, [](const auto& run) { return run->isOver(); });
    for (const auto& run : runs_) {
        if (run->isRunning()) run->moveTarget();
    }
}

std::shared_ptr<Run> Scheduler::add(Sequence sequence) {
    return runs_.emplace_back(std::make_shared<Run>(std::move(sequence), now_));
}

bool Scheduler::isTweening() const {
    return std::any_of(runs_.begin(), runs_.end(), [](const auto& run) {
        return run->isRunning() && run->target_ && run->target_->isShowing();
    });
}

std::size_t Scheduler::runCount() const {
    return std::count_if(runs_.begin(), runs_.end(),
                         [](const auto& run) { return !run->isOver(); });
}

// The strict comparison lets the run added first win a tie. The returned pointer shares ownership,
// so callbacks may add runs while this one proceeds.
std::shared_ptr<Run> Scheduler::firstDueBy(Duration limit) const {
    const std::shared_ptr<Run>* first = nullptr;
    for (const auto& run : runs_) {
        const bool isEarlier = first ? run->due() < (*first)->due() : run->due() <= limit;
        if (isEarlier && run->isRunning()) first = &run;
    }
    return first ? *first : nullptr;
}

}  // namespace engine
