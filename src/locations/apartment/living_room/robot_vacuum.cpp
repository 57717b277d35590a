/*
 * Gives away locked clothes as rewards for adverts, drives the robot round its stops and reports
 * gifts to the analytics. Both gifts build on RoombaClothOffer: SetupMWEClothes lists the locked
 * buttons, ReleaseCloth draws and unlocks one, and ClothToFloor brings its cloth out and drops it.
 * MWCRoombaGift limits itself by a count stored for the day, MWCApartmentRoombaGift by the stored
 * time of its last gift. The list has to be filled before a gift is shown or released, and
 * unlockedCloth carries the drawn cloth from one step to the next.
 */
#include "locations/apartment/living_room/robot_vacuum.hpp"

#include <cstdio>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/wearables/outfit.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "features/downloads/feature_data.hpp"

namespace Mirrowen::Locations {

MW_STRUCT(RoombaClothOffer::MWCRoombaGiftData, maximumGifts);

namespace {
using Engine::Ease;
using Engine::Tween;

bool Online() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

// The day of the month, 1 to 31, without month or year; it is compared for equality with the
// stored day.
int Today() {
    return Engine::DateTime::Now().Day();
}

void Play(const Ref<Extensions::MWEObjectAnimation>& animation) {
    if (animation)
        animation->PlayTheAnimation();
}

// Gives an empty reference when no cloth was found, so callers can test the result instead of the
// pair.
Ref<Engine::SceneObject> ClothObject(const std::pair<int, Ref<Extensions::MWEClothing>>& cloth) {
    return cloth.second ? Ref<Engine::SceneObject>(&cloth.second->Owner()) : Ref<Engine::SceneObject>();
}
} // namespace

// --- What both gifts share.

void RoombaClothOffer::SetupMWEClothes() {
    // The list is built anew from the buttons active in the scene and still locked. unlockedCloth
    // keeps an index into it, which has a meaning only for the list it was drawn from.
    listtOfUnlockButtonsOnCloths.clear();
    for (const Ref<Features::UnlockClothAds>& button :
         Core::MWUtilities::FindAllComponentsOfType<Features::UnlockClothAds>())
        if (button && button->Owner().ActiveInHierarchy() && !button->IsUnlocked())
            listtOfUnlockButtonsOnCloths.push_back(button);
}

// The cloth freed counts as unlocked on its button from here on, so that it is never on offer again, and its tag is
// unlocked for good: a cloth an advert paid for is still the child's after a restart.
bool RoombaClothOffer::ReleaseCloth() {
    // Buttons that have gone since the list was made are taken out before the draw, so the index
    // fits the shortened list.
    std::erase(listtOfUnlockButtonsOnCloths, nullptr);
    // Cleared first, so that a release that finds nothing does not leave the previous cloth to be
    // given again.
    unlockedCloth = {-1, {}};
    if (listtOfUnlockButtonsOnCloths.empty())
        return false;
    const int index = Engine::GameRandom().Range(0, static_cast<int>(listtOfUnlockButtonsOnCloths.size()));
    const Ref<Features::UnlockClothAds>& button = listtOfUnlockButtonsOnCloths[static_cast<std::size_t>(index)];
    Ref<Extensions::MWEClothing> cloth;
    // The cloth is looked for under the button's parent. It may stay empty; the button is unlocked
    // all the same and ClothToFloor deals with the missing cloth.
    if (Engine::Transform* parent = button->GetTransform().Parent())
        cloth = parent->Owner().GetInChildren<Extensions::MWEClothing>(true);
    unlockedCloth = {index, cloth};
    button->MoveButtonBackAndUnlock();
    button->SetIsUnlocked(true);
    button->UnlockForGood();
    return true;
}

void RoombaClothOffer::ClothOut(const Ref<Engine::SceneObject>& spawner) {
    // Needs a cloth in unlockedCloth; ClothToFloor checks that before calling.
    Extensions::MWEClothing& cloth = *unlockedCloth.second;
    cloth.ChangeToFolded();
    if (const Ref<MWDraggableObject> draggable = cloth.Get<MWDraggableObject>()) {
        // The cloth leaves the socket it sits in before it is hung under the spawner.
        if (const Ref<MWSocket> socket = draggable->CurrentSocketParent())
            socket->DiscardAll();
        if (const Ref<Core::MWPhysics> physics = draggable->Physics()) {
            physics->UpdateSupportCollider();
            physics->UpdateDragCollider(true, true);
        }
    }
    Engine::Transform& t = cloth.GetTransform();
    // Without a spawner the cloth rises from wherever it is.
    if (spawner) {
        t.SetParent(&spawner->GetTransform(), false);
        t.SetLocalPosition({0, 0, 0});
    }
    Tween::MoveBy(cloth.Owner(), {0, 1, 0}, 0.3f).Ease(Ease::OutQuint);
}

// Goes down further than ClothOut went up: 1 up and 1.7 down would end 0.7 below the start if the
// move runs its full half second.
void RoombaClothOffer::MoveDown() {
    if (unlockedCloth.second)
        Tween::MoveBy(unlockedCloth.second->Owner(), {0, -1.7f, 0}, 0.5f).Ease(Ease::OutQuint);
}

// Waits out the 0.3 seconds of the rise before the way down begins. fallBeforeLanding says how
// much of the half-second way down passes before the cloth is let go: 0.05 is near its beginning,
// 0.5 its whole length.
Routine RoombaClothOffer::ClothToFloor(Ref<Engine::SceneObject> spawner, Ref<Engine::SceneObject> floor,
                                       float fallBeforeLanding) {
    if (!unlockedCloth.second) {
        // With no cloth to show, the button still leaves the list, so OfferEmpty and the next draw
        // no longer count it.
        DropFromOffer();
        co_return;
    }
    ClothOut(spawner);
    co_await Seconds(0.3f);
    MoveDown();
    co_await Seconds(fallBeforeLanding);
    Land(floor);
}

void RoombaClothOffer::DropFromOffer() {
    // An index of -1 turns into the largest std::size_t, fails the test below and erases nothing,
    // so a second call is harmless. Just the index is reset; Land still needs the cloth in the
    // pair.
    const auto index = static_cast<std::size_t>(unlockedCloth.first);
    if (index < listtOfUnlockButtonsOnCloths.size())
        listtOfUnlockButtonsOnCloths.erase(listtOfUnlockButtonsOnCloths.begin() + static_cast<std::ptrdiff_t>(index));
    unlockedCloth.first = -1;
}

void RoombaClothOffer::Land(const Ref<Engine::SceneObject>& floor) {
    DropFromOffer();
    const Ref<Engine::SceneObject> cloth = ClothObject(unlockedCloth);
    if (!cloth)
        return;
    // Moves to the floor with its place in the world kept, unlike ClothOut, which sets it onto the
    // spawner.
    if (floor)
        cloth->GetTransform().SetParent(&floor->GetTransform(), true);
    if (const Ref<Engine::SortingGroup> group = cloth->Get<Engine::SortingGroup>())
        group->SetSortingOrder(110);
    // Let go where it is, it falls onto the floor as anything dropped does.
    if (const Ref<MWDraggableObject> draggable = cloth->Get<MWDraggableObject>())
        draggable->BeginDrop();
}

// Fetches the daily maximum without holding up the caller, which goes on with the value it has. A
// new request cancels the one before it. After the wait nothing of the host is touched until alive
// and the token have been checked, because apply writes into the host. With no provider or no data
// the old maximum stays.
Engine::Task<void> RoombaClothOffer::ReadMaximum(Engine::Component& host,
                                                 std::optional<Engine::CancellationSource>& source,
                                                 std::function<void(int)> apply) {
    if (source)
        source->Cancel();
    source.emplace();
    const Engine::CancellationToken token = source->Token();
    const Ref<Engine::Component> alive(&host);
    const Ref<Features::FeatureDataProvider> provider = Features::FeatureDataProvider::Instance();
    if (!provider)
        co_return;
    std::optional<MWCRoombaGiftData> data = co_await provider->GetFeatureDataIndividual<MWCRoombaGiftData>(
        "FeatureManager", "Fennick", "RoombaGiftData", token);
    if (data && alive && !token.IsCancelled())
        apply(data->maximumGifts);
}

// --- The vacuum's gift, counted by the day.

// The reward is wired whatever the state at the start: a gift that a resume shows pays for its advert.
void MWCRoombaGift::WhenStarted() {
    if (unlockRoomba)
        unlockRoomba->OnRewardedAdShowedSuccesfully.Add<&MWCRoombaGift::GetRoombaGiftRewarded>(this);
    soundManager = BorrowSound(*this, giftBoxSoundClip, {.keep = true, .at = this});
    if (!Online()) {
        HideGift();
        return;
    }
    ReadMaximum(*this, getDataTokenSource, [this](int most) { maximumGifts = most; });
    // The list comes before DayVerification, since ShowGift hides the gift when the offer is
    // empty.
    SetupMWEClothes();
    DayVerification();
}

// Acts on the return from a pause: the network, the locked buttons and the day may all have
// changed meanwhile.
void MWCRoombaGift::WhenPaused(bool paused) {
    if (paused)
        return;
    if (!Online()) {
        HideGift();
        return;
    }
    SetupMWEClothes();
    DayVerification();
    if (roombaGift)
        roombaGift->GetTransform().SetLocalScale({0, 0, 0});
}

void MWCRoombaGift::WhenDestroyed() {
    // Stops a reply still under way from being applied to a gift that is gone.
    if (getDataTokenSource)
        getDataTokenSource->Cancel();
}

bool MWCRoombaGift::NewDay() const {
    return Engine::Preferences::App().GetInt("RoombaDay") != Today();
}

void MWCRoombaGift::DayVerification() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    // The first run and a changed day both start a fresh count. Otherwise the stored count
    // decides: with a maximum of 3, a stored 3 hides the gift and a stored 2 shows it.
    if (!prefs.HasKey("RoombaDay") || NewDay()) {
        prefs.SetInt("RoombaDay", Today());
        prefs.SetInt("UnlocksTodayInt", 0);
        prefs.Flush();
        unlocksToday = 0;
        ShowGift();
    } else if (prefs.GetInt("UnlocksTodayInt") >= maximumGifts) {
        HideGift();
        return;
    } else {
        ShowGift();
    }
    unlocksToday = prefs.GetInt("UnlocksTodayInt");
}

// No cloth left to give, no advert offered.
void MWCRoombaGift::ShowGift() {
    if (!Online() || unlocksToday >= maximumGifts || !roombaGift)
        return;
    if (OfferEmpty()) {
        HideGift();
        return;
    }
    // Made active before it grows, in case the object was switched off in the scene.
    roombaGift->SetActive(true);
    Tween::Scale(*roombaGift, {1, 1, 1}, showTime).Local().Ease(Ease::OutExpo);
}

// Shrinks the gift but leaves the object active, so ShowGift can grow it again.
void MWCRoombaGift::HideGift() {
    if (roombaGift)
        Tween::Scale(*roombaGift, {0, 0, 1}, showTime).Local().Ease(Ease::OutExpo);
}

void MWCRoombaGift::GetRoombaGiftRewarded() {
    if (!ReleaseCloth())
        return;
    // GiveGift is still in its first waits when the next line raises the count, so its test
    // against maximumGifts at the end includes this gift.
    giving.Restart(this, GiveGift());
    MaximumGiftsPerDayBehaviour();
}

Routine MWCRoombaGift::GiveGift() {
    Play(giftBoxOpenAnimation);
    co_await Seconds(0.2f);
    if (soundManager)
        soundManager->Play();
    Play(giftShiningAnimation);
    co_await Seconds(0.2f);
    co_await ClothToFloor(spawner, floor, 0.05f);
    // Asked after ClothToFloor, which has by then taken this cloth's button off the list.
    if (OfferEmpty())
        HideGift();
    CloseAnimation();
    if (unlocksToday >= maximumGifts) {
        // The advert button vanishes at once so that it cannot be tapped again; the gift itself
        // follows a second later.
        if (unlockRoomba)
            unlockRoomba->GetTransform().SetLocalScale({0, 0, 0});
        hiding = After(*this, 1, &MWCRoombaGift::HideGift);
    }
}

void MWCRoombaGift::CloseAnimation() {
    // Plays the same animation that opened the box; there is no separate one for closing.
    Play(giftBoxOpenAnimation);
}

void MWCRoombaGift::MaximumGiftsPerDayBehaviour() {
    if (unlocksToday > maximumGifts)
        return;
    // Listeners get the number of this gift within the day as text, counted from 1: with
    // unlocksToday at 0 they receive "1", and the counter then moves to 1.
    OnRoombaUnlocked.Raise(std::to_string(unlocksToday + 1));
    ++unlocksToday;
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt("UnlocksTodayInt", unlocksToday);
    prefs.Flush();
}

MW_COMPONENT(MWCRoombaGift, MWBehaviour, roombaGift, giftBoxOpenAnimation, giftShiningAnimation, giftBoxSoundClip,
             unlockRoomba, spawner, floor);

// --- The dock's gift, through its box once in 24 hours.

std::string MWCApartmentRoombaGift::FormatTime(const Engine::DateTime& local) {
    char text[32];
    // Leading zeros keep a four-digit year's text at 19 characters, the length ParseTime insists
    // on: month 3 is written "03".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.Month(), local.Day(), local.Year(),
                  local.Hour(), local.Minute(), local.Second());
    return text;
}

std::optional<Engine::DateTime> MWCApartmentRoombaGift::ParseTime(std::string_view text) {
    // Exactly "MM/dd/yyyy HH:mm:ss", every field in its range.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Reads digits alone, so a sign or a space makes the field unreadable. "07" gives 0, then 0 *
    // 10 + 7 = 7; with four digits at most, n cannot overflow.
    auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const auto month = number(0, 2), day = number(3, 2), year = number(6, 4), hour = number(11, 2),
               minute = number(14, 2), second = number(17, 2);
    if (!month || !day || !year || !hour || !minute || !second || *year < 1 || *hour > 23 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    // Month and day are left to the DateTime constructor, whose out_of_range for a day that does
    // not exist becomes an empty result here. The kind is local because the text was written from
    // the local clock.
    try {
        return Engine::DateTime(*year, *month, *day, *hour, *minute, *second, 0, Engine::DateKind::Local);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void MWCApartmentRoombaGift::WhenStarted() {
    UnlockButton = GetInChildren<Features::UnlockRoombaAds>(true);
    // A button set in the scene is kept for adButton; the one found among the children just fills
    // a gap.
    if (!adButton)
        adButton = UnlockButton;
    ReadMaximum(*this, getDataTokenSource, [this](int most) { maximumGifts = most; });
    SyncAnimationWithAdButton();
    SetupMWEClothes();
    ShowOffer();
    soundManager = BorrowSound(*this, giftBoxSoundClip, {.keep = true, .at = this});
    if (UnlockButton)
        UnlockButton->OnRewardedAdShowedSuccesfully.Add<&MWCApartmentRoombaGift::GetRoombaGiftRewarded>(this);
}

void MWCApartmentRoombaGift::WhenLoaded() {
    if (!adButton)
        adButton = GetInChildren<Features::UnlockRoombaAds>(true);
    // Fills the list again from the buttons as they stand after loading. ShowOffer has no effect
    // while UnlockButton is unset.
    SetupMWEClothes();
    ShowOffer();
}

void MWCApartmentRoombaGift::WhenDestroyed() {
    if (getDataTokenSource)
        getDataTokenSource->Cancel();
}

void MWCApartmentRoombaGift::SyncAnimationWithAdButton() {
    if (!adButton || !giftBoxOpenAnimation)
        return;
    // Brings box and button into line: a locked button wants the box at frame 0, an unlocked one
    // wants it past that. When they already agree nothing plays, as another play would turn the
    // box the wrong way.
    if (!adButton->IsUnlocked() && giftBoxOpenAnimation->index >= 1) {
        giftBoxOpenAnimation->PlayTheAnimation();
        giftBoxOpened = false;
    } else if (adButton->IsUnlocked() && giftBoxOpenAnimation->index == 0) {
        giftBoxOpenAnimation->PlayTheAnimation();
        giftBoxOpened = true;
    }
}

// The advert button shows only while a cloth is left to give.
void MWCApartmentRoombaGift::ShowOffer() {
    if (UnlockButton)
        UnlockButton->Owner().SetActive(!OfferEmpty());
}

// True means the last gift is too recent and no new one may come out. A missing or unreadable time
// counts as no gift yet. Three hours after a gift the sum is 10800 / 3600 = 3, which is then held
// against intervalHours.
bool MWCApartmentRoombaGift::VerifyGiftUnlockInterval() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (!prefs.HasKey(unlockedTimeKey))
        return false;
    const std::optional<Engine::DateTime> last = ParseTime(prefs.GetString(unlockedTimeKey));
    if (!last) {
        Engine::LogWarning("{}: the stored time of the last gift is unreadable, taken as none", Path());
        return false;
    }
    if (Engine::DateTime::Now().SecondsSince(*last) / 3600 <= intervalHours)
        return true;
    unlocksToday = 0;
    return false;
}

void MWCApartmentRoombaGift::SaveUnlockedTime() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetString(unlockedTimeKey, FormatTime(Engine::DateTime::Now()));
    prefs.Flush();
}

void MWCApartmentRoombaGift::GetRoombaGiftRewarded() {
    if (!ReleaseCloth())
        return;
    // ReleaseCloth has already unlocked the cloth on its button, so within the interval the advert
    // still earns it; it just does not come out of the box. The stored time is left as it was, so
    // the wait does not grow longer.
    if (VerifyGiftUnlockInterval()) {
        DropFromOffer();
        ShowOffer();
        return;
    }
    giving.Restart(this, GiveGift());
    // Saved as the giving starts, so the interval counts even if the routine is cut short.
    SaveUnlockedTime();
}

Routine MWCApartmentRoombaGift::GiveGift() {
    co_await Seconds(0.5f);
    // A box already open is not played again, since the same animation would shut it.
    if (!giftBoxOpened)
        Play(giftBoxOpenAnimation);
    giftBoxOpened = true;
    co_await Seconds(0.2f);
    if (soundManager)
        soundManager->Play();
    Play(giftShiningAnimation);
    co_await Seconds(0.2f);
    // Kept aside before the wait, so that the collider switched on afterwards belongs to the cloth
    // drawn for this gift.
    const Ref<Engine::SceneObject> cloth = ClothObject(unlockedCloth);
    co_await ClothToFloor(spawner, floor, 0.5f);
    if (cloth)
        if (const Ref<Engine::BoxCollider2D> box = cloth->Get<Engine::BoxCollider2D>())
            box->SetEnabled(true);
    ShowOffer();
}

MW_COMPONENT(MWCApartmentRoombaGift, MWBehaviour, giftBoxOpenAnimation, giftShiningAnimation, giftBoxSoundClip, spawner,
             floor, adButton);

// --- The robot's drive.

void MWCApartmentRoombaMovement::WhenStarted() {
    sortingGroup = Get<Engine::SortingGroup>();
    driving.Restart(this, MoveTheRoomba());
}

Routine MWCApartmentRoombaMovement::MoveTheRoomba() {
    while (true) {
        // Inside the endless loop, so the robot rests before each round, and an empty list of
        // coordinates still leaves a wait in every pass.
        co_await Seconds(startWait);
        for (std::size_t i = 0; i < coordinates.size(); ++i) {
            const Vec3 stop = coordinates[i];
            // Stops are local to the robot's parent and just x and y are driven; a z in
            // coordinates has no effect.
            Tween::Move(Owner(), {stop.x, stop.y, 0}, legTime)
                .Local()
                .Axes(Engine::Axes::XY)
                .Ease(Ease::Linear)
                .OnUpdate([this] { UpdateSortingOrder(); });
            co_await Seconds(legWait);
        }
    }
}

void MWCApartmentRoombaMovement::UpdateSortingOrder() {
    // Worked out from the height in the world at every step of a move, so the robot passes behind
    // or in front of things as it drives.
    if (sortingGroup)
        sortingGroup->SetSortingOrder(Core::MWUtilities::GetOrderByY(GetTransform().Position().y));
}

MW_COMPONENT(MWCApartmentRoombaMovement, MWBehaviour, coordinates);

// --- The analytics.

void RoombaRobotEvent::WhenStarted() {
    if (roombaGift)
        roombaGift->OnRoombaUnlocked.Add<&RoombaRobotEvent::RoombaUnlockedEvent>(this);
}

void RoombaRobotEvent::RoombaUnlockedEvent(const std::string& numberOfUnlockes) {
    // numberOfUnlockes is the day's gift number that MaximumGiftsPerDayBehaviour raised; without a
    // pipe the event is dropped.
    if (eventPipe)
        eventPipe->InvokeCustomEvent(eventName,
                                     {Core::AnalyticEventPipe::AnalyticParameter(parameterKey, numberOfUnlockes)});
}

MW_COMPONENT(RoombaRobotEvent, MWBehaviour, eventName, parameterKey, eventPipe, roombaGift);

} // namespace Mirrowen::Locations
