// Where the game's analytics events go. FirebaseEventsManager is the one listener of the analytics pipe: an event
// goes to the analytics service at once when the start-up has finished, waits for it while it runs, and is dropped
// when it failed, when no start-up manager turns up within ten seconds, or on a device where analytics stay off.
// FirebaseRoomSessionHandler reports, at each change of room, how long the player stayed in the room left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/analytics/time_spent.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/time/routine.hpp"
#include "features/services/analytics_service.hpp"

namespace Mirrowen::Features {

class FirebaseEventsManager : public Core::MWBehaviour {
public:
    using Parameters = Core::AnalyticEventPipe::Parameters;
    Engine::Ref<Core::AnalyticEventPipe> analyticEventPipe;

    void SimpleFirebaseEvent(const std::string& eventName);
    void CustomFirebaseEvent(const std::string& eventName, const Parameters& customParameters);
    // One service parameter per entry, in order; throws on an entry with no value.
    static std::vector<AnalyticsService::Parameter> CreateParameters(const Parameters& customParameters);
    // A text wins over an integer, an integer over a real; "Parameter null!" when none is set.
    static AnalyticsService::Parameter VerifyCustomParameterValue(const Core::AnalyticEventPipe::AnalyticParameter& p);
    // Waits for the start-up, then calls done with true (send) or false (drop).
    Engine::Routine WaitFirebaseDependencies(std::function<void(bool)> done);

protected:
    void WhenCreated() override;
};

class FirebaseRoomSessionHandler : public Core::MWBehaviour {
public:
    Engine::Ref<Core::AnalyticEventPipe> eventPipe;

    void HandleOnRoomChanged(const Core::MWGeneralGameManager::RoomInformations& info);
    void ApplicationPause(bool& stopNextCallbacks);
    // The room entered at the last reported change; none at first and after a pause.
    const std::optional<std::string>& LastRoom() const { return lastRoom; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    std::optional<std::string> lastRoom;
    Core::TimeSpent _timeSpent{Engine::DateTime::UtcNow()};
    bool listening_ = false;
};

} // namespace Mirrowen::Features
