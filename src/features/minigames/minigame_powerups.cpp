/*
 * Runs the life of a power-up button, from the offer it shows to the tool it puts into play.
 * UpdateCounter picks what the button offers and stores the choice in type and noInternet; a press
 * acts on those stored values. A purchase or a watched advert first adds one to the owned amount,
 * and Activate then takes one away, so every way in passes through the same count. The running
 * controller's activePowerup decides which power-up is on; Activate sets it and Deactivate clears
 * it.
 */
#include "features/minigames/minigame_powerups.hpp"

#include <algorithm>
#include <cctype>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/rewards/gift_trip.hpp"

namespace Mirrowen::Features {

MW_ENUM(MinigamePowerups::PowerupType, Ad, Currency);
MW_REGISTER(MinigamePowerups, Engine::Behaviour) {
    MW_FIELDS(MinigamePowerups, powerupCurrency, powerupTemplate, socket, XButton, PowerUpButton, powerupCounterObject,
              powerupAmount, powerupBuyButton, powerupPriceText, powerupPrice, adAmouth, heartAmouth, greyButton,
              priceCurrency, activateSound, NoInternetPopup, NoAdsPopup, grantWithoutAdvert);
    type.Event<&MinigamePowerups::OnPowerUpUnlocked>("OnPowerUpUnlocked");
    type.Event<&MinigamePowerups::OnPowerUpActivated>("OnPowerUpActivated");
    type.Operation<&MinigamePowerups::OnPowerupButtonDezactivate>("OnPowerupButtonDezactivate");
}
MW_COMPONENT(PowerupDraggablePlacer, Engine::Behaviour, targetSocket);

namespace {
void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void DropHeld() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
}
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, so each character is taken as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

// A currency named "MagicWand" gives "magicwand"; without a currency the object's own name is
// used.
std::string MinigamePowerups::PowerupName() const {
    return powerupCurrency ? Lower(powerupCurrency->Name()) : Lower(Owner().Name());
}

// Without a running game no power-up counts as on, whatever its tool or buttons show.
bool MinigamePowerups::IsOn() const {
    MinigameController* game = MinigameController::Running();
    return game && game->activePowerup.Get() == this;
}

void MinigamePowerups::WhenStarted() {
    noInternet = false;
    if (powerupPriceText)
        powerupPriceText->text = std::to_string(powerupPrice);
    activateAudioController = Core::BorrowSound(*this, activateSound);
    if (XButton)
        XButton->OnClick.Add<&MinigamePowerups::OnPowerupButtonDezactivate>(this);
    if (PowerUpButton)
        PowerUpButton->OnClick.Add<&MinigamePowerups::OnPowerupButtonPressed>(this);
    UpdateCounter();
}

void MinigamePowerups::WhenDestroyed() {
    if (activateAudioController)
        activateAudioController->Stop();
}

// Any owned power-up hides the offer. With none owned and no connection the hearts decide: at a
// price of 30, an amount of 30 gives the heart offer and 29 the grey button. The connection is
// tested first, so online the advert is offered even to a child with enough hearts.
void MinigamePowerups::UpdateCounter() {
    Show(greyButton, false);
    if (Owned() > 0) {
        Show(adAmouth, false);
        Show(heartAmouth, false);
        Show(powerupBuyButton, false);
        Show(powerupCounterObject, true);
        if (powerupAmount)
            powerupAmount->text = std::to_string(Owned());
        return;
    }
    Show(powerupCounterObject, false);
    if (HasInternet()) {
        Show(adAmouth, true);
        Show(heartAmouth, false);
        type = PowerupType::Ad;
        noInternet = false;
        Show(powerupBuyButton, true);
    } else if (!priceCurrency || priceCurrency->Amount() < powerupPrice) {
        Show(adAmouth, false);
        Show(heartAmouth, false);
        Show(powerupBuyButton, false);
        Show(greyButton, true);
        // The press tests this flag before type, which still holds whatever the last offer set.
        noInternet = true;
    } else {
        Show(adAmouth, false);
        Show(heartAmouth, true);
        type = PowerupType::Currency;
        noInternet = false;
        Show(powerupBuyButton, true);
    }
}

void MinigamePowerups::OnPowerupButtonPressed() {
    if (IsOn())
        return;
    if (Owned() <= 0) {
        if (noInternet) {
            if (NoInternetPopup)
                NoInternetPopup->ShowPopup();
            return;
        }
        if (type == PowerupType::Ad) {
            // Nothing here waits for the advert; WatchAdvert itself grants the power-up and
            // switches it on afterwards.
            WatchAdvert();
            return;
        }
        // The hearts may have been spent elsewhere since the offer was drawn, so the price is
        // tested again before anything is taken.
        if (!priceCurrency || !powerupCurrency || priceCurrency->Amount() < powerupPrice) {
            if (NoAdsPopup)
                NoAdsPopup->ShowPopup();
            return;
        }
        // The event carries the change, not the new total, and goes out before the amount is set.
        // With 45 hearts and a price of 30 it reports -30, then the amount becomes 15.
        CurrencyChanged.Raise(priceCurrency, -powerupPrice);
        priceCurrency->SetAmount(priceCurrency->Amount() - powerupPrice);
        Obtained("purchased_by_" + Lower(priceCurrency->Name()));
    }
    SwitchOn();
}

// Only adds to the count; the caller must follow with SwitchOn, whose Activate uses up the one
// just added.
void MinigamePowerups::Obtained(const std::string& how) {
    if (powerupCurrency)
        powerupCurrency->SetAmount(powerupCurrency->Amount() + 1);
    OnPowerUpUnlocked.Raise(PowerupName(), how);
}

// The one that is on goes off first: one power-up of a game at a time.
void MinigamePowerups::SwitchOn() {
    if (MinigameController* game = MinigameController::Running(); game && game->activePowerup)
        game->activePowerup->Deactivate();
    Activate();
}

Engine::Task<> MinigamePowerups::WatchAdvert() {
    if (grantWithoutAdvert) {
        Obtained(rewardedFromAd);
        SwitchOn();
        co_return;
    }
    std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
    if (!ad) {
        Show(greyButton, true);
        co_return;
    }
    // A second press while an advert is still being shown starts no other.
    if (isWatching)
        co_return;
    Ref<MinigamePowerups> self(this);
    bool watched = false;
    {
        // Lasts to the end of this block, so it is released before the power-up is granted and
        // switched on.
        FocusPause focus;
        isWatching = true;
        try {
            watched = co_await ad->ShowAsync();
        } catch (const std::exception& e) {
            Engine::LogWarning("Power-up {}: the rewarded advert ended with an error: {}", PowerupName(), e.what());
        }
        if (self)
            isWatching = false;
    }
    // An error leaves watched false, and a button destroyed during the advert has nothing left to
    // switch on; either way nothing is granted.
    if (watched && self) {
        Obtained(rewardedFromAd);
        SwitchOn();
    }
}

void MinigamePowerups::Activate() {
    PlayOnce(*this, activateSound);
    // Hearts just spent can put the offers of other power-ups out of reach, so the whole game's
    // buttons are drawn again.
    if (MinigameController* game = MinigameController::Running())
        for (const Ref<MinigamePowerups>& other : game->powerups)
            if (other)
                other->UpdateCounter();
    // Clamped at zero, so activating with none owned cannot leave a negative count.
    if (powerupCurrency)
        powerupCurrency->SetAmount(std::max(0, powerupCurrency->Amount() - 1));
    UpdateCounter();
    // Using the last one makes UpdateCounter bring the offer back, so it is hidden after that
    // call, for as long as the power-up is on.
    Show(powerupBuyButton, false);
    DropHeld();
    if (powerupTemplate) {
        Engine::Transform* parent = socket ? &socket->GetTransform() : &GetTransform();
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*powerupTemplate, parent);
        made->SetActive(true);
        powerupObject = Ref<Engine::SceneObject>(made);
        // The tool learns its socket only now, after it is made; a template without a placer
        // simply stays where it is let go.
        if (Ref<PowerupDraggablePlacer> placer = made->GetInChildren<PowerupDraggablePlacer>(true))
            placer->targetSocket = socket;
    }
    if (XButton)
        XButton->Owner().SetActive(true);
    // Set before the event below, so a listener that asks IsOn gets true.
    if (MinigameController* game = MinigameController::Running())
        game->activePowerup = Ref<MinigamePowerups>(this);
    OnPowerUpActivated.Raise(PowerupName());
}

void MinigamePowerups::Deactivate() {
    // Brings back the offer that Activate hid.
    UpdateCounter();
    // The tool may be in the child's hand, so it is let go before it is destroyed.
    DropHeld();
    if (powerupObject)
        Engine::Destroy(*powerupObject);
    powerupObject = {};
    if (XButton)
        XButton->Owner().SetActive(false);
    // Cleared only if it is this one, so a late call cannot switch off another power-up's claim.
    if (MinigameController* game = MinigameController::Running(); game && game->activePowerup.Get() == this)
        game->activePowerup = {};
}

void MinigamePowerups::OnPowerupButtonDezactivate() {
    if (IsOn())
        Deactivate();
}

void PowerupDraggablePlacer::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (draggable)
        draggable->OnPointerUp.Add<&PowerupDraggablePlacer::Released>(this);
}

// The socket is read at each release rather than at start, because Activate fills it in after
// making the tool.
void PowerupDraggablePlacer::Released() {
    if (!targetSocket || !draggable)
        return;
    // Emptying comes first; after Receive it would turn out the tool just put back.
    targetSocket->DiscardAll();
    targetSocket->Receive(*draggable, true);
}

} // namespace Mirrowen::Features
