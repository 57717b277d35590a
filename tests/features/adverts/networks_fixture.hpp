// The advert world of the networks' tests, with the family's web host serving the creatives and the networks
// answering quickly. The stand-in SDKs answer from their own threads, so a test runs frames until what it waits for
// has come back to the main thread.
#pragma once

#include <chrono>
#include <thread>

#include "adverts_fixture.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Ads::Testing {

class NetworksTest : public AdvertsTest {
protected:
    NetworksTest() {
        StartWebHost();
        Core::Dispatcher::Create();
    }

    // How a network answers; quick unless a test says otherwise.
    static StandIn::NetworkSettings Quick() {
        StandIn::NetworkSettings s;
        s.loadLatency = 0.1f;
        s.startLatency = 0.1f;
        s.closeButtonAfter = 0.5f;
        s.length = 1;
        s.closeAtEnd = true;
        return s;
    }
    template <class T>
    bool Finished(const Engine::Task<T>& task) {
        return FramesUntil([&] { return task.IsDone(); });
    }
    // Runs frames over this much of the game's real time.
    void RunRealFor(double seconds) {
        const double until = world.GetClock().realTime + seconds;
        while (world.GetClock().realTime < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
};

} // namespace Mirrowen::Ads::Testing
