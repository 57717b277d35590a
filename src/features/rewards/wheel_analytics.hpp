// What the wheels and the daily calendar report to analytics: each spin and why it was given, each item a wheel
// paid, how many spins a visit of a wheel made and why it ended, and each day of the calendar collected.
#pragma once

#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features {

class RouletteSpinEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<RouletteSpinBehaviour> rouletteSpinBehaviour;
    std::string rouletteSpinnedEventName, rouletteSpinnedParameterKey;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteSpinEvent);
    void Spinned(const std::string& triggeredBy);
};

class RouletteItemRewardEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::vector<Ref<RouletteItemReward>> rouletteItemReward;
    std::string itemRewardEventName, itemRewardParameterName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteItemRewardEvent);
    void Rewarded(const std::string& tag);
};

// Sent when the wheel's scene closes: the reason ("unfocused" when the app went to the background) and the spins.
class RouletteLeaveEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<RouletteSpinBehaviour> rouletteSpinBehaviour;
    Ref<Core::PauseLeaveSceneBehaviour> pauseLeaveSceneBehaviour;
    std::string spinCounterEventName, spinCounterReasonParameterName, spinCounterActionParameterName;
    std::string _reason = "unknown";

    void SetReason(const std::string& reason) { _reason = reason; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(RouletteLeaveEvent);
    int spins = 0;
};

class DayRewardEvent : public Engine::Behaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<DayRewardPanel> dayReward;
    std::string dailyGiftEventName, dailyGiftParameterKey;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DayRewardEvent);
    void Collected(const std::string& day);
};

} // namespace Mirrowen::Features
