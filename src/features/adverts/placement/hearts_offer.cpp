/*
 * Offers hearts for a rewarded advert and counts the reward in. A change of the heart currency
 * reaches the manager, which may open the pop-up on its own object; opening takes a hold on the
 * banner's hide handle and closing lets it go. The button starts the advert, a completed one
 * raises PopupRewardedShown, and the manager answers by raising the currency step by step. Those
 * steps change the same currency the manager watches, so the counting and the opening rule must be
 * kept in agreement.
 */
#include "features/adverts/placement/hearts_offer.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/adverts/placement/scene_search.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Features {

MW_REGISTER(UIPopUpRewardedVideo, MWBehaviour) {
    MW_FIELDS(UIPopUpRewardedVideo, isWatching, hasHearthReward, hearthVideos, text, PopupRewardedShown, myButton,
              sharedHeartCurrency, _hideBanner);
    type.Operation<&UIPopUpRewardedVideo::Close>("Close");
}
MW_COMPONENT(RewardedHearthsManager, MWBehaviour, previousNumberOfHearts, heart, heartOrigin, sharedHeartCurrency);

void UIPopUpRewardedVideo::WhenStarted() {
    if (myButton)
        myButton->OnClick.Add<&UIPopUpRewardedVideo::PlayVideo>(this);
}

// A pop-up that goes away while open must not keep the banner hidden for the rest of the run.
void UIPopUpRewardedVideo::WhenDestroyed() {
    _bannerHideHandle.Dispose();
}

// Does nothing unless hasHearthReward is set. With children, the first is shown and the second
// hidden; without any, the object itself is switched on.
void UIPopUpRewardedVideo::Show() {
    if (!hasHearthReward)
        return;
    Engine::Transform& t = GetTransform();
    if (t.ChildCount() == 0) {
        Owner().SetActive(true);
    } else {
        t.Child(0)->Owner().SetActive(true);
        if (t.ChildCount() > 1)
            t.Child(1)->Owner().SetActive(false);
    }
    // A pop-up closed before is at scale 0: open means seen, or it would hide the banner for nothing.
    t.SetLocalScale(Vec3::One());
    // Showing an open pop-up again must not take a second hold, since Close releases one.
    if (!_bannerHideHandle.IsHeld() && _hideBanner)
        _bannerHideHandle = _hideBanner->GetHandle();
    // The label is what is missing to the target: 3 hearts give "4x", and 7 or more give "0x"
    // rather than a negative number.
    if (text)
        text->text = std::to_string(std::max(0, RefillTarget - Hearts())) + "x";
}

// Hidden by scale and not switched off, so the object stays active and can be opened again.
// Anything that opens it has to restore the scale.
void UIPopUpRewardedVideo::Close() {
    GetTransform().SetLocalScale(Vec3::Zero());
    _bannerHideHandle.Dispose();
}

// One shared copy serves all callers. The parent counts only when the copy is made; later calls
// reopen it where it already hangs. An empty result means that the template could not be loaded.
Ref<UIPopUpRewardedVideo> UIPopUpRewardedVideo::Show(Engine::Transform& parent) {
    if (!thisObject) {
        Engine::SceneLoader* loader = Engine::SceneLoader::Current();
        std::string error;
        auto* made = loader
                         ? dynamic_cast<Engine::SceneObject*>(Engine::Assets::Load(
                               Engine::TypeOf<Engine::SceneObject>(), loader->Reader().Content(), TemplateName, error))
                         : nullptr;
        if (!made) {
            Engine::LogError("the hearts offer cannot be made: {}", loader ? error : "no scene loader");
            return {};
        }
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*made, &parent);
        copy->SetActive(true);
        thisObject = Ref<Engine::SceneObject>(copy);
    }
    // Undoes the zero scale left by Close and centres the pop-up again on each opening.
    Engine::Transform& t = thisObject->GetTransform();
    t.SetLocalScale(Vec3::One());
    t.SetLocalPosition(Vec3::Zero());
    if (Ref<Engine::RectTransform> rect = thisObject->Get<Engine::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    Ref<UIPopUpRewardedVideo> popup = thisObject->Get<UIPopUpRewardedVideo>();
    if (popup)
        popup->Show();
    return popup;
}

Ref<UIPopUpRewardedVideo> UIPopUpRewardedVideo::Hide() {
    if (!thisObject)
        return {};
    Ref<UIPopUpRewardedVideo> popup = thisObject->Get<UIPopUpRewardedVideo>();
    if (popup)
        popup->Close();
    return popup;
}

Engine::Task<void> UIPopUpRewardedVideo::PlayVideoAsync() {
    // The grant without an advert is for the editor only: every build of the game reports itself a debug build.
    if (Engine::App::IsEditor()) {
        PopupRewardedShown.Raise();
        Close();
        co_return;
    }
    // Kept as a shared pointer across the wait, so the advert lives until its showing has ended. A
    // second press while one is watched ends here.
    std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
    if (isWatching || !ad)
        co_return;
    {
        FocusPause focus;
        try {
            isWatching = true;
            // Only a true result earns the reward. On false or an exception the pop-up stays open
            // and no hearts are given.
            if (co_await ad->ShowAsync()) {
                PopupRewardedShown.Raise();
                Close();
            }
        } catch (const std::exception& e) {
            Engine::LogWarning("{}: the rewarded advert ended with an error: {}", Path(), e.what());
        }
        // Reached after success, refusal and a caught error alike; otherwise the button would stay
        // dead.
        isWatching = false;
    }
    // Lets the banner back even when the pop-up was not closed above. After a Close there is
    // nothing left to release.
    _bannerHideHandle.Dispose();
}

void RewardedHearthsManager::WhenCreated() {
    _rewardedVideo = Get<UIPopUpRewardedVideo>();
    if (!_rewardedVideo)
        Engine::LogError("UIPopUpRewardedVideo is null in this object {}", Owner().Name());
    if (heartOrigin)
        heartOrigin->SetActive(false);
    // Gives the first change a true count to compare with; starting from 0, the first fall to 3
    // hearts would look like a rise.
    previousNumberOfHearts = Hearts();
}

void RewardedHearthsManager::WhenStarted() {
    if (Core::MWSaveManager::Instance && sharedHeartCurrency)
        sharedHeartCurrency->OnAmountChanged.Add<&RewardedHearthsManager::HandleOnHeartsChaged>(this);
    if (_rewardedVideo)
        _rewardedVideo->PopupRewardedShown.Add<&RewardedHearthsManager::GetHeartsReward>(this);
}

void RewardedHearthsManager::HandleOnHeartsChaged(Ref<CurrencyType>, int) {
    Ref<DayRewardPanel> panel = FindFirstInLoadedScenes<DayRewardPanel>();
    const bool panelVisible = panel && panel->IsVisible();
    const int count = Hearts();
    // Only a rise that lands on the number opens the offer: 2 to 3 does, 4 to 3 and 2 to 4 do not.
    // A rise that falls while the daily panel is visible is not made up for later, because the
    // count is remembered all the same.
    if (count >= 0 && count % UIPopUpRewardedVideo::RefillTarget == 3 && !panelVisible &&
        previousNumberOfHearts < count && _rewardedVideo)
        _rewardedVideo->Show();
    previousNumberOfHearts = count;
}

void RewardedHearthsManager::GetHeartsReward() {
    refill.Restart(this, YGetHearts());
}

Routine RewardedHearthsManager::YGetHearts() {
    if (heartOrigin)
        heartOrigin->SetActive(true);
    const int start = Hearts();
    // From 3 hearts there are 4 steps, 4 to 7; from 7 up there are none.
    const int steps = start <= UIPopUpRewardedVideo::RefillTarget - 1 ? UIPopUpRewardedVideo::RefillTarget - start : 0;
    for (int step = 0; step < steps; ++step) {
        if (heart && heartOrigin) {
            Engine::SceneObject* flying = Engine::SceneObject::Instantiate(*heart);
            flying->GetTransform().SetPosition(heartOrigin->GetTransform().Position());
            flying->SetActive(true);
        }
        co_await Seconds(HeartInterval);
        if (!sharedHeartCurrency)
            continue;
        // Never through 3: the count in would meet the offer's own rule.
        if (Hearts() == 2) {
            sharedHeartCurrency->SetAmount(4);
            ++step;
        } else {
            sharedHeartCurrency->SetAmount(Hearts() + 1);
        }
    }
    if (heartOrigin)
        heartOrigin->SetActive(false);
}

} // namespace Mirrowen::Features
