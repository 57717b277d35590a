// The minigames' analytics: entering a minigame, obtaining and using power-ups, and the score of a run. Event names
// and parameter keys are the scene's; what each event carries is fixed here.
#pragma once

#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Core {
class PauseLeaveSceneBehaviour;
}

namespace Mirrowen::Features {

class MinigameController;
class MinigamePowerups;
class MinigameStarter;

class MiniGameEnterEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string minigameEnterEventName = "minigame_entered";
    std::string minigameEnterParameterName = "minigame";
    // When empty, it is filled from the running starter as this component starts.
    Ref<MinigameStarter> minigameStarter;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MiniGameEnterEvent);
    void Entered(const std::string& sceneName);
};

class MiniGamePowerUpEvents : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    // Sent without parameters, ahead of the acquired event and not instead of it.
    std::string minigameAdWatchedEvent = "minigame_ad_watched";
    std::string powerUpAcquiredEventName = "powerup_acquired";
    std::string powerUpAcquiredNameParamaterKey = "powerup";
    std::string powerUpAcquiredWithParamaterKey = "acquired_with";
    std::string powerUpUsedEventName = "powerup_used";
    std::string powerUpUsedParamaterKey = "powerup";
    // Gone through once, at the start, so a power-up added later is not heard. Empty entries are
    // skipped.
    std::vector<Ref<MinigamePowerups>> listOfPowerUps;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MiniGamePowerUpEvents);
    // The value of how decides whether the ad event goes out, and is itself sent on unchanged.
    void Obtained(const std::string& powerup, const std::string& how);
    void Used(const std::string& powerup);
};

// Reports once, when the minigame's scene goes.
class MiniGameScoreEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string minigameScoreEventName = "minigame_score";
    std::string minigameNameParameterKey = "minigame";
    std::string minigameRewardParameterKey = "reward";
    std::string minigameMissionCounterParameterKey = "missions";
    std::string minigameReasonParameterKey = "reason";
    // Source of the reward and mission totals. It is not looked up when empty; both then go out as
    // 0.
    Ref<MinigameController> minigameController;
    // Optional. When it reports that the scene is being left, the stored reason is overridden.
    Ref<Core::PauseLeaveSceneBehaviour> pauseLeaveSceneBehaviour;
    // Goes out as it stands when SetReason was not called and no leaving was reported.
    std::string _reason = "unknown";

    // Only stores the text: the last call before destruction counts.
    void SetReason(const std::string& reason) { _reason = reason; }

protected:
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MiniGameScoreEvent);
};

} // namespace Mirrowen::Features
