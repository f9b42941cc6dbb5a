/*
 * Starts sequences on the scheduler and remembers a weak Task for each, so that they can be
 * stopped or held together. The scheduler owns the runs, and a task whose run is over or gone does
 * nothing.
 */
#include "engine/motion/timeline.hpp"

#include "engine/motion/scheduler.hpp"

namespace engine {

Task::operator bool() const {
    const auto run = run_.lock();
    return run && !run->isOver();
}

void Task::cancel() const {
    if (const auto run = run_.lock()) run->cancel();
}

void Task::pause() const {
    if (const auto run = run_.lock()) run->pause();
}

void Task::resume() const {
    if (const auto run = run_.lock()) run->resume();
}

Task Timeline::play(const Sequence& sequence) {
    // Finished tasks are cleared out here, so the list does not grow with every play.
    std::erase_if(tasks_, [](const Task& task) { return !task; });
    const auto run = scheduler_.add(sequence);
    tasks_.emplace_back(run);
    // Comes after the task is stored, so that a callback among the first steps can already cancel
    // this run through the timeline.
    run->proceed();
    return Task(run);
}

Task Timeline::to(Handle<Object> target, const Tween& goal, Callback onComplete) {
    return play(Sequence().tween(std::move(target), goal).then(std::move(onComplete)));
}

Task Timeline::after(Duration delay, Callback action) {
    return play(Sequence().wait(delay).then(std::move(action)));
}

Task Timeline::every(Duration period, Callback action) {
    // The wait comes first, so the action is first called after one full period, not at once.
    return play(Sequence().wait(period).then(std::move(action)).repeat());
}

void Timeline::cancel() {
    for (const Task& task : tasks_) task.cancel();
}

void Timeline::pause() {
    for (const Task& task : tasks_) task.pause();
}

void Timeline::resume() {
    for (const Task& task : tasks_) task.resume();
}

}  // namespace engine
