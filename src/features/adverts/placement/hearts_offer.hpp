// The offer of hearts for a rewarded advert: a pop-up that hides the banner while it is open and plays a rewarded
// advert from its button. Beside it, the hearts manager opens it by itself when the count rises to 3, 10, 17 and so
// on, and once the advert was watched flies hearts from a point and counts them in up to 7, one every 0.7 seconds.
// A button elsewhere that asks for more hearts opens the same pop-up from its template through the static Show and
// Hide.
#pragma once

#include <string>

#include "core/handles/ref_counter.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Features {

class UIPopUpRewardedVideo : public MWBehaviour {
public:
    static constexpr const char* TemplateName = "templates/monetization/hearts_offer";
    static constexpr int RefillTarget = 7;

    bool isWatching = false;
    bool hasHearthReward = false;
    std::string hearthVideos; // not read
    Ref<Engine::Text> text;
    Engine::Event<> PopupRewardedShown; // the reward was earned
    Ref<Engine::Button> myButton;
    Ref<CurrencyType> sharedHeartCurrency;
    Ref<Core::ScriptableHandle> _hideBanner;

    // The pop-up made by the static Show; made again once it is gone.
    static inline Ref<Engine::SceneObject> thisObject;

    void Show();
    void Close();
    // The pop-up from its template under the parent, made once and open.
    static Ref<UIPopUpRewardedVideo> Show(Engine::Transform& parent);
    static Ref<UIPopUpRewardedVideo> Hide();

    Engine::Task<void> PlayVideoAsync();
    void PlayVideo() { PlayVideoAsync(); }
    void ResetHeartEventCaller() {}
    bool HidesBanner() const { return _bannerHideHandle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(UIPopUpRewardedVideo);
    int Hearts() const { return sharedHeartCurrency ? sharedHeartCurrency->Amount() : 0; }
    Core::RefCounter::Handle _bannerHideHandle;
};

class RewardedHearthsManager : public MWBehaviour {
public:
    static constexpr float HeartInterval = 0.7f;

    int previousNumberOfHearts = 0;
    Ref<Engine::SceneObject> heart;       // one flying heart
    Ref<Engine::SceneObject> heartOrigin; // where they appear; shown only while hearts are counted in
    Ref<CurrencyType> sharedHeartCurrency;

    void HandleOnHeartsChaged(Ref<CurrencyType> currency, int amount);
    void GetHeartsReward();
    bool Refilling() const { return refill.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(RewardedHearthsManager);
    int Hearts() const { return sharedHeartCurrency ? sharedHeartCurrency->Amount() : 0; }
    Routine YGetHearts();

    Ref<UIPopUpRewardedVideo> _rewardedVideo;
    RoutineSlot refill;
};

} // namespace Mirrowen::Features
