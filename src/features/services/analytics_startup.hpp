// Bringing the analytics service up once a run, and telling the rest of the game whether it may use it.
//
// FBManager starts the service when it starts: the device check (the service stays off on Huawei devices), the
// service's dependency check, then FBAnalytics on the same object switches collection on, sets the user property
// that refuses advertising personalisation and sends "first_session" on the first run of an install that gets this
// far. The load state only moves forward: Initializing, then Initialized or ErrorToInitialize. A start-up that fails
// in any way ends in ErrorToInitialize, so events waiting on it are dropped rather than held for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/time/task.hpp"
#include "features/services/analytics_service.hpp"

namespace Mirrowen::Features {

namespace FirebaseUtils {
// False (with a warning, each time) on a device whose model names huawei in any letter case. Never cached.
bool CheckIfFirebaseShouldWork();
} // namespace FirebaseUtils

class FBAnalytics : public Core::MWBehaviour {
public:
    static constexpr const char* FirstSessionKey = "FirstSessionFetched";
    // Called by the manager's start-up only.
    void Initialize();

private:
    void FirstSessionEvent();
};

class FBManager : public Core::MWBehaviour {
public:
    enum class FirebaseLoadState : std::int32_t { Initializing = 0, Initialized = 1, ErrorToInitialize = 2 };

    // The manager made last; none before one is.
    static Engine::Ref<FBManager> Instance();
    FirebaseLoadState firebaseLoadState() const { return state_; }
    // The FBAnalytics on the manager's object; none without one.
    Engine::Ref<FBAnalytics> Analytics();
    AnalyticsService::DependencyStatus dependencyStatus() const { return dependencyStatus_; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    Engine::Task<> StartUp();
    Engine::Ref<FBAnalytics> _fbAnalytics;
    AnalyticsService::DependencyStatus dependencyStatus_ = AnalyticsService::DependencyStatus::UnavailableOther;
    FirebaseLoadState state_ = FirebaseLoadState::Initializing;
};

// A template set in the editor for one maker's devices; nothing in the game reads it.
class SetHuaweiKit : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> _kitTemplate;
};

} // namespace Mirrowen::Features
