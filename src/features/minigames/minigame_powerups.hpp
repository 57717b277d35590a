// A minigame's power-ups: each a button backed by a power-up currency, whose amount is how many of it the child owns.
// Pressing it uses one and switches it on; one power-up of a game is on at a time. With none owned the button offers
// one for a rewarded advert while the device is online, for a price in hearts otherwise, and greys when neither can
// be had. A game's power-up overrides switching on and off to change its game.
#pragma once

#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Features {

class GenericPopupBehaviour;

class MinigamePowerups : public Engine::Behaviour, public IChangeCurrency {
public:
    enum class PowerupType { Ad = 0, Currency = 1 };

    Ref<CurrencyType> powerupCurrency;        // how many are owned; its name names the power-up in events
    Ref<Engine::SceneObject> powerupTemplate; // a tool put into play while on
    Ref<MWSocket> socket;                     // where the tool is made and springs back to
    Ref<Engine::Button> XButton;              // shown while on; switches it off
    Ref<Engine::Button> PowerUpButton;
    Ref<Engine::SceneObject> powerupCounterObject;
    Ref<Engine::Text> powerupAmount;
    Ref<Engine::SceneObject> powerupBuyButton; // the offer when none is owned
    Ref<Engine::Text> powerupPriceText;
    int powerupPrice = 30;
    Ref<Engine::SceneObject> adAmouth;      // the advert icon of the offer
    Ref<Engine::SceneObject> heartAmouth;   // the price icon of the offer
    Ref<Engine::SceneObject> greyButton;    // no offer can be had
    Ref<Engine::SceneObject> powerupObject; // the tool while on
    Ref<CurrencyType> priceCurrency;
    Ref<Engine::AudioClip> activateSound;
    Ref<Core::MWAudioController> activateAudioController;
    Ref<GenericPopupBehaviour> NoInternetPopup;
    Ref<GenericPopupBehaviour> NoAdsPopup;
    PowerupType type = PowerupType::Ad;
    bool isWatching = false;
    bool noInternet = false;
    // Only for trying the game out: an advert offer grants at once, without an advert. Never set in shipped scenes.
    bool grantWithoutAdvert = false;
    // A power-up was obtained: its name, and "purchased_by_<currency>" or "rewarded_from_ad".
    Engine::Event<const std::string&, const std::string&> OnPowerUpUnlocked;
    Engine::Event<const std::string&> OnPowerUpActivated;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;

    static inline const std::string rewardedFromAd = "rewarded_from_ad";

    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // The power-up's name in events: its currency's name in lower case.
    std::string PowerupName() const;
    int Owned() const { return powerupCurrency ? powerupCurrency->Amount() : 0; }
    bool IsOn() const;

    virtual void OnPowerupButtonDezactivate();
    virtual void Activate();
    virtual void Deactivate();
    void UpdateCounter();
    void OnPowerupButtonPressed();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MinigamePowerups);
    Engine::Task<> WatchAdvert();
    void Obtained(const std::string& how);
    void SwitchOn();
};

// On a power-up's tool: whenever it is let go, its socket takes it back.
class PowerupDraggablePlacer : public Engine::Behaviour {
public:
    Ref<MWSocket> targetSocket;
    Ref<MWDraggableObject> draggable;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PowerupDraggablePlacer);
    void Released();
};

} // namespace Mirrowen::Features
