// The browser's service worker, which has no thread: its jobs wait until the service polls and
// then run in order on the calling thread, jobs queued by jobs wait for the next poll (a poll
// never runs away), answers come through the completion queue, and what is still queued when
// it goes runs before it is gone, unless its time to finish ran out.
#include "platform/gameservice/ServiceWorker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::CompletionQueue;
using Engine::ServiceWorker;

TEST(BrowserServiceWorker, RunsTheQueuedJobsInOrderOnlyWhenPolled) {
    ServiceWorker worker(ServiceWorker::UNLIMITED);
    std::string ran;
    worker.Run([&] { ran += "a"; });
    worker.Run([&] {
        ran += "b";
        worker.Run([&] { ran += "c"; });
    });
    EXPECT_EQ(ran, "") << "nothing runs during the call";
    worker.RunQueued();
    EXPECT_EQ(ran, "ab") << "a job queued by a job waits for the next poll";
    worker.RunQueued();
    EXPECT_EQ(ran, "abc");
}

TEST(BrowserServiceWorker, AnswersThroughTheCompletionQueue) {
    CompletionQueue completions;
    ServiceWorker worker(ServiceWorker::UNLIMITED);
    int answer = 0;
    worker.Run<int>(completions, [] { return 42; }, [&](int value) { answer = value; });
    worker.RunQueued();
    EXPECT_EQ(answer, 0) << "the answer waits for the completions";
    completions.RunPending();
    EXPECT_EQ(answer, 42);
}

TEST(BrowserServiceWorker, RunsWhatIsStillQueuedWhenItGoesWithinItsTime) {
    const struct {
        const char* name;
        ServiceWorker::Duration finishWithin;
        std::string ran;
    } cases[] = {
        {"no limit", ServiceWorker::UNLIMITED, "ab"},
        {"a second", std::chrono::seconds(1), "ab"},
        {"no time at all", ServiceWorker::Duration::zero(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string ran;
        {
            ServiceWorker worker(c.finishWithin);
            worker.Run([&] { ran += "a"; });
            worker.Run([&] { ran += "b"; });
        }
        EXPECT_EQ(ran, c.ran);
    }
}

}  // namespace
