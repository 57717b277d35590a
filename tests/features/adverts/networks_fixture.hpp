// A world for the advert networks' tests: the stand-in SDKs answer from their own threads, so a test runs frames
// until what it waits for has come back to the main thread.
#pragma once

#include <chrono>
#include <thread>

#include "engine/time/task.hpp"
#include "features/adverts/standin_pending.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Ads::Testing {

class NetworksTest : public Mirrowen::Testing::WorldTest {
protected:
    NetworksTest() { StandIn::ForgetBehaviours(); }
    ~NetworksTest() override { StandIn::ForgetBehaviours(); }

    // Runs frames until the test holds, giving the SDK's thread a moment between two; false when it never did.
    template <class Test>
    bool FramesUntil(Test test, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (test())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return test();
    }
    template <class T>
    bool Finished(const Engine::Task<T>& task, int frames = 1200) {
        return FramesUntil([&] { return task.IsDone(); }, frames);
    }
    // Runs frames over this much of the game's real time, giving the SDK's thread its moments.
    void RunRealFor(double seconds) {
        const double until = world.GetClock().realTime + seconds;
        while (world.GetClock().realTime < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
};

} // namespace Mirrowen::Ads::Testing
