/*
 * Turns what happens around a minigame run into analytics events on an event pipe. Two of the
 * components subscribe as they start, one to the starter and one to the listed power-ups, and send
 * when those raise their events. The third subscribes to nothing: it gathers the run's totals and
 * sends them as it is destroyed. Without a pipe nothing is sent.
 */
#include "features/minigames/minigame_events.hpp"

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_powerups.hpp"
#include "features/minigames/minigame_starter.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MiniGameEnterEvent, Engine::Behaviour, eventPipe, minigameEnterEventName, minigameEnterParameterName,
             minigameStarter);
MW_COMPONENT(MiniGamePowerUpEvents, Engine::Behaviour, eventPipe, minigameAdWatchedEvent, powerUpAcquiredEventName,
             powerUpAcquiredNameParamaterKey, powerUpAcquiredWithParamaterKey, powerUpUsedEventName,
             powerUpUsedParamaterKey, listOfPowerUps);
MW_REGISTER(MiniGameScoreEvent, Engine::Behaviour) {
    MW_FIELDS(MiniGameScoreEvent, eventPipe, minigameScoreEventName, minigameNameParameterKey,
              minigameRewardParameterKey, minigameMissionCounterParameterKey, minigameReasonParameterKey,
              minigameController, pauseLeaveSceneBehaviour);
    type.Operation<&MiniGameScoreEvent::SetReason>("SetReason");
}

using Parameter = Core::AnalyticEventPipe::AnalyticParameter;

void MiniGameEnterEvent::WhenStarted() {
    // A starter set in the scene wins, and the running one is the fallback. With neither, no entry
    // is reported, because the lookup is not repeated after the start.
    if (!minigameStarter)
        minigameStarter = MinigameStarter::Instance;
    if (minigameStarter)
        minigameStarter->OnMiniGameStarted.Add<&MiniGameEnterEvent::Entered>(this);
}

void MiniGameEnterEvent::Entered(const std::string& sceneName) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(minigameEnterEventName, {Parameter(minigameEnterParameterName, sceneName)});
}

void MiniGamePowerUpEvents::WhenStarted() {
    for (const Ref<MinigamePowerups>& powerup : listOfPowerUps)
        if (powerup) {
            powerup->OnPowerUpUnlocked.Add<&MiniGamePowerUpEvents::Obtained>(this);
            powerup->OnPowerUpActivated.Add<&MiniGamePowerUpEvents::Used>(this);
        }
}

void MiniGamePowerUpEvents::Obtained(const std::string& powerup, const std::string& how) {
    if (!eventPipe)
        return;
    // A power-up earned by an ad sends two events, the plain ad event and then the acquisition;
    // one obtained any other way sends only the acquisition.
    if (how == MinigamePowerups::rewardedFromAd)
        eventPipe->InvokeSimpleEvent(minigameAdWatchedEvent);
    eventPipe->InvokeCustomEvent(powerUpAcquiredEventName, {Parameter(powerUpAcquiredNameParamaterKey, powerup),
                                                            Parameter(powerUpAcquiredWithParamaterKey, how)});
}

void MiniGamePowerUpEvents::Used(const std::string& powerup) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(powerUpUsedEventName, {Parameter(powerUpUsedParamaterKey, powerup)});
}

void MiniGameScoreEvent::WhenDestroyed() {
    // Checked at the very end, so that leaving through the pause replaces whatever SetReason
    // stored: a run marked "won" still goes out as "unfocused".
    if (pauseLeaveSceneBehaviour && pauseLeaveSceneBehaviour->LeavingSceneTriggered())
        _reason = "unfocused";
    if (!eventPipe)
        return;
    const Engine::Scene* scene = Owner().GetScene();
    // The totals are read only now, when the run is over. Without a controller both count as 0 and
    // the event is still sent.
    const int reward = minigameController ? minigameController->rewardsCollected : 0;
    const int missions = minigameController ? minigameController->missionCounter : 0;
    eventPipe->InvokeCustomEvent(minigameScoreEventName,
                                 {Parameter(minigameNameParameterKey, scene ? scene->Name() : std::string()),
                                  Parameter(minigameRewardParameterKey, reward),
                                  Parameter(minigameMissionCounterParameterKey, missions),
                                  Parameter(minigameReasonParameterKey, _reason)});
}

} // namespace Mirrowen::Features
