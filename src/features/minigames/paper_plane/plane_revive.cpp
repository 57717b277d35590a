/*
 * Offers one way to fly on, by advert or by currency, and runs a timer against it. Both ways lead
 * to Revive, which sets the town moving and destroys the pop-up; the timer leads to StopGame, and
 * the close button withdraws the offer. Steering is off from WhenStarted until WhenDestroyed.
 */
#include "features/minigames/paper_plane/plane_revive.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/minigames/paper_plane/plane.hpp"

namespace Mirrowen::Features {

MW_REGISTER(PlaneMinigameReviveBehaviour, Engine::Behaviour) {
    MW_FIELDS(PlaneMinigameReviveBehaviour, minigameController, AdButton, curencyButton, closeButton, canPlayAds,
              reviveCurrecny, grantWithoutAdvert);
    type.Operation<&PlaneMinigameReviveBehaviour::AdButtonClicked>("AdButtonClicked");
    type.Operation<&PlaneMinigameReviveBehaviour::currencyButtonClicked>("currencyButtonClicked");
    type.Operation<&PlaneMinigameReviveBehaviour::StopRevive>("StopRevive");
}

void PlaneMinigameReviveBehaviour::WhenStarted() {
    if (AdButton)
        AdButton->Owner().SetActive(canPlayAds);
    if (curencyButton)
        curencyButton->Owner().SetActive(!canPlayAds);
    if (AdButton)
        AdButton->OnClick.Add<&PlaneMinigameReviveBehaviour::AdButtonClicked>(this);
    if (curencyButton)
        curencyButton->OnClick.Add<&PlaneMinigameReviveBehaviour::currencyButtonClicked>(this);
    if (closeButton) {
        closeButton->OnClick.Add<&PlaneMinigameReviveBehaviour::StopRevive>(this);
        boundClose_ = true;
    }
    timer_ = After(*this, waitForRevive, &PlaneMinigameReviveBehaviour::TimeUp);
    if (!minigameController)
        minigameController = Core::MWUtilities::FindComponent<MinigameController_Plane>();
    // Without this the finger reaching for a button could drag the plane along.
    if (minigameController && minigameController->navigator)
        minigameController->navigator->shouldDetect = false;
}

// Steering comes back here rather than in Revive, so it returns however the pop-up goes.
void PlaneMinigameReviveBehaviour::WhenDestroyed() {
    if (minigameController && minigameController->navigator)
        minigameController->navigator->shouldDetect = true;
}

void PlaneMinigameReviveBehaviour::TimeUp() {
    if (minigameController)
        minigameController->StopGame();
}

void PlaneMinigameReviveBehaviour::Revive() {
    // A timer left running could stop the flight just resumed.
    timer_.Cancel();
    if (minigameController)
        minigameController->RestartBuildingMovement();
    Engine::Destroy(Owner());
}

// The balance is tested again at the click: 99 does nothing, 250 leaves 150 and revives.
void PlaneMinigameReviveBehaviour::currencyButtonClicked() {
    if (!reviveCurrecny || reviveCurrecny->Amount() < MinigameController_Plane::reviveCost)
        return;
    reviveCurrecny->SetAmount(reviveCurrecny->Amount() - MinigameController_Plane::reviveCost);
    Revive();
}

void PlaneMinigameReviveBehaviour::AdButtonClicked() {
    WatchAdvert();
}

// The plane flies on after the advert however it ended, as it always has.
Engine::Task<> PlaneMinigameReviveBehaviour::WatchAdvert() {
    if (grantWithoutAdvert) {
        Revive();
        co_return;
    }
    std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
    // With no advert loaded the timer keeps running and the button can be pressed again;
    // isWatching turns away a second press during an advert.
    if (!ad || isWatching)
        co_return;
    Ref<PlaneMinigameReviveBehaviour> self(this);
    bool shown = false;
    {
        FocusPause focus;
        isWatching = true;
        // An advert may outlast the five seconds, and the timer would then stop the game behind
        // it.
        timer_.Cancel();
        try {
            co_await ad->ShowAsync();
            shown = true;
        } catch (const std::exception& e) {
            Engine::LogWarning("Paper plane: the revive advert ended with an error: {}", e.what());
        }
        // The pop-up may be destroyed during the wait; self is then empty and no member may be
        // touched.
        if (self)
            isWatching = false;
    }
    if (shown && self)
        Revive();
}

// The game's close button, pressed while the offer is open: the offer lets go, and the button closes the game.
void PlaneMinigameReviveBehaviour::StopRevive() {
    // The button belongs to the game, so only this pop-up's listeners are taken off; boundClose_
    // keeps a second call from repeating it.
    if (closeButton && boundClose_)
        closeButton->OnClick.RemoveAllOf(this);
    boundClose_ = false;
    timer_.Cancel();
}

} // namespace Mirrowen::Features
