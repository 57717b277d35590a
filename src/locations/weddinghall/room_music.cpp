/*
 * Mutes and unmutes a room in two places together: the volume in its background interpolation and
 * the volume of the audio sources found on its object. No earlier volume is remembered, so a
 * restore sets 1 whatever a source had before.
 */
#include "locations/weddinghall/room_music.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

namespace {

void SetSources(const Core::MWRoom& room, float volume) {
    for (const Ref<Engine::AudioSource>& source : room.Owner().GetAll<Engine::AudioSource>())
        if (source)
            source->SetVolume(volume);
}

} // namespace

Ref<Core::MWRoom> RoomOf(const Engine::Component& component) {
    return component.Owner().GetInParent<Core::MWRoom>(true);
}

Ref<Core::MWRoom> RoomNamed(std::string_view name) {
    Ref<Core::MWRoom> found;
    Core::MWRoom::TryGet(found, [name](const Core::MWRoom& r) { return r.RoomTag.RoomName == name; });
    return found;
}

void SilenceRoom(const Ref<Core::MWRoom>& room) {
    if (!room)
        return;
    room->backgroundAudioInterpolation.SetVolume(0);
    SetSources(*room, 0);
}

void RestoreRoom(const Ref<Core::MWRoom>& room, bool sourcesToo) {
    if (!room)
        return;
    room->backgroundAudioInterpolation.SetVolume(1);
    // Without `sourcesToo` the sources keep the 0 that SilenceRoom gave them.
    if (sourcesToo)
        SetSources(*room, 1);
}

// Compares names, not objects; with no room, camera manager or current room the answer is false.
bool IsCurrentRoom(const Ref<Core::MWRoom>& room) {
    const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    const Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
    return room && current && current->RoomName == room->RoomTag.RoomName;
}

} // namespace Mirrowen::Locations
