// Runs actions on the main thread. Any thread queues; the dispatcher runs what was queued once a frame, in the order
// queued. An action queued while the queue runs waits for the next frame; a failing action is logged and the next
// one runs. The units hand their load-state notifications to the main thread through it.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Ads::Core {

class Dispatcher : public MWBehaviour {
public:
    // Any thread.
    static void RunOnMainThread(std::function<void()> action);
    // Makes the dispatcher's object (it outlives scene loads) unless it stands already.
    static Ref<Dispatcher> Create();
    static Ref<Dispatcher> Instance();
    // Drops what is queued: for a new world.
    static void Clear();

protected:
    void WhenCreated() override;
    void EachFrame() override;
};

} // namespace Mirrowen::Ads::Core
