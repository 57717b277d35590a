/*
 * Four small listeners that turn game events into analytics events. Three of them subscribe in
 * WhenStarted and forward the string they are handed, under an event name and parameter key set on
 * the component. The leave listener instead counts spins and sends one report when it is
 * destroyed. Without a pipe the report is dropped silently.
 */
#include "features/rewards/wheel_analytics.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RouletteSpinEvent, Engine::Behaviour, eventPipe, rouletteSpinBehaviour, rouletteSpinnedEventName,
             rouletteSpinnedParameterKey);
MW_COMPONENT(RouletteItemRewardEvent, Engine::Behaviour, eventPipe, rouletteItemReward, itemRewardEventName,
             itemRewardParameterName);
MW_COMPONENT(RouletteLeaveEvent, Engine::Behaviour, eventPipe, rouletteSpinBehaviour, pauseLeaveSceneBehaviour,
             spinCounterEventName, spinCounterReasonParameterName, spinCounterActionParameterName, _reason);
MW_COMPONENT(DayRewardEvent, Engine::Behaviour, eventPipe, dayReward, dailyGiftEventName, dailyGiftParameterKey);

void RouletteSpinEvent::WhenStarted() {
    if (rouletteSpinBehaviour)
        rouletteSpinBehaviour->OnRouletteSpinned.Add<&RouletteSpinEvent::Spinned>(this);
}

void RouletteSpinEvent::Spinned(const std::string& triggeredBy) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(rouletteSpinnedEventName, {{rouletteSpinnedParameterKey, triggeredBy}});
}

void RouletteItemRewardEvent::WhenStarted() {
    // Empty entries are skipped; the rewards share one handler, and the tag name tells them apart
    // in the report.
    for (const Ref<RouletteItemReward>& reward : rouletteItemReward)
        if (reward)
            reward->OnItemRewarded.Add<&RouletteItemRewardEvent::Rewarded>(this);
}

void RouletteItemRewardEvent::Rewarded(const std::string& tag) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(itemRewardEventName, {{itemRewardParameterName, tag}});
}

void RouletteLeaveEvent::WhenStarted() {
    // A running count of its own, reported only if the wheel is already gone in WhenDestroyed.
    if (rouletteSpinBehaviour)
        rouletteSpinBehaviour->OnRouletteSpinned.Add(this, [this] { ++spins; });
}

// The spin count is read here, as the scene closes, from what this visit spun.
void RouletteLeaveEvent::WhenDestroyed() {
    // Replaces a reason given through SetReason; with neither, the field goes out as it stands,
    // "unknown" by default.
    if (pauseLeaveSceneBehaviour && pauseLeaveSceneBehaviour->LeavingSceneTriggered())
        _reason = "unfocused";
    // While the wheel still exists its own counter wins: 3 spins heard here and a counter of 4
    // report 4.
    if (rouletteSpinBehaviour)
        spins = rouletteSpinBehaviour->spinCounter;
    if (eventPipe)
        eventPipe->InvokeCustomEvent(spinCounterEventName, {{spinCounterReasonParameterName, _reason},
                                                            {spinCounterActionParameterName, std::to_string(spins)}});
}

void DayRewardEvent::WhenStarted() {
    if (dayReward)
        dayReward->OnDailyGiftCollected.Add<&DayRewardEvent::Collected>(this);
}

void DayRewardEvent::Collected(const std::string& day) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(dailyGiftEventName, {{dailyGiftParameterKey, day}});
}

} // namespace Mirrowen::Features
