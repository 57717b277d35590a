/*
 * Events come from the pipe into FirebaseEventsManager, where each starts its own routine that
 * waits for the start-up and then calls a callback with the verdict. Only that callback touches
 * the analytics service. FirebaseRoomSessionHandler sits at the other end: it turns room changes
 * into a custom event and puts it into its pipe. Both ask CheckIfFirebaseShouldWork in WhenCreated
 * and subscribe to nothing when it says no.
 */
#include "features/services/analytics_events.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/application_events.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "features/services/analytics_startup.hpp"

namespace Mirrowen::Features {
namespace {

using LoadState = FBManager::FirebaseLoadState;

// How long an event waits for a start-up manager to exist, in game time.
constexpr float ManagerWait = 10.f;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void FirebaseEventsManager::WhenCreated() {
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        return;
    Engine::World::Current().KeepAcrossLoads(Owner());
    if (!analyticEventPipe) {
        Engine::LogWarning("analytics: {} listens to no event pipe", Owner().Name());
        return;
    }
    analyticEventPipe->OnInvokedSimpleEvent.Add<&FirebaseEventsManager::SimpleFirebaseEvent>(this);
    analyticEventPipe->OnInvokedCustomEvent.Add<&FirebaseEventsManager::CustomFirebaseEvent>(this);
}

void FirebaseEventsManager::SimpleFirebaseEvent(const std::string& eventName) {
    // Asked again here because the method is public and can be called without going through the
    // pipe.
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        return;
    // The name is captured by value, since the routine may call back many frames after the
    // caller's string is gone.
    Engine::StartRoutine(*this, WaitFirebaseDependencies([eventName](bool send) {
        if (!send)
            return;
        AnalyticsService::Instance().LogEvent(eventName);
        Engine::LogInfo("SimpleFirebaseEvent called -> EventName: {}", eventName);
    }));
}

void FirebaseEventsManager::CustomFirebaseEvent(const std::string& eventName, const Parameters& customParameters) {
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        return;
    Engine::StartRoutine(*this, WaitFirebaseDependencies([eventName, customParameters](bool send) {
        if (!send)
            return;
        // Built only once the event is to be sent. An entry with no value therefore throws from
        // inside the routine, not at the caller, and a dropped event does not throw at all.
        const auto parameters = CreateParameters(customParameters);
        AnalyticsService::Instance().LogEvent(eventName, parameters);
        Engine::LogInfo("CustomFirebaseEvent called -> EventName: {}", eventName);
    }));
}

std::vector<AnalyticsService::Parameter> FirebaseEventsManager::CreateParameters(const Parameters& customParameters) {
    std::vector<AnalyticsService::Parameter> out;
    out.reserve(customParameters.size());
    for (const auto& p : customParameters)
        out.push_back(VerifyCustomParameterValue(p));
    return out;
}

AnalyticsService::Parameter
FirebaseEventsManager::VerifyCustomParameterValue(const Core::AnalyticEventPipe::AnalyticParameter& p) {
    // The tests ask whether a value is present, not what it is, so a number set to 0 is still
    // sent.
    if (p.stringValue)
        return {p.parameterName, *p.stringValue};
    if (p.longValue)
        return {p.parameterName, *p.longValue};
    if (p.doubleValue)
        return {p.parameterName, *p.doubleValue};
    throw std::invalid_argument("Parameter null!");
}

// Each path that runs to its end calls done exactly once. If the start-up is already complete,
// that happens before any wait.
Engine::Routine FirebaseEventsManager::WaitFirebaseDependencies(std::function<void(bool)> done) {
    if (Engine::Ref<FBManager> manager = FBManager::Instance();
        manager && manager->firebaseLoadState() == LoadState::Initialized) {
        Engine::LogInfo("FirebaseAnalytics initialized");
        done(true);
        co_return;
    }
    if (!FBManager::Instance()) {
        // The limit is a fixed point in game time: a wait begun at 42 s gives up once the clock
        // passes 52 s.
        const float deadline = Engine::Time() + ManagerWait;
        co_await Engine::Until([deadline] { return FBManager::Instance() || Engine::Time() > deadline; });
    }
    // Fetched afresh because the wait ends either with a manager or at the deadline, and only this
    // look tells which.
    Engine::Ref<FBManager> manager = FBManager::Instance();
    if (!manager) {
        Engine::LogError("FirebaseManager could not initialize");
        done(false);
        co_return;
    }
    Engine::LogInfo("Firebase initialized!");
    // A manager without an analytics object drops the event right away, whatever its load state.
    if (!manager->Analytics()) {
        Engine::LogError("FirebaseAnalytics could not initialize");
        done(false);
        co_return;
    }
    // This wait has no deadline; it ends when the state leaves Initializing or the manager is
    // destroyed. The Ref is captured by value and tested first, so a destroyed manager is not
    // asked for its state.
    co_await Engine::Until([manager] { return !manager || manager->firebaseLoadState() != LoadState::Initializing; });
    // A manager destroyed while it started up decided nothing: the event goes nowhere.
    const bool send = manager && manager->firebaseLoadState() == LoadState::Initialized;
    Engine::LogInfo("FirebaseAnalytics initialized");
    done(send);
}

void FirebaseRoomSessionHandler::WhenCreated() {
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        return;
    Core::ApplicationEvents::Instance().Pause.Add<&FirebaseRoomSessionHandler::ApplicationPause>(101, this);
    _timeSpent = Core::TimeSpent(Engine::DateTime::UtcNow());
    // Carries the decision over to WhenStarted, which subscribes to room changes only if it is
    // set.
    listening_ = true;
}

void FirebaseRoomSessionHandler::WhenStarted() {
    // The camera manager is there once the game manager has woken its managers.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get(); cameras && listening_)
        cameras->onRoomChanged.Add<&FirebaseRoomSessionHandler::HandleOnRoomChanged>(this);
}

void FirebaseRoomSessionHandler::HandleOnRoomChanged(const Core::MWGeneralGameManager::RoomInformations& info) {
    // Called at every change, before the menu test; moved below it, the call would be left out
    // when the menu is entered.
    const std::string timeSpent = _timeSpent.RoundedTimeSpent();
    // The menu is not recorded as a room and lastRoom stays as it was. Going from Kitchen to
    // MainMenu to Garden sends one event, on entering Garden, with the room name "kitchen".
    if (info.RoomName == "MainMenu")
        return;
    // With no earlier room, at first or after a pause, there is no stay to report and the new room
    // is only remembered.
    if (lastRoom && eventPipe)
        eventPipe->InvokeCustomEvent("room_session", {{"time_spent", timeSpent}, {"room_name", Lower(*lastRoom)}});
    lastRoom = info.RoomName;
}

// Forgetting the room means a stay broken by a pause is not reported. The flag passed in is left
// untouched.
void FirebaseRoomSessionHandler::ApplicationPause(bool&) {
    lastRoom.reset();
}

MW_COMPONENT(FirebaseEventsManager, Core::MWBehaviour, analyticEventPipe);
MW_COMPONENT(FirebaseRoomSessionHandler, Core::MWBehaviour, eventPipe);

} // namespace Mirrowen::Features
