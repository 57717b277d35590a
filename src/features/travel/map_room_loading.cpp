/*
 * Keeps the travel room out of loading through a filter on the sharing hooks, and carries the
 * answer between scenes in a saved record. The filter is added at start, where the presence of a
 * map is noted too; that note lets a later save stamp the record, which ShouldLoad reads when
 * there is no map. A second component moves the camera off the room after a load when its content
 * is absent.
 */
#include "features/travel/map_room_loading.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/travel/travel_car.hpp"
#include "features/travel/travel_map.hpp"
#include "features/travel/travel_record.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSRoomLoadBehavior, MWBehaviour, _version);
MW_COMPONENT(GPSResetCamera, MWBehaviour);

bool GPSRoomLoadBehavior::WillNeverLoad() {
    return Core::FennickUtils::IsLowEndDevice();
}

void GPSRoomLoadBehavior::WhenStarted() {
    Core::MWSharingHooks::roomFilters.Add<&GPSRoomLoadBehavior::KeepsOut>(this);
    _iHaveGPSData = static_cast<bool>(GPSMap::instance);
}

bool GPSRoomLoadBehavior::ShouldLoad() const {
    // Asked first, so a low-end device refuses the room even in a scene that has the map.
    if (WillNeverLoad())
        return false;
    // The second test also catches a map that appeared after WhenStarted took its note.
    if (_iHaveGPSData || GPSMap::instance)
        return true;
    const std::optional<GPSStateData> record = GPSStateData::TryLoadStateData();
    return record && record->Version == _version;
}

bool GPSRoomLoadBehavior::ShouldLoad(const std::string& roomName) const {
    return roomName != GPSMap::GPSRoomName || ShouldLoad();
}

void GPSRoomLoadBehavior::WhenSaved() {
    if (!_iHaveGPSData)
        return;
    // The stored record is read first and only its Version replaced, so its other values survive
    // the write.
    GPSStateData record = GPSStateData::TryLoadStateData().value_or(GPSStateData{});
    if (record.Version == _version)
        return;
    record.Version = _version;
    GPSStateData::SaveStateData(record);
}

void GPSResetCamera::WhenLoaded() {
    Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get();
    if (!settings || settings->LastRoomName() != GPSMap::GPSRoomName)
        return;
    bool saved = false;
    // Without a file interface, or when the check throws, the file counts as missing.
    if (const auto files = FileInterface::AppFileInterface::FileInterface()) {
        const std::string path = Core::MWSharing::Instance().ShareFolderDirectory() + "/" +
                                 Core::SaveFolderNameBehaviour::SaveFolderName() + "/GPS.roominfo";
        try {
            saved = files->FileExists(path);
        } catch (const std::exception&) {
            saved = false;
        }
    }
    if (Owner().GetInChildren<Engine::SpriteRenderer>(true) && saved)
        return;
    if (const auto* room = GPSMapCar::CarRoom())
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->GoToRoom(room, -0.1f, 0);
}

} // namespace Mirrowen::Features
