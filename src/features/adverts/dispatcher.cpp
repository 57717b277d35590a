/*
 * Holds a process-wide queue that any thread may fill under a lock and that the dispatcher
 * component empties once a frame. The queue lives apart from the component, so actions queued
 * before one exists wait for it. EachFrame swaps the filled list out under the lock and runs it
 * with the lock released.
 */
#include "features/adverts/dispatcher.hpp"

#include <atomic>
#include <exception>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Ads::Core {
namespace {
struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> backlog, actions;
    std::atomic<bool> queued{false};
};
Queue& Q() {
    static Queue q;
    return q;
}
Ref<Dispatcher>& Current() {
    static Ref<Dispatcher> current;
    return current;
}
} // namespace

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    Queue& q = Q();
    std::lock_guard guard(q.lock);
    q.backlog.push_back(std::move(action));
    q.queued = true;
}

Ref<Dispatcher> Dispatcher::Create() {
    if (Current())
        return Current();
    Engine::SceneObject& object = *Engine::SceneObject::Create("Dispatcher");
    Engine::World::Current().KeepAcrossLoads(object);
    return Ref<Dispatcher>(&object.Add<Dispatcher>());
}

Ref<Dispatcher> Dispatcher::Instance() {
    return Current();
}

void Dispatcher::Clear() {
    Queue& q = Q();
    std::lock_guard guard(q.lock);
    q.backlog.clear();
    q.queued = false;
}

void Dispatcher::WhenCreated() {
    Current() = Ref<Dispatcher>(this);
}

void Dispatcher::EachFrame() {
    Queue& q = Q();
    // The atomic flag lets a frame with nothing queued pass without taking the lock.
    if (!q.queued)
        return;
    {
        std::lock_guard guard(q.lock);
        // The actions run outside the lock, so one may call RunOnMainThread without a deadlock;
        // its entry lands in backlog, which this loop does not walk.
        q.backlog.swap(q.actions);
        q.queued = false;
    }
    for (std::function<void()>& action : q.actions) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::LogError("a queued action failed: {}", e.what());
        }
    }
    q.actions.clear();
}

MW_COMPONENT(Dispatcher, MWBehaviour);

} // namespace Mirrowen::Ads::Core
