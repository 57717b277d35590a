// The main-thread queue: order kept, what is queued while it runs waits a frame, and a failure stops nothing else.
#include <gtest/gtest.h>

#include <thread>

#include "adverts_fixture.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Core::Dispatcher;

// The dispatcher exists and has seen one frame before a test body starts, so the first Frames(1)
// in a test is the first that can run its actions.
struct MainThreadQueue : AdvertsTest {
    std::vector<std::string> ran;
    MainThreadQueue() {
        Dispatcher::Create();
        Frames(1);
    }
};

TEST_F(MainThreadQueue, RunsInOrderOnTheMainThreadAndLeavesWhatIsQueuedMeanwhileForTheNextFrame) {
    AllowError("a queued action failed: broken");
    // Queueing from another thread proves that the actions move to the main thread. The join makes
    // sure that all three are queued before the frame, so the expected order does not depend on
    // timing.
    std::thread worker([this] {
        Dispatcher::RunOnMainThread([this] {
            ran.push_back(Engine::IsMainThread() ? "first, on the main thread" : "first, elsewhere");
            // Queued during the first frame's run, this one is missing from the two entries seen
            // then and comes last after the second frame.
            Dispatcher::RunOnMainThread([this] { ran.push_back("queued while running"); });
        });
        Dispatcher::RunOnMainThread([] { throw std::runtime_error("broken"); });
        Dispatcher::RunOnMainThread([this] { ran.push_back("second"); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first, on the main thread", "second"}));
    Frames(1);
    EXPECT_EQ(ran.back(), "queued while running");
}

TEST_F(MainThreadQueue, OneDispatcherOutlivesTheScenes) {
    const auto first = Dispatcher::Instance();
    EXPECT_EQ(Dispatcher::Create(), first);
    EXPECT_EQ(first->Owner().GetScene(), &world.PersistentScene());
}

} // namespace
} // namespace Mirrowen::Ads::Testing
