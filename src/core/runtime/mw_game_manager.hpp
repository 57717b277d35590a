// The driver of a game scene. It owns the ordered list of managers and forwards the engine's calls to them in
// ascending Order (at creation, start, every frame, late in every frame, when disabled); after their frame hooks it
// polls the game's repeating timers. It decides when the game has started (every readiness check holds), runs the
// first load, saves when the app goes to the background and loads when it comes back, and resets the game. Saving is
// off for the run on low-end devices and when 99 MB or less are free.
#pragma once

#include <memory>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/runtime/application_events.hpp"
#include "core/singletons/behaviour_singleton.hpp"
#include "core/singletons/manager.hpp"
#include "core/values/safe_invoke.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWGameManager : public BehaviourSingleton<MWGameManager> {
public:
    // Repeating timers in game time (seconds, following the time scale), polled once a frame. A callback is known by
    // its target and method: `AddTimedEvent<&Lamp::Blink>(this, 0.5f, false)`.
    class TimedEventsDispatcher {
    public:
        struct TimedEvent {
            float delayBetwenCalls = 0;
            float lastTime = 0; // the next call is due at or after this game time
            std::function<void(TimedEvent&)> Called;
            const void* target = nullptr;
            const void* method = nullptr;
            Engine::RefBase owner;
            bool hasOwner = false;
        };

        // The first call is due after the delay, or at the next poll with beginNow.
        template <auto Method, class C>
        void AddTimedEvent(C* self, float delay, bool beginNow) {
            auto e = std::make_shared<TimedEvent>();
            e->delayBetwenCalls = delay;
            e->lastTime = beginNow ? 0.f : Engine::Time() + delay;
            e->Called = [self](TimedEvent& t) { (self->*Method)(t); };
            e->target = self;
            e->method = &Tag<Method>;
            if constexpr (std::is_base_of_v<Engine::Object, C>) {
                e->owner = Engine::RefBase(self);
                e->hasOwner = true;
            }
            events.push_back(std::move(e));
        }
        // Queues the first event with this callback for removal at the next poll; it may still be called until then.
        template <auto Method, class C>
        void RemoveTimedEvent(C* self) {
            Remove(self, &Tag<Method>);
        }
        // The next due time stays as it is.
        template <auto Method, class C>
        void SetTimedEventInterval(C* self, float interval) {
            if (TimedEvent* e = FindFirst(self, &Tag<Method>))
                e->delayBetwenCalls = interval;
        }
        // -1 when there is none.
        template <auto Method, class C>
        float GetTimedEventInterval(C* self) const {
            const TimedEvent* e = FindFirst(self, &Tag<Method>);
            return e ? e->delayBetwenCalls : -1.f;
        }
        std::size_t Count() const { return events.size(); }

        // Removes what was queued, then calls every due event once, events added meanwhile included.
        void Poll(float now);

    private:
        template <auto Method>
        static constexpr char Tag = 0;
        void Remove(const void* target, const void* method);
        TimedEvent* FindFirst(const void* target, const void* method) const;

        std::vector<std::shared_ptr<TimedEvent>> events;
        std::vector<int> toRemove;
    };

    Ref<Engine::SceneObject> fullscreen;
    Ref<Engine::SceneObject> loadObject;          // the loading overlay
    std::vector<Ref<Engine::DataAsset>> managers; // each an IManager
    bool enableSharing = true;
    bool listenToFocusUnfocus = true; // false: no save on pause, no load on resume, no first load
    bool IsPaused = false;

    Delegate focused;   // on resume, before the load; also at the first start
    Delegate unfocused; // on pause, before anything else
    Delegate onBeforeReset;
    // Readiness checks of the first start; none means ready.
    Multicast<bool()> CanLoad;

    bool GameStarted() const { return gameStarted_; }
    bool IsLoading() const { return loadingData.IsRunning(); }
    TimedEventsDispatcher eventsDispatcher;

    // Runs the pause sequence now.
    void ApplicationPause();
    // Runs the resume sequence now: the focus event and the load of the saved state.
    void ApplicationUnpause();
    void ResetGame();
    static void Reset();

    // The first manager of exactly class T, or none.
    template <class T>
    Ref<T> GetManager() const {
        Ref<T> found;
        GetManager(found);
        return found;
    }
    template <class T>
    bool GetManager(Ref<T>& out) const {
        for (const auto& m : managers)
            if (Engine::DataAsset* asset = m.Get(); asset && typeid(*asset) == typeid(T)) {
                out = Ref<T>(static_cast<T*>(asset));
                return true;
            }
        out = nullptr;
        return false;
    }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void LateInFrame() override;
    void WhenDisabled() override;

private:
    void OnPause(bool& stopNextCallbacks);
    void OnUnpause(bool& stopNextCallbacks);
    Engine::Routine StartSequence();
    Engine::Routine LoadSequence();
    IManager* ManagerAt(std::size_t i) const;
    template <class I>
    I* Peer() const {
        for (const auto& m : managers)
            if (auto* peer = dynamic_cast<I*>(m.Get()))
                return peer;
        return nullptr;
    }

    Engine::RoutineSlot loadingData;
    Ref<ApplicationEvents> applicationEvents_;
    bool gameStarted_ = false;
    // Each listed asset's manager part as last found, beside the reference it was found for: a reference of the same
    // slot and generation names the same object, whose class never changes, so the part stands while the entry
    // reads the same. Asked for twice a frame, the look-up by class would read each asset's class records afresh.
    struct KeptManager {
        Engine::RefBase asset;
        IManager* manager = nullptr;
    };
    mutable std::vector<KeptManager> keptManagers_;
};

} // namespace Mirrowen::Core
