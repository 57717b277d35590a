// The living room's robot vacuum and its gifts. The robot drives its path over the floor for ever, drawn before or
// behind the furniture by its height. Its gift box has an advert button: a watched advert picks one of the
// apartment's advert cloths still locked, at random, and frees it; the box opens and shines, and the cloth comes out
// folded, pops up and drops onto the floor. The vacuum's own gift counts its gifts a day (three, or what the feature
// data says) and hides when they are used up; the dock's gift delivers through its box once in 24 hours and frees a
// cloth where it lies in between. No advert is offered while no cloth is left to give.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/date_time.hpp"
#include "engine/time/task.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class AnalyticEventPipe;
}

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Extensions {
class MWEClothing;
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Features {
class UnlockClothAds;
class UnlockRoombaAds;
} // namespace Mirrowen::Features

namespace Mirrowen::Locations {

// What the two gifts share: the cloths on offer, the choice, and the cloth's way out of the box to the floor.
class RoombaClothOffer {
public:
    struct MWCRoombaGiftData {
        int maximumGifts = 0;
    };

    std::vector<Ref<Features::UnlockClothAds>> listtOfUnlockButtonsOnCloths;
    std::pair<int, Ref<Extensions::MWEClothing>> unlockedCloth{-1, {}};

    // Every advert cloth of the loaded scenes still locked, in the order of the search.
    void SetupMWEClothes();
    // Picks a cloth at random and frees it where it lies; false with none on offer.
    bool ReleaseCloth();
    // The cloth folds, leaves its socket and pops up out of the spawner.
    void ClothOut(const Ref<Engine::SceneObject>& spawner);
    void MoveDown();
    // The chosen cloth's way out: folded out of the spawner, down, and after `fallBeforeLanding` onto the floor.
    Routine ClothToFloor(Ref<Engine::SceneObject> spawner, Ref<Engine::SceneObject> floor, float fallBeforeLanding);
    // The cloth chosen last leaves the offer.
    void DropFromOffer();
    // Off the offer, onto the floor, and falling.
    void Land(const Ref<Engine::SceneObject>& floor);
    bool OfferEmpty() const { return listtOfUnlockButtonsOnCloths.empty(); }

protected:
    // Asks the feature data for the day's maximum; `apply` takes it when it comes.
    static Engine::Task<void> ReadMaximum(Engine::Component& host, std::optional<Engine::CancellationSource>& source,
                                          std::function<void(int)> apply);
};

class MWCRoombaGift : public MWBehaviour, public RoombaClothOffer {
public:
    static constexpr float showTime = 1.5f;

    Ref<Engine::SceneObject> roombaGift; // the whole gift, grown and shrunk
    Ref<Extensions::MWEObjectAnimation> giftBoxOpenAnimation, giftShiningAnimation;
    Ref<Engine::AudioClip> giftBoxSoundClip;
    Ref<Features::UnlockRoombaAds> unlockRoomba;
    Ref<Engine::SceneObject> spawner, floor;
    int maximumGifts = 3;

    // After each counted gift, with the day's count in decimal digits.
    Engine::Event<const std::string&> OnRoombaUnlocked;

    void DayVerification();
    bool NewDay() const;
    void ShowGift();
    void HideGift();
    void GetRoombaGiftRewarded();
    int UnlocksToday() const { return unlocksToday; }

protected:
    void WhenStarted() override;
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

private:
    Routine GiveGift();
    void CloseAnimation();
    void MaximumGiftsPerDayBehaviour();

    Ref<MWAudioController> soundManager;
    int unlocksToday = 0;
    std::optional<Engine::CancellationSource> getDataTokenSource;
    RoutineSlot giving;
    TimedCall hiding;
};

class MWCApartmentRoombaGift : public MWBehaviour, public RoombaClothOffer {
public:
    static constexpr const char* unlockedTimeKey = "RoombaGiftUnlockedTime";
    static constexpr double intervalHours = 24;

    Ref<Extensions::MWEObjectAnimation> giftBoxOpenAnimation, giftShiningAnimation;
    Ref<Engine::AudioClip> giftBoxSoundClip;
    Ref<Engine::SceneObject> spawner, floor;
    Ref<Features::UnlockRoombaAds> adButton;
    int maximumGifts = 1;

    Engine::Event<const std::string&> OnRoombaUnlocked;

    // True while the last delivery through the box is 24 hours old or less; an unreadable stored time is none.
    bool VerifyGiftUnlockInterval();
    void SaveUnlockedTime();
    void GetRoombaGiftRewarded();
    bool GiftBoxOpened() const { return giftBoxOpened; }

    // The fixed form of the stored time ("12/18/2026 09:05:00"), and its reading; none for any other text.
    static std::string FormatTime(const Engine::DateTime& local);
    static std::optional<Engine::DateTime> ParseTime(std::string_view text);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    void SyncAnimationWithAdButton();
    void ShowOffer();
    Routine GiveGift();

    Ref<Features::UnlockRoombaAds> UnlockButton;
    Ref<MWAudioController> soundManager;
    bool giftBoxOpened = false;
    int unlocksToday = 0;
    std::optional<Engine::CancellationSource> getDataTokenSource;
    RoutineSlot giving;
};

class MWCApartmentRoombaMovement : public MWBehaviour {
public:
    static constexpr float startWait = 0.5f, legTime = 3, legWait = 3.5f;

    std::vector<Vec3> coordinates; // local x and y of the path's stops

    void UpdateSortingOrder();

protected:
    void WhenStarted() override;

private:
    Routine MoveTheRoomba();

    Ref<Engine::SortingGroup> sortingGroup;
    RoutineSlot driving;
};

// Tells the analytics each gift of a dock's gift, with the day's count.
class RoombaRobotEvent : public MWBehaviour {
public:
    std::string eventName, parameterKey;
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<MWCApartmentRoombaGift> roombaGift;

protected:
    void WhenStarted() override;

private:
    void RoombaUnlockedEvent(const std::string& numberOfUnlockes);
};

} // namespace Mirrowen::Locations
