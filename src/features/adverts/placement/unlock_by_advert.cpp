/*
 * Turns a tap into one rewarded advert and a watched advert into an unlocked tag. Clicked starts a
 * coroutine that ends in one of two virtual outcomes, and the overrides of the success one call
 * the base for the notifications before UnlockTag with their own length. isWatching keeps a second
 * tap out while an advert shows. The locking half moves the button, and a character it sits on
 * goes back to the menu.
 */
#include "features/adverts/placement/unlock_by_advert.hpp"

#include "core/objects/mw_share_item.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "features/adverts/placement/advert_watch.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BaseUnlockAds, BaseUnlockButton, isWatching, OnRewardedAdShowedSuccesfully);
MW_COMPONENT(SpecialRoomUnlockButton, BaseUnlockAds);
MW_COMPONENT(UnlockBalloonAds, BaseUnlockAds);
MW_COMPONENT(UnlockCharacterAds, BaseUnlockAds);
MW_COMPONENT(UnlockClothAds, BaseUnlockAds);
MW_COMPONENT(UnlockGiftAds, BaseUnlockAds);
MW_COMPONENT(UnlockPetAds, BaseUnlockAds);
MW_COMPONENT(UnlockPetCloth, BaseUnlockAds);
MW_COMPONENT(UnlockRoombaAds, BaseUnlockAds);

namespace {
constexpr double Day = 24 * 60 * 60;
}

// Without a tag the lock neither follows the adverts nor refreshes. With one it refreshes once
// straight after subscribing, rather than waiting for the next change.
void BaseUnlockAds::WhenStarted() {
    BaseUnlockButton::WhenStarted();
    if (!objectTag)
        return;
    AdSystem::Instance().RefreshState.Add<&BaseUnlockAds::RewardedStateChanged>(this);
    RefreshInteractState();
}

bool BaseUnlockAds::ShouldBeUnlocked() {
    return BaseUnlockButton::ShouldBeUnlocked();
}

bool BaseUnlockAds::CanInteract() {
    return BaseUnlockButton::CanInteract() && LoadedAd<IRewardedAd>() != nullptr;
}

// In the editor a tap counts as a watched advert at once, so the whole unlocking path runs without
// any advert.
void BaseUnlockAds::Clicked(Vec2) {
    if (Engine::App::IsEditor()) {
        RewardedAdShowedSuccessfully();
        return;
    }
    ShowAdAsyncRewardedAd();
}

Engine::Task<void> BaseUnlockAds::ShowAdAsyncRewardedAd() {
    if (isWatching)
        co_return;
    // Held until the coroutine ends, so it also covers the outcome handlers below.
    FocusPause focus;
    try {
        std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
        if (!ad) {
            RewardedAdFailedToShow();
        } else {
            isWatching = true;
            const bool watched = co_await ad->ShowAsync();
            // Cleared before the outcome handlers run, so they see the advert as finished.
            isWatching = false;
            if (watched)
                RewardedAdShowedSuccessfully();
            else
                RewardedAdFailedToShow();
        }
    } catch (const std::exception& e) {
        Engine::LogWarning("{}: the rewarded advert ended with an error: {}", Path(), e.what());
    }
    // A throwing ShowAsync skips the reset above. Without this one the lock would ignore later
    // taps.
    isWatching = false;
}

void BaseUnlockAds::RewardedAdShowedSuccessfully() {
    OnRewardedAdShowedSuccesfully.Raise();
    if (OnUnlockedItem && objectTag)
        OnUnlockedItem(objectTag->Name());
}

// An empty length unlocks for good, while a number is a time in seconds, zero included. The
// service is set up before it is asked for, and if there is still none, nothing is unlocked.
void BaseUnlockAds::UnlockTag(std::optional<double> seconds) {
    if (!objectTag)
        return;
    PersistentUnlockTagsBehaviour::AutoInitialize();
    if (PersistentUnlockTagsBehaviour* service = PersistentUnlockTagsBehaviour::Instance())
        service->Unlock(*objectTag, seconds);
}

void BaseUnlockAds::MoveButtonAndLock(bool moveToMenu) {
    // The base is told false whatever the caller asked, because the move to the menu is done
    // below.
    BaseUnlockButton::MoveButtonAndLock(false);
    Ref<Extensions::MWECharacterController> character = CharacterOnParent();
    if (!character || character->IsInMenu() || !moveToMenu)
        return;
    // A seated character leaves its socket, is turned upright and stands before it goes into the
    // menu.
    if (Ref<MWSocket> seat = character->GetInParent<MWSocket>()) {
        seat->DiscardAll();
        character->GetTransform().SetLocalRotation(Engine::Quat::Identity());
        character->ChangeToStanding();
    }
    character->ForceAddToMenu(true, false, false);
    if (Ref<Core::MWShareItem> share = character->GetInChildren<Core::MWShareItem>(true))
        share->UpdateCurrentGame();
}

// The first call is virtual, so a gift also gets its full size back here. UnlockClothAds replaces
// this method without calling it.
void BaseUnlockAds::Lock() {
    MoveButtonAndLock(true);
    MoveToMenu();
}

// With an advert ready and the tag already unlocked neither branch runs, and the button stays as
// it is.
void UnlockBalloonAds::RefreshInteractState() {
    if (!CanInteract())
        MoveButtonBackAndUnlock();
    else if (!IsUnlocked())
        MoveButtonAndLock(true);
}

void UnlockBalloonAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    UnlockTag(Day);
}

void UnlockCharacterAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    // Called before the tag is unlocked. The check matters because calling an empty std::function
    // throws.
    if (OnCharacterAdsWatched)
        OnCharacterAdsWatched();
    UnlockTag(Day);
}

void UnlockClothAds::Lock() {
    box2D = GetInChildren<Engine::BoxCollider2D>(true);
    GetTransform().SetLocalPosition(customLocalPosition);
    if (Ref<MWClickableObject> own = Get<MWClickableObject>()) {
        // The object's own box gives way to the one found by the search. If both are the same box,
        // it stays on.
        if (Ref<Engine::BoxCollider2D> box = own->Get<Engine::BoxCollider2D>(); box && box.Get() != box2D.Get())
            box->SetEnabled(false);
        GetTransform().SetLocalScale(Vec3::One());
        if (box2D)
            box2D->SetEnabled(true);
        if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
            body->SetSimulated(true);
    }
}

void UnlockClothAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    UnlockTag(std::nullopt);
}

void UnlockGiftAds::MoveButtonBackAndUnlock() {
    BaseUnlockAds::MoveButtonBackAndUnlock();
    // Shrinking hides the gift without deactivating the object; MoveButtonAndLock restores the
    // size.
    GetTransform().SetLocalScale(Vec3::Zero());
}

void UnlockGiftAds::MoveButtonAndLock(bool moveToMenu) {
    BaseUnlockAds::MoveButtonAndLock(moveToMenu);
    GetTransform().SetLocalScale(Vec3::One());
}

void UnlockGiftAds::RewardedAdFailedToShow() {
    Engine::LogInfo("RewardedAdFailedToShow GiftAds");
}

void UnlockGiftAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    // Zero is still a length, unlike the missing value that would unlock the tag for good.
    UnlockTag(0.0);
}

void UnlockPetAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    UnlockTag(std::nullopt);
}

void UnlockPetCloth::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    UnlockTag(std::nullopt);
}

void UnlockRoombaAds::RewardedAdFailedToShow() {
    Engine::LogInfo("RewardedAdFailedToShow RoombaGift");
}

void UnlockRoombaAds::RewardedAdShowedSuccessfully() {
    BaseUnlockAds::RewardedAdShowedSuccessfully();
    UnlockTag(1.0);
}

} // namespace Mirrowen::Features
