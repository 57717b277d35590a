// After a crash the flight halts and the revive pop-up gives the child five seconds to fly on, for a rewarded advert
// while online or for 100 hearts otherwise; then the game ends.
#pragma once

#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Features {

class MinigameController_Plane;

class PlaneMinigameReviveBehaviour : public Engine::Behaviour {
public:
    static constexpr float waitForRevive = 5;

    Ref<MinigameController_Plane> minigameController;
    Ref<Engine::Button> AdButton, curencyButton;
    Ref<Engine::Button> closeButton; // the game's own, handed over
    bool canPlayAds = false;
    Ref<CurrencyType> reviveCurrecny;
    bool isWatching = false;
    // Only for trying the game out: the advert offer revives without an advert. Never set in shipped scenes.
    bool grantWithoutAdvert = false;

    void AdButtonClicked();
    void currencyButtonClicked();
    void StopRevive();
    bool TimerRunning() const { return timer_.Pending(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(PlaneMinigameReviveBehaviour);
    void Revive();
    void TimeUp();
    Engine::Task<> WatchAdvert();
    TimedCall timer_;
    bool boundClose_ = false;
};

} // namespace Mirrowen::Features
