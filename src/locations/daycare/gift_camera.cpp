/*
 * Two components, one for a day's gift and one for a hidden gift, share the helpers below. Both
 * listen for room changes, to hold the camera in certain rooms, and for their gift's event, on
 * which they show the gift's room once and then stop listening. With no camera manager the helpers
 * do nothing.
 */
#include "locations/daycare/gift_camera.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Locations {
namespace {

// The camera's slides go on from the middle of the room.
void HoldAtMiddle(Core::MWCameraManager& cameras, const Core::RoomInformations& room) {
    // Limits of 10 and 30 give 20.
    cameras.SetCameraXPosition((room.leftLimit + room.rightLimit) / 2);
}

// In a room whose name holds "hamster", whatever its letters' case.
void HoldInHamsterRoom(const Core::RoomInformations& room) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    std::string name = room.RoomName;
    // Works on a copy, so the room keeps its name. The unsigned char parameter matters:
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("hamster") != std::string::npos)
        HoldAtMiddle(*cameras, room);
}

// To the middle of the gift's room.
void ShowRoom(const Core::RoomInformations& tag) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras || !cameras->GoToRoom(tag.RoomName, 0.5f, 0))
        return;
    // The limits come from the room the camera reports after the move; the tag serves only for its
    // name.
    if (const Core::RoomInformations* room = cameras->CurrentRoom())
        HoldAtMiddle(*cameras, *room);
}

} // namespace

void MWCDaycareDailyGiftCamera::WhenCreated() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCDaycareDailyGiftCamera::Instance_onRoomChanged>(this);
    gift = Get<Features::MWDayGiftItem>();
    if (gift)
        gift->onGiftAllocated.Add<&MWCDaycareDailyGiftCamera::Gift_Alocated>(this);
}

void MWCDaycareDailyGiftCamera::Instance_onRoomChanged(const Core::RoomInformations& room) {
    HoldInHamsterRoom(room);
}

void MWCDaycareDailyGiftCamera::Gift_Alocated(Ref<Engine::SceneObject>, bool silent) {
    // A toy given on an earlier day comes back without a show at every start: the camera stays.
    if (silent)
        return;
    if (gift) {
        ShowRoom(gift->RoomTag);
        // Only a gift that was shown ends the listening. A silent one returns earlier and leaves
        // the handler attached, so a later gift can still move the camera.
        gift->onGiftAllocated.Remove<&MWCDaycareDailyGiftCamera::Gift_Alocated>(this);
    }
}

void MWCDaycareGiftCamera::WhenCreated() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCDaycareGiftCamera::Instance_onRoomChanged>(this);
    // giftItem is read once here, so it must be filled in before creation; one assigned later
    // would not be heard.
    if (giftItem)
        giftItem->GiftUnlocked.Add<&MWCDaycareGiftCamera::GiftUnlocked>(this);
}

void MWCDaycareGiftCamera::Instance_onRoomChanged(const Core::RoomInformations& room) {
    HoldInHamsterRoom(room);
}

void MWCDaycareGiftCamera::GiftUnlocked(Ref<Features::MWGiftItem>, bool byPlayer) {
    // An unlock that is not the player's leaves the handler in place for one that is.
    if (!byPlayer || !giftItem)
        return;
    ShowRoom(giftItem->RoomTag);
    giftItem->GiftUnlocked.Remove<&MWCDaycareGiftCamera::GiftUnlocked>(this);
}

MW_COMPONENT(MWCDaycareDailyGiftCamera, MWBehaviour);
MW_COMPONENT(MWCDaycareGiftCamera, MWBehaviour, giftItem);

} // namespace Mirrowen::Locations
