/*
 * Runs an advert-opened gift box, a reusable drop-in for other objects, and an analytics relay.
 * DayVerification, called at the start and on each resume, compares the stored day and count with
 * the present and grows or shrinks the box. A rewarded advert starts GiveGift, which raises the
 * opened event, pays, saves, offers gifts, closes the box and then stores the new count. Both
 * drop-ins wait for a camera room change and unsubscribe once they have played.
 */
#include "locations/apartment/boys_room/advert_gift_box.hpp"

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "features/rewards/gift_choice_screen.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Locations {

namespace {
using Engine::Ease;
using Engine::Tween;

// Only y is tweened, so the zeros given for x and z do not pull the box sideways or in depth.
Tween MoveY(Engine::Transform& box, float y, float seconds, Ease ease) {
    return Tween::Move(box.Owner(), {0, y, 0}, seconds).Local().Axes(Engine::Axes::Y).Ease(ease);
}

Tween Squash(Engine::Transform& box, float x, float y, float seconds, Ease ease) {
    return Tween::Scale(box.Owner(), {x, y, 1}, seconds).Local().Axes(Engine::Axes::XY).Ease(ease);
}

int Today() {
    return Engine::DateTime::Now().Day();
}

bool Online() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

// Hiding is a shrink to scale 0; the object itself stays active, so a later Grow to 1 brings it
// back.
void Grow(const Ref<Engine::SceneObject>& box, float to) {
    if (box)
        Tween::Scale(*box, {to, to, to}, MWCApartmentAdGiftBox::showTime).Local().Ease(Ease::OutExpo);
}
} // namespace

// Each wait matches the length of the tweens before it, so change them together. With endY 2 the
// box holds for 0.5 s, falls to 2 in 0.5 s, flattens down to 1.35, stretches up to 2.3, then
// settles at 2. The routine ends 1.6 s in, while the last 0.2 s of tweening still plays.
Routine DropIn(Engine::Transform& box, float startY, float endY) {
    box.SetLocalPosition({box.LocalPosition().x, startY, 0});
    co_await Seconds(0.5f);
    MoveY(box, endY, 0.5f, Ease::InExpo);
    co_await Seconds(0.5f);
    Squash(box, 1.3f, 0.3f, 0.3f, Ease::OutQuint);
    MoveY(box, endY - 0.65f, 0.3f, Ease::OutQuint);
    co_await Seconds(0.3f);
    Squash(box, 0.3f, 1.3f, 0.3f, Ease::InOutExpo);
    MoveY(box, endY + 0.3f, 0.3f, Ease::InOutExpo);
    co_await Seconds(0.3f);
    Squash(box, 1, 1, 0.2f, Ease::Linear);
    MoveY(box, endY, 0.2f, Ease::Linear);
}

// --- The box.

// The reward is wired whatever the state at the start: a box that a later resume shows pays for its advert.
void MWCApartmentAdGiftBox::WhenStarted() {
    if (!DontShowGift())
        DayVerification();
    heartGiftBoxUnlockButton = GetInChildren<Features::UnlockGiftAds>(true);
    soundManager = BorrowSound(*this, giftBoxSoundClip, {.keep = true, .at = this});
    if (heartGiftBoxUnlockButton)
        heartGiftBoxUnlockButton->OnRewardedAdShowedSuccesfully.Add<&MWCApartmentAdGiftBox::GetGiftRewarded>(this);
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomAfterChanged.Add<&MWCApartmentAdGiftBox::OnRoomAfterChanged>(this);
}

// The game may have slept past midnight or changed its connection, so the day and the count are
// checked again on resume.
void MWCApartmentAdGiftBox::WhenPaused(bool paused) {
    if (!paused)
        DayVerification();
}

bool MWCApartmentAdGiftBox::DontShowGift() const {
    // Being offline hides the box even with openings left. With maximumGifts 1, a count of 0 shows
    // it and a count of 1 does not.
    return !Online() || unlocksToday >= maximumGifts;
}

bool MWCApartmentAdGiftBox::NewDay() const {
    return Engine::Preferences::App().GetInt(giftBoxDay) != Today();
}

void MWCApartmentAdGiftBox::DayVerification() {
    // With no gift left to offer the box hides, and the stored day and count stay untouched.
    if (!Features::MWGiftItem::GetRandomGift()) {
        HideGift();
        return;
    }
    Engine::Preferences& prefs = Engine::Preferences::App();
    // The key test covers the first run, when no day has been stored yet.
    if (!prefs.HasKey(giftBoxDay) || NewDay()) {
        prefs.SetInt(giftBoxDay, Today());
        prefs.SetInt(giftBoxName, 0);
        prefs.Flush();
        // The count must be cleared before ShowGift, which asks DontShowGift again: a full count
        // from the day before would hide the box.
        unlocksToday = 0;
        ShowGift();
    } else {
        // The stored count is loaded first because DontShowGift judges by the member, which starts
        // at 0 in a new session.
        unlocksToday = prefs.GetInt(giftBoxName);
        if (DontShowGift()) {
            HideGift();
            return;
        }
        ShowGift();
    }
    unlocksToday = prefs.GetInt(giftBoxName);
}

void MWCApartmentAdGiftBox::ShowGift() {
    if (DontShowGift())
        HideGift();
    else
        Grow(giftbox, 1);
}

void MWCApartmentAdGiftBox::HideGift() {
    Grow(giftbox, 0);
}

void MWCApartmentAdGiftBox::OnRoomAfterChanged(const Core::RoomInformations& room) {
    // Returning here keeps the subscription, so a visit made while the box may not show does not
    // use up its one drop-in.
    if (room.RoomName != roomName || DontShowGift())
        return;
    dropping.Restart(this, DropIn(GetTransform(), animationYStartCoordinate, animationYEndCoordinate));
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomAfterChanged.Remove<&MWCApartmentAdGiftBox::OnRoomAfterChanged>(this);
}

void MWCApartmentAdGiftBox::GetGiftRewarded() {
    giving.Restart(this, GiveGift());
}

// Counted from the reward: the animation and the opened event come at once, the sound and burst at
// 0.2 s, the hearts, save and gift screen at 0.4 s, the closing and the count at 2.4 s.
Routine MWCApartmentAdGiftBox::GiveGift() {
    if (giftBoxAnimation)
        giftBoxAnimation->PlayTheAnimation();
    OnGiftBoxOpened.Raise();
    co_await Seconds(0.2f);
    if (soundManager)
        soundManager->Play();
    if (giftBoxParticleSystem)
        giftBoxParticleSystem->Play();
    co_await Seconds(0.2f);
    for (const Ref<Features::CurrencyType>& hearts : {heartOrlan, heartShared})
        if (hearts) {
            // The event carries the gain, not the total, and is raised before the amount changes:
            // from 10 hearts it reports 7, then the amount becomes 17.
            CurrencyChanged.Raise(hearts, heartsPerAdvert);
            hearts->SetAmount(hearts->Amount() + heartsPerAdvert);
        }
    // Saving follows the payment so that the save holds the new hearts.
    if (Core::MWSaveManager::Instance)
        Core::MWSaveManager::Instance->Save();
    if (const Ref<Features::GiftSystemPanel> gifts = Features::GiftSystemPanel::Instance())
        gifts->ShowGiftScreen(giftsOffered);
    co_await Seconds(closeAfter);
    CloseAnimation();
    MaximumGiftsPerDayBehaviour();
}

void MWCApartmentAdGiftBox::CloseAnimation() {
    // The same call that opened the box: the frame animation turns back at each end, so this
    // second play runs it shut.
    if (giftBoxAnimation)
        giftBoxAnimation->PlayTheAnimation();
    HideGift();
}

void MWCApartmentAdGiftBox::MaximumGiftsPerDayBehaviour() {
    // With maximumGifts 3, the first opening stores 1 and leaves two. The box, already shrunk by
    // CloseAnimation, grows again only when ShowGift runs, as DayVerification does on a resume.
    if (unlocksToday < maximumGifts) {
        ++unlocksToday;
        Engine::Preferences& prefs = Engine::Preferences::App();
        prefs.SetInt(giftBoxName, unlocksToday);
        prefs.Flush();
        return;
    }
    if (heartGiftBoxUnlockButton)
        heartGiftBoxUnlockButton->OnRewardedAdShowedSuccesfully.Remove<&MWCApartmentAdGiftBox::GetGiftRewarded>(this);
    HideGift();
}

MW_COMPONENT(MWCApartmentAdGiftBox, MWBehaviour, giftBoxAnimation, giftBoxParticleSystem, giftBoxSoundClip, heartOrlan,
             heartShared, giftbox, giftBoxDay, giftBoxName, roomName, animationYStartCoordinate,
             animationYEndCoordinate, maximumGifts);

// --- The drop-in alone.

void MWCApartmentGiftBoxAnimation::WhenStarted() {
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomAfterChanged.Add<&MWCApartmentGiftBoxAnimation::OnRoomAfterChanged>(this);
}

void MWCApartmentGiftBoxAnimation::OnRoomAfterChanged(const Core::RoomInformations& room) {
    // Other rooms leave the subscription in place; the first match plays the drop and ends it. No
    // connection or daily count is asked about here.
    if (room.RoomName != roomName)
        return;
    dropping.Restart(this, DropIn(GetTransform(), animationYStartCoordinate, animationYEndCoordinate));
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomAfterChanged.Remove<&MWCApartmentGiftBoxAnimation::OnRoomAfterChanged>(this);
}

MW_COMPONENT(MWCApartmentGiftBoxAnimation, MWBehaviour, roomName, animationYStartCoordinate, animationYEndCoordinate);

// --- The analytics.

void GifBoxOppenedEvent::WhenStarted() {
    // The box raises this event as GiveGift begins, so the opening is reported before the hearts
    // are paid.
    if (giftBox)
        giftBox->OnGiftBoxOpened.Add<&GifBoxOppenedEvent::OnGiftOpenned>(this);
}

void GifBoxOppenedEvent::OnGiftOpenned() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

MW_COMPONENT(GifBoxOppenedEvent, MWBehaviour, eventPipe, giftBox, eventName);

} // namespace Mirrowen::Locations
