/*
 * Builds the levels of the reward pass from their data assets and carries each reward from the tap
 * to the payment. A column asset copies its template, fills the reward sides and hands back the
 * level's star. Once the star's fill reaches half, its event wakes the sides and makes their
 * buttons claimable. A tap stores the claim in the record first, and the reward is paid when the
 * button has settled or when the side is destroyed before that. Payment also raises an event on
 * the shared pop-up manager, which shows what was collected and shrinks itself away when the last
 * pop-up is tapped.
 */
#include "features/album/pass/pass_rewards.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "features/album/pass/pass_record.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(QuillpassScriptableReward, DataAssetWithID, eventPipe);
MW_COMPONENT(QuillpassCurrencyReward, QuillpassScriptableReward, currencyRewardAmount, currencyType);
MW_COMPONENT(QuillpassPowerUpReward, QuillpassCurrencyReward);
MW_COMPONENT(QuillpassItemReward, QuillpassScriptableReward, uniqueTag);
MW_COMPONENT(QuillpassScriptableBaseColumn, Engine::DataAsset, itemUnlockedClip);
MW_COMPONENT(QuillpassNormalColumn, QuillpassScriptableBaseColumn, levelTemplate, vipSprite, freeSprite,
             vipScriptableReward, freeScriptableReward);
MW_COMPONENT(QuillpassSpecialColumn, QuillpassScriptableBaseColumn, levelTemplate, specialRewardIcon,
             specialScriptableReward);
MW_COMPONENT(QuillpassRewardsDatabase, Engine::DataAsset, quillPassScriptableRewards);
// Reward is missing from these fields because it is not set up on the template: SideOf assigns it
// when the column is built.
MW_COMPONENT(QuillpassBaseType, MWBehaviour, rewardIcon, rewardFrame, rewardButton, audioSource, rewardUnlocked,
             rewardAmountText, glowFrame);
MW_COMPONENT(QuillpassFreeType, QuillpassBaseType);
MW_COMPONENT(QuillpassSpecialType, QuillpassBaseType, rewardEffect);
MW_COMPONENT(QuillpassVIPType, QuillpassBaseType, rewardEffect, rewardLock, vipBought, lockClip, itemUnlockedClip);
MW_COMPONENT(QuillpassStar, MWBehaviour, starPercentageBar, starImage, coloredStar, coloredNumberStar, vipSide,
             freeSide, specialSide, starText, starIndex);
MW_COMPONENT(QuillpassClickedRewardsManager, MWBehaviour, rewardTemplate, itemUnlockedClip);
MW_COMPONENT(QuillpassRewardCollectedPopUp, MWBehaviour, rewardFrame, rewardIcon, rewardButton, clip);

using Engine::Tween;

namespace {
void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Interactable(const Ref<Engine::Button>& button, bool interactable) {
    if (button)
        button->interactable = interactable;
}
} // namespace

// ---------------------------------------------------------------------------------------------------- rewards

bool QuillpassScriptableReward::Claimed() const {
    // A key that was not stored, or holds something other than an integer, reads as 0 and so as
    // unclaimed. The record falls back to the preferences, so a claim kept there still counts.
    return Quillpass::Record::GetInt(ClaimedKey()) == 1;
}

// Without a pipe the event is dropped and the payment goes on as usual.
void QuillpassScriptableReward::CallAnalyticsEvent(const CurrencyType& currency, int amount) const {
    if (eventPipe)
        eventPipe->InvokeCustomEvent("currency_earned",
                                     {{"currency", currency.Name()}, {"amount", amount}, {"from", "roomba_roulette"}});
}

// With no currency set, nothing is reported or added. Otherwise the amount is added to the
// balance: a reward of 50 on a balance of 120 sets 170.
void QuillpassCurrencyReward::GiveReward() {
    if (!currencyType)
        return;
    CallAnalyticsEvent(*currencyType, currencyRewardAmount);
    currencyType->SetAmount(currencyType->Amount() + currencyRewardAmount);
}

// The claim is already stored when this runs, so a reward without a tag stays claimed and unlocks
// nothing.
void QuillpassItemReward::GiveReward() {
    if (uniqueTag)
        UnlockForGood(*uniqueTag);
}

// ---------------------------------------------------------------------------------------------------- columns

namespace {
// Finds the side of the wanted type in a freshly copied level and fills it from the column asset.
// A template without such a side gives back an empty reference, and the column is built without
// it.
template <class Side>
Ref<Side> SideOf(Engine::SceneObject& level, const std::string& name, const Ref<Engine::Sprite>& icon,
                 const Ref<QuillpassScriptableReward>& reward, const Ref<Engine::AudioClip>& clip, bool amount) {
    const Ref<Side> side = level.GetInChildren<Side>(true);
    if (!side)
        return side;
    side->Owner().SetName(name);
    if (side->rewardIcon)
        side->rewardIcon->sprite = icon;
    // WhenStarted reads Reward to choose between listening for taps and disabling the button, so
    // it has to be set while the column is being built.
    side->Reward = reward;
    if (side->audioSource)
        side->audioSource->SetClip(clip);
    if (amount && side->rewardAmountText) {
        // The amount interface is not a base of the reward type, so it is looked for at run time.
        // A currency reward of 25 writes "25"; an item reward, or no reward at all, gives null
        // here and hides the label.
        if (const auto* counted = dynamic_cast<const IRewardHaveAmount*>(reward.Get()))
            side->rewardAmountText->text = std::to_string(counted->Value());
        else
            side->rewardAmountText->Owner().SetActive(false);
    }
    return side;
}
// Copies the template under the strip, and returns null when there is none, which both column
// types pass on to their caller.
Engine::SceneObject* Level(const Ref<Engine::SceneObject>& levelTemplate, Engine::Transform& spawnLocation, int level) {
    if (!levelTemplate)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*levelTemplate, &spawnLocation);
    copy->SetName("Level " + std::to_string(level));
    copy->SetActive(true);
    return copy;
}
} // namespace

QuillpassStar* QuillpassNormalColumn::CreateQuillpassColumn(Engine::Transform& spawnLocation, int level) {
    Engine::SceneObject* copy = Level(levelTemplate, spawnLocation, level);
    if (!copy)
        return nullptr;
    // The effect starts at scale zero because the side's Effect routine later grows it to full
    // size.
    if (const Ref<QuillpassVIPType> vip = SideOf<QuillpassVIPType>(
            *copy, "VIP Side " + std::to_string(level), vipSprite, vipScriptableReward, itemUnlockedClip, true))
        if (vip->rewardEffect)
            vip->rewardEffect->GetTransform().SetLocalScale({0, 0, 0});
    SideOf<QuillpassFreeType>(*copy, "FREE Side " + std::to_string(level), freeSprite, freeScriptableReward,
                              itemUnlockedClip, true);
    // This is null when the template holds no star, so the caller has to check it.
    return copy->GetInChildren<QuillpassStar>(true).Get();
}

QuillpassStar* QuillpassSpecialColumn::CreateQuillpassColumn(Engine::Transform& spawnLocation, int level) {
    Engine::SceneObject* copy = Level(levelTemplate, spawnLocation, level);
    if (!copy)
        return nullptr;
    // A special side is filled without an amount, which leaves its label as the template has it.
    if (const Ref<QuillpassSpecialType> special =
            SideOf<QuillpassSpecialType>(*copy, "Special Side " + std::to_string(level), specialRewardIcon,
                                         specialScriptableReward, itemUnlockedClip, false))
        if (special->rewardEffect)
            special->rewardEffect->GetTransform().SetLocalScale({0, 0, 0});
    return copy->GetInChildren<QuillpassStar>(true).Get();
}

// ------------------------------------------------------------------------------------------------ reward sides

void QuillpassBaseType::WhenStarted() {
    // The GUID is the middle part of the key the claim is stored under, so two rewards sharing one
    // would count as claimed together.
    if (Reward && !Reward->ValidGuid())
        Engine::LogError("{} has invalid GUID", Owner().Name());
    // A side already claimed gets no listener at all. For the others the listener names the base
    // method, but Unlock is virtual, so a tap runs the override of a special or VIP side.
    if (Reward && Reward->Claimed())
        Interactable(rewardButton, false);
    else if (rewardButton)
        rewardButton->OnClick.Add<&QuillpassBaseType::Unlock>(this);
}

// May be called many times for one level: the star raises its event at each fill of half or more,
// and a VIP side calls this again after its lock has opened.
void QuillpassBaseType::UnlockAvailable() {
    const bool claimed = Reward && Reward->Claimed();
    if (claimed) {
        SetShown(rewardUnlocked, true);
    } else if (rewardButton && Tween::Count(*rewardButton) == 0) {
        SetShown(glowFrame, true);
        const Vec3 size = rewardButton->GetTransform().LocalScale();
        Tween::Scale(*rewardButton, size * 0.9f, 2).Local().Ease(Engine::Ease::InQuad).PingPong().Name("pulse");
    }
    // A claim still waiting for its payment keeps the button disabled too.
    Interactable(rewardButton, !claimed && !pending_);
}

// The claim is stored before anything is paid, so a second tap or a later visit finds it taken.
// From here until GiveReward, pending_ stands for the reward still owed.
void QuillpassBaseType::Unlock() {
    if (pending_ || !Reward || Reward->Claimed())
        return;
    Quillpass::Record::SetInt(Reward->ClaimedKey(), 1);
    pending_ = true;
    SetShown(glowFrame, false);
    Interactable(rewardButton, false);
    // With no button there is nothing to settle, so the reward is paid at once.
    if (!rewardButton) {
        GiveReward();
        return;
    }
    // The pulse and the settling both drive the button's scale, so the pulse has to end first.
    Tween::Stop(*rewardButton);
    Tween::Scale(*rewardButton, {1, 1, 1}, SettleTime)
        .Local()
        .Ease(Engine::Ease::InQuad)
        .OnComplete([side = Ref<QuillpassBaseType>(this)] {
            // The side may be gone before the tween ends; WhenDestroyed has then paid the reward.
            if (side)
                side->GiveReward();
        });
}

// Pays one claim once: pending_ is cleared before anything else, and a call with no claim waiting
// does nothing.
void QuillpassBaseType::GiveReward() {
    if (!pending_)
        return;
    pending_ = false;
    if (audioSource)
        audioSource->Play();
    // The pop-up is optional: with no manager present the reward is still paid below.
    if (QuillpassClickedRewardsManager* manager = QuillpassClickedRewardsManager::instance.Get())
        manager->SpawnRewardPopup.Raise(rewardFrame ? rewardFrame->sprite : nullptr,
                                        rewardIcon ? rewardIcon->sprite : nullptr);
    if (Reward)
        Reward->GiveReward();
    SetShown(rewardUnlocked, true);
}

// A claim stored but not yet paid when the pass closes (its scene unloaded by the close button or a pause) is paid
// now: the key already says it was claimed, so it would never be paid again.
void QuillpassBaseType::WhenDestroyed() {
    // Just the reward itself is given here; the sound, the pop-up and the claimed mark are left
    // out because the side is going away.
    if (pending_ && Reward) {
        pending_ = false;
        Reward->GiveReward();
    }
}

void QuillpassSpecialType::Unlock() {
    QuillpassBaseType::Unlock();
    Engine::StartRoutine(*this, Effect(false));
}

// The effect appears two seconds in, grows for one, stays for two and shrinks for one, so it is
// destroyed about six seconds after the routine starts.
Routine QuillpassSpecialType::Effect(bool) {
    co_await Seconds(2);
    if (!rewardEffect)
        co_return;
    Tween::Scale(*rewardEffect, {1, 1, 1}, 1).Local();
    co_await Seconds(1);
    co_await Seconds(2);
    Tween::Scale(*rewardEffect, {0, 0, 0}, 1).Local();
    co_await Seconds(1);
    Engine::Destroy(*rewardEffect);
}

// Reaching the level is not enough for a VIP side: until the VIP pass is bought it neither glows
// nor becomes claimable.
void QuillpassVIPType::UnlockAvailable() {
    if (!vipBought)
        return;
    Interactable(rewardButton, true);
    QuillpassBaseType::UnlockAvailable();
}

// The base class listens for taps on an unclaimed side whether or not VIP was bought, so the
// purchase is checked again here.
void QuillpassVIPType::Unlock() {
    if (!vipBought)
        return;
    QuillpassBaseType::Unlock();
    Engine::StartRoutine(*this, Effect());
}

// OpenLock may have left the lock's clip in the audio source. It is swapped here so that
// GiveReward, half a second after the tap, plays the reward's sound.
Routine QuillpassVIPType::Effect() {
    if (audioSource)
        audioSource->SetClip(itemUnlockedClip);
    SetShown(rewardLock, false);
    co_await Seconds(1);
    if (!rewardEffect)
        co_return;
    Tween::Scale(*rewardEffect, {1, 1, 1}, 1).Local();
    co_await Seconds(1);
    co_await Seconds(2);
    Tween::Scale(*rewardEffect, {0, 0, 0}, 1).Local();
    co_await Seconds(1);
    Engine::Destroy(*rewardEffect);
}

// A claimed side goes straight to its final look. Otherwise a call during a running animation is
// ignored, since the star asks again at each fill of half or more and would keep restarting it.
void QuillpassVIPType::StartLockAnimation(bool playAudio) {
    if (Reward && Reward->Claimed()) {
        SetShown(rewardLock, false);
        SetShown(rewardUnlocked, true);
        return;
    }
    if (!lock_.IsRunning())
        lock_.Restart(this, OpenLock(playAudio));
}

// The lock shrinks away, pops up to 1.4 times its size and springs back to 1, two seconds in all
// with the pauses. A side without a lock object skips straight to the unlocking.
Routine QuillpassVIPType::OpenLock(bool playAudio) {
    if (rewardLock) {
        Tween::Scale(*rewardLock, {0, 0, 0}, 0.5f).Local().Ease(Engine::Ease::InSine);
        co_await Seconds(1);
        Tween::Scale(*rewardLock, {1.4f, 1.4f, 1.4f}, 0.5f).Local().Ease(Engine::Ease::InOutCirc);
        co_await Seconds(0.5f);
        Tween::Scale(*rewardLock, {1, 1, 1}, 0.5f).Local().Ease(Engine::Ease::InOutElastic);
        co_await Seconds(0.5f);
    }
    // The animation can run again after a later fill, but the flag lets the lock's sound be played
    // just the first time.
    if (!rewardLockIsUnlocked) {
        SetShown(rewardLock, false);
        rewardLockIsUnlocked = true;
        if (audioSource) {
            audioSource->SetClip(lockClip);
            if (playAudio)
                audioSource->Play();
        }
    }
    UnlockAvailable();
}

// ------------------------------------------------------------------------------------------------- the star

void QuillpassStar::WhenCreated() {
    // SetProgress reaches the sides through this event, so the listener must be in place before
    // the first fill is set.
    OnUnlockedAvailable.Add<&QuillpassStar::WakeSides>(this);
}

// A special side stands for the whole level: when there is one, the VIP and free sides are not
// woken.
void QuillpassStar::WakeSides() {
    if (specialSide) {
        specialSide->UnlockAvailable();
        return;
    }
    if (vipSide)
        vipSide->UnlockAvailable();
    if (freeSide)
        freeSide->UnlockAvailable();
}

void QuillpassStar::SetStarNumber(int number) {
    if (!starText)
        return;
    starText->text = std::to_string(number);
    starIndex = number;
}

float QuillpassStar::Progress() const {
    return starPercentageBar ? starPercentageBar->FillAmount() : 0;
}

// The fill is read back from the bar, so the bar's own limits decide; without a bar the value is
// clamped to 0..1 here. A value of 0.49 returns false with the star unchanged, while 0.5 colours
// it and wakes the rewards. A later, lower fill does not take the colour away.
bool QuillpassStar::SetProgress(float value) {
    if (starPercentageBar)
        starPercentageBar->SetFillAmount(value);
    const float fill = starPercentageBar ? starPercentageBar->FillAmount() : std::clamp(value, 0.f, 1.f);
    if (fill < 0.5f)
        return false;
    if (starImage && coloredStar)
        starImage->sprite = coloredStar;
    if (starText)
        starText->color = coloredNumberStar;
    OnUnlockedAvailable.Raise();
    if (!specialSide && vipSide && vipSide->vipBought)
        vipSide->StartLockAnimation(true);
    return true;
}

// -------------------------------------------------------------------------------------------- collected pop-ups

void QuillpassClickedRewardsManager::WhenCreated() {
    instance = Ref<QuillpassClickedRewardsManager>(this);
    SpawnRewardPopup.Add<&QuillpassClickedRewardsManager::Spawn>(this);
    OnCollectedReward.Add<&QuillpassClickedRewardsManager::Collected>(this);
}

void QuillpassClickedRewardsManager::WhenDestroyed() {
    // A newer manager may have taken the shared reference already; it must not be cleared by the
    // old one's end.
    if (instance == this)
        instance = nullptr;
}

void QuillpassClickedRewardsManager::Spawn(Ref<Engine::Object> frame, Ref<Engine::Object> icon) {
    // Collected shrinks the manager to zero, and the pop-ups are its children, so it has to be
    // full size again before one is shown.
    GetTransform().SetLocalScale({1, 1, 1});
    if (!rewardTemplate)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*rewardTemplate, &GetTransform());
    copy->SetActive(true);
    const Ref<QuillpassRewardCollectedPopUp> popup = copy->Get<QuillpassRewardCollectedPopUp>();
    if (!popup)
        return;
    if (popup->rewardFrame)
        popup->rewardFrame->sprite = frame;
    if (popup->rewardIcon)
        popup->rewardIcon->sprite = icon;
    popup->clip = itemUnlockedClip;
    spawnedCollectedPopups.push_back(popup);
}

void QuillpassClickedRewardsManager::Collected(Ref<QuillpassRewardCollectedPopUp> popup) {
    std::erase(spawnedCollectedPopups, popup);
    // References to pop-ups destroyed without a tap are dropped as well; otherwise the list would
    // not become empty and the manager would stay on screen. With two pop-ups open, the first tap
    // leaves one and the second hides the manager.
    std::erase_if(spawnedCollectedPopups, [](const Ref<QuillpassRewardCollectedPopUp>& p) { return !p; });
    if (spawnedCollectedPopups.empty())
        GetTransform().SetLocalScale({0, 0, 0});
}

void QuillpassRewardCollectedPopUp::WhenStarted() {
    if (rewardButton)
        rewardButton->OnClick.Add<&QuillpassRewardCollectedPopUp::Tapped>(this);
}

// The owner is destroyed last because both the sound and the event still use this pop-up.
void QuillpassRewardCollectedPopUp::Tapped() {
    PlayOnce(*this, clip);
    if (QuillpassClickedRewardsManager* manager = QuillpassClickedRewardsManager::instance.Get())
        manager->OnCollectedReward.Raise(Ref<QuillpassRewardCollectedPopUp>(this));
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Features
