/*
 * Repeats a routine of random pause, then random announcement, while the camera's room carries the
 * allowed name, and stops it for any other room; the camera manager's room event, joined at start,
 * is what drives both.
 */
#include "locations/airport/main_hall/announcer.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/random.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCAirportAnnouncerSounds::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportAnnouncerSounds::RoomChanged>(this);
}

void MWCAirportAnnouncerSounds::RoomChanged(const Core::RoomInformations& info) {
    if (info.RoomName != allowedRoom.RoomName)
        chain.Stop();
    else if (!chain.IsRunning()) // raised again after each load while the camera stays
        chain.Restart(this, PlayTheSound());
}

Routine MWCAirportAnnouncerSounds::PlayTheSound() {
    while (true) {
        co_await Seconds(Engine::GameRandom().Range(minWaitTime, maxWaitTime));
        if (sounds.empty())
            co_return;
        // The upper bound is left out of the draw: three sounds give 0, 1 or 2.
        const Ref<Engine::AudioClip> clip =
            sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))];
        if (Ref<MWAudioController> played = PlayOnce(*this, clip, {.at = this}))
            played->SetMaxDistance(30);
        // The next pause counts from the end of the clip: 6 seconds of speech and a draw of 12 put
        // two starts 18 seconds apart. An empty entry adds no time.
        co_await Seconds(clip ? clip->Length() : 0.f);
    }
}

MW_REGISTER(MWCAirportAnnouncerSounds, MWBehaviour) {
    MW_FIELDS(MWCAirportAnnouncerSounds, sounds, minWaitTime, maxWaitTime, allowedRoom);
}

} // namespace Mirrowen::Locations
