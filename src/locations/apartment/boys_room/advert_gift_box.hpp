// The boys' room's gift box that a rewarded advert opens. While the device is online, a hidden gift is left in the
// game and the day's openings are under the maximum, it stands at full size; the first entry of its room drops it in
// with a bounce. A watched advert opens it with a sound and a burst, pays seven hearts in each heart currency, saves,
// offers up to three gifts, and two seconds later the box closes and shrinks away until a later day.
#pragma once

#include <string>

#include "core/camera/mw_general_game_manager.hpp"
#include "features/rewards/currency.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class AnalyticEventPipe;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Features {
class UnlockGiftAds;
}

namespace Mirrowen::Locations {

// The drop onto the floor, with a squash and a stretch, on the object's local y from `startY` to `endY`.
Routine DropIn(Engine::Transform& box, float startY, float endY);

class MWCApartmentAdGiftBox : public MWBehaviour, public Features::IChangeCurrency {
public:
    static constexpr int heartsPerAdvert = 7, giftsOffered = 3;
    static constexpr float showTime = 1.5f, closeAfter = 2;

    Ref<Extensions::MWEObjectAnimation> giftBoxAnimation;
    Ref<Extensions::MWEInstantiateParticleSystem> giftBoxParticleSystem;
    Ref<Engine::AudioClip> giftBoxSoundClip;
    Ref<Features::CurrencyType> heartOrlan, heartShared;
    Ref<Engine::SceneObject> giftbox;    // grown and shrunk to show and hide the box
    std::string giftBoxDay, giftBoxName; // the preference keys of the day and of its count
    std::string roomName;
    float animationYStartCoordinate = 0, animationYEndCoordinate = 0;
    int maximumGifts = 1;

    Engine::Event<> OnGiftBoxOpened;
    Engine::Event<Ref<Features::CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<Features::CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    bool DontShowGift() const;
    void DayVerification();
    bool NewDay() const;
    void ShowGift();
    void HideGift();
    void GetGiftRewarded();
    int UnlocksToday() const { return unlocksToday; }

protected:
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    void OnRoomAfterChanged(const Core::RoomInformations& room);
    Routine GiveGift();
    void CloseAnimation();
    void MaximumGiftsPerDayBehaviour();

    Ref<MWAudioController> soundManager;
    Ref<Features::UnlockGiftAds> heartGiftBoxUnlockButton;
    int unlocksToday = 0;
    RoutineSlot dropping, giving;
};

// The same drop-in for any other thing, on the first entry of its room.
class MWCApartmentGiftBoxAnimation : public MWBehaviour {
public:
    std::string roomName;
    float animationYStartCoordinate = 0, animationYEndCoordinate = 0;

protected:
    void WhenStarted() override;

private:
    void OnRoomAfterChanged(const Core::RoomInformations& room);

    RoutineSlot dropping;
};

// Tells the analytics each opening of a gift box.
class GifBoxOppenedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<MWCApartmentAdGiftBox> giftBox;
    std::string eventName;

protected:
    void WhenStarted() override;

private:
    void OnGiftOpenned();
};

} // namespace Mirrowen::Locations
