/*
 * Checks that Worker runs its tasks in order on another thread and that its destructor finishes
 * those still queued. The vectors need no lock because the test reads them only after the worker
 * is destroyed.
 */
#include "platform/system/worker.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

TEST(Worker, RunsEveryTaskInOrderAwayFromTheCallerBeforeItIsGone) {
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    {
        Worker worker;
        // The first task keeps the others queued when the worker is destroyed.
        worker.post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done.push_back(1);
            threads.push_back(std::this_thread::get_id());
        });
        // Copies task, since the loop moves on before the queued lambda runs.
        for (int task = 2; task <= 4; ++task) worker.post([&, task] { done.push_back(task); });
    }
    EXPECT_THAT(done, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(threads, ElementsAre(::testing::Ne(std::this_thread::get_id())));
}

}  // namespace
}  // namespace platform
