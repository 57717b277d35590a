/*
 * Brings the analytics service up through a coroutine begun when FBManager starts, and keeps the
 * outcome in the manager's load state. Control passes from the device check to the awaited
 * dependency check and on to FBAnalytics, which sets the user property, enables collection and
 * logs the first session. The most recently created manager is the one that Instance hands out.
 */
#include "features/services/analytics_startup.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {
namespace {

// The reference sits inside a function so that it is built on first use, whatever order other
// static objects are constructed in.
Engine::Ref<FBManager>& CurrentManager() {
    static Engine::Ref<FBManager> manager;
    return manager;
}

} // namespace

bool FirebaseUtils::CheckIfFirebaseShouldWork() {
    std::string model = Engine::Device::Model();
    // tolower is undefined for negative values, so each byte goes in as unsigned char. "HUAWEI X"
    // becomes "huawei x" and matches.
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (model.find("huawei") != std::string::npos) {
        Engine::LogWarning("Disabling firebase on Huawei devices");
        return false;
    }
    return true;
}

void FBAnalytics::Initialize() {
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        return;
    AnalyticsService& service = AnalyticsService::Instance();
    // Set before collection starts and before FirstSessionEvent, so that even the first line
    // written carries the property.
    service.SetUserProperty("allow_personalized_ads", "false");
    service.SetAnalyticsCollectionEnabled(true);
    Engine::LogInfo("FIREBASE Analytics Initialized");
    FirstSessionEvent();
}

void FBAnalytics::FirstSessionEvent() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (prefs.HasKey(FirstSessionKey))
        return;
    AnalyticsService::Instance().LogEvent("first_session");
    Engine::LogInfo("FB -> First session event sent");
    // Stored after the event is logged, so an interruption in between repeats the event and does
    // not lose it. HasKey looks only for the key's presence; the value 1 is never read.
    prefs.SetInt(FirstSessionKey, 1);
    prefs.Flush();
}

Engine::Ref<FBManager> FBManager::Instance() {
    return CurrentManager();
}

Engine::Ref<FBAnalytics> FBManager::Analytics() {
    // Only a successful lookup is kept: while the object has no FBAnalytics, each call looks
    // again.
    if (!_fbAnalytics)
        _fbAnalytics = Get<FBAnalytics>();
    return _fbAnalytics;
}

void FBManager::WhenCreated() {
    CurrentManager() = Engine::Ref<FBManager>(this);
}

void FBManager::WhenStarted() {
    StartUp();
}

Engine::Task<> FBManager::StartUp() {
    state_ = FirebaseLoadState::Initializing;
    AnalyticsService& service = AnalyticsService::Instance();
    if (!FirebaseUtils::CheckIfFirebaseShouldWork())
        co_return; // stays Initializing; the sink drops every event at its own device check
    try {
        // The coroutine is suspended here while the worker checks, and the load state reads
        // Initializing until it resumes.
        dependencyStatus_ = co_await service.CheckAndFixDependenciesAsync();
        if (dependencyStatus_ != AnalyticsService::DependencyStatus::Available) {
            Engine::LogError("Firebase: Could not resolve all Firebase dependencies");
            state_ = FirebaseLoadState::ErrorToInitialize;
            co_return;
        }
        Engine::LogInfo("Firebase: Dependencies available!");
        Engine::Ref<FBAnalytics> analytics = Analytics();
        if (!analytics) {
            Engine::LogError("Firebase: {} has no FBAnalytics; analytics stay off", Owner().Name());
            state_ = FirebaseLoadState::ErrorToInitialize;
            co_return;
        }
        analytics->Initialize();
        if (Engine::App::IsDebugBuild())
            service.SetDebugLogLevel();
        Engine::LogInfo("Initialized Firebase {} for game {}", AnalyticsService::AppName, Engine::App::Identifier());
        // Set last, so whoever sees Initialized can rely on collection being on and the
        // first-session step being done.
        state_ = FirebaseLoadState::Initialized;
    } catch (const Engine::TaskCancelled&) {
        // Cancellation is passed on with state_ untouched; it does not count as a failed start-up.
        throw;
    } catch (const std::exception& e) {
        // Left Initializing, every event of the run would wait for good: a failed start-up drops them instead.
        Engine::LogError("Firebase: the start-up failed: {}", e.what());
        state_ = FirebaseLoadState::ErrorToInitialize;
    }
}

MW_COMPONENT(FBAnalytics, Core::MWBehaviour);
MW_COMPONENT(FBManager, Core::MWBehaviour);
MW_COMPONENT(SetHuaweiKit, Core::MWBehaviour, _kitTemplate);

} // namespace Mirrowen::Features
