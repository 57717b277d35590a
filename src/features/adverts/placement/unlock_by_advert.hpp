// Locks that open by watching a rewarded advert. A tap shows one; when it was watched to the end the lock says so
// (its success event, then the game-wide callback with the tag's name) and the kind of lock unlocks its tag, for good
// or for a while, through the unlock service. The tag's change then takes the lock away. The lock is grey while
// there is no internet or no rewarded advert loaded, and looks again whenever the adverts' readiness changes.
#pragma once

#include <functional>
#include <string>

#include "engine/time/task.hpp"
#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Features {

class BaseUnlockAds : public BaseUnlockButton {
public:
    bool isWatching = false;

    // After every watched advert of any such lock, with the name of its tag.
    static inline std::function<void(const std::string&)> OnUnlockedItem;
    // After a watched advert of this lock, before the tag is unlocked.
    Engine::Event<> OnRewardedAdShowedSuccesfully;

    BaseUnlockAds() { shouldMoveToMenu = true; }

    bool ShouldBeUnlocked() override;
    void Clicked(Vec2 position) override;
    void MoveButtonAndLock(bool moveToMenu) override;
    bool CanInteract() override;
    void Lock() override;
    virtual void RewardedAdFailedToShow() {}
    virtual void RewardedAdShowedSuccessfully();

    Engine::Task<void> ShowAdAsyncRewardedAd();

protected:
    void WhenStarted() override;
    // Unlocks the tag through the service, for good without a length.
    void UnlockTag(std::optional<double> seconds);

private:
    void RewardedStateChanged() { RefreshInteractState(); }
};

// Opens a special room; what opens is the business of whoever listens to the success event.
class SpecialRoomUnlockButton : public BaseUnlockAds {};

// A balloon game that is free to play whenever no advert can be shown.
class UnlockBalloonAds : public BaseUnlockAds {
public:
    void RefreshInteractState() override;
    void RewardedAdShowedSuccessfully() override;
};

class UnlockCharacterAds : public BaseUnlockAds {
public:
    std::function<void()> OnCharacterAdsWatched;
    void RewardedAdShowedSuccessfully() override;
};

class UnlockClothAds : public BaseUnlockAds {
public:
    void Lock() override;
    void RewardedAdShowedSuccessfully() override;
    // The cloth is given for good, as its own advert gives it: another advert (the robot vacuum's) paid for it.
    void UnlockForGood() { UnlockTag(std::nullopt); }
};

// A gift that opens for the moment only: the next check of the unlock service locks it again.
class UnlockGiftAds : public BaseUnlockAds {
public:
    void MoveButtonBackAndUnlock() override;
    void MoveButtonAndLock(bool moveToMenu) override;
    void RewardedAdFailedToShow() override;
    void RewardedAdShowedSuccessfully() override;
};

class UnlockPetAds : public BaseUnlockAds {
public:
    void RewardedAdShowedSuccessfully() override;
};

class UnlockPetCloth : public BaseUnlockAds {
public:
    void RewardedAdShowedSuccessfully() override;
};

// The robot vacuum's wheel, opened for one second.
class UnlockRoombaAds : public BaseUnlockAds {
public:
    void RewardedAdFailedToShow() override;
    void RewardedAdShowedSuccessfully() override;
};

} // namespace Mirrowen::Features
