/*
 * Finds rooms by name in the table, opens the game in the start room and carries the news of a
 * reset over to the next start. The handler hooked up on awake writes a key to the preferences
 * just before a reset; the HandleStart that finds the key asks for a sound and deletes it. The
 * hook is made only if a game manager exists on awake, and HandleDisable takes it off again.
 */
#include "core/camera/mw_general_game_manager.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_REGISTER(RoomInformations, Engine::NoBase) {
    type.Fields<&RoomInformations::RoomName, &RoomInformations::DisableSliderInThisRoom, &RoomInformations::leftLimit,
                &RoomInformations::rightLimit, &RoomInformations::navigator>("RoomName", "DisableSliderInThisRoom",
                                                                             "leftLimit", "rightLimit", "navigator");
    type.Field<&RoomInformations::room>("room").NotStored();
}

MW_COMPONENT(MWGeneralGameManager, Engine::DataAsset, startRoom, rooms);

namespace {
constexpr const char* ResetKey = "RESET";
constexpr int FrameRate = 60;
} // namespace

void MWGeneralGameManager::HandleAwake() {
    ManagerSingleton::HandleAwake();
    Engine::World::Current().GetClock().targetFrameRate = FrameRate;
    if (Ref<MWGameManager> game = MWGameManager::Instance())
        game->onBeforeReset.Add<&MWGeneralGameManager::OnBeforeReset>(this);
}

void MWGeneralGameManager::OnBeforeReset(Ref<MWBehaviour>) {
    // Only the key's presence counts: HandleStart asks HasKey and does not read the 0.
    Engine::Preferences::App().SetInt(ResetKey, 0);
    Engine::Preferences::App().Flush();
}

void MWGeneralGameManager::HandleStart() {
    if (Ref<MWCameraManager> camera = MWCameraManager::Instance)
        camera->GoToRoom(&startRoom, 0.5f, 0);
    Engine::Preferences& preferences = Engine::Preferences::App();
    if (!preferences.HasKey(ResetKey))
        return;
    // The first manager that can play gift sounds gets the request, and the search stops there so
    // that a second one does not play it too.
    if (Ref<MWGameManager> game = MWGameManager::Instance())
        for (const auto& manager : game->managers)
            if (auto* sounds = dynamic_cast<IGiftSounds*>(manager.Get())) {
                sounds->PlayGiftSound("Reset");
                break;
            }
    // Removed even if no manager played the sound, so a reset is answered by one start at most.
    preferences.DeleteKey(ResetKey);
    preferences.Flush();
}

void MWGeneralGameManager::HandleDisable() {
    ManagerSingleton::HandleDisable();
    if (Ref<MWGameManager> game = MWGameManager::Instance())
        game->onBeforeReset.Remove<&MWGeneralGameManager::OnBeforeReset>(this);
}

// Compares names, not addresses, so a copy of the first entry counts as well. False for null and
// for an empty table.
bool MWGeneralGameManager::IsStartRoom(const RoomInformations* room) const {
    return room && !rooms.empty() && room->RoomName == rooms.front().RoomName;
}

RoomInformations* MWGeneralGameManager::ReturnReferencedRoom(const RoomInformations* info) {
    return info ? ReturnReferencedRoom(info->RoomName) : nullptr;
}

// The pointer leads into the vector, so it holds only until `rooms` is resized or reassigned.
RoomInformations* MWGeneralGameManager::ReturnReferencedRoom(std::string_view name) {
    for (RoomInformations& r : rooms)
        if (r.RoomName == name)
            return &r;
    return nullptr;
}

} // namespace Mirrowen::Core
