/*
 * Lowers the volume of active sources and later restores it, with the list of damped sources as
 * the only memory of the old volumes. Both the start and each tap go through SetSounds, which
 * stores the new state and then fills or empties that list.
 */
#include "locations/mall/shared/sound_switch.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MWCMallSoundBlock::Sound::Sound(Ref<Engine::AudioSource> source, float before, float soundMultiplier)
    : audio(source), volume(before) {
    // The old volume reaches the member as an argument before this line scales the source: at 0.8
    // with a multiplier of 0.25 it plays at 0.2 and later gets 0.8 back.
    if (audio)
        audio->SetVolume(audio->Volume() * soundMultiplier);
}

void MWCMallSoundBlock::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCMallSoundBlock::Clickable_OnPointerDown>(this);
    // Applies the configured state; with isBlocked false the list is still empty and no volume
    // changes.
    SetSounds(isBlocked);
}

void MWCMallSoundBlock::Clickable_OnPointerDown() {
    SetSounds(!isBlocked);
}

void MWCMallSoundBlock::SetSounds(bool value) {
    isBlocked = value;
    if (value)
        BlockSounds();
    else
        UnBlockSounds();
}

// A source already damped is not damped again.
void MWCMallSoundBlock::BlockSounds() {
    for (const Core::RGameObject& entry : checkobjects) {
        Engine::SceneObject* object = entry;
        if (!object)
            continue;
        for (const Ref<Engine::AudioSource>& source : object->GetAllInChildren<Engine::AudioSource>(false)) {
            if (!source->IsActiveAndEnabled())
                continue;
            // A second entry would record the lowered 0.2 as the volume to restore.
            if (std::any_of(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.audio == source; }))
                continue;
            sounds.emplace_back(source, source->Volume(), soundMultiplier);
        }
    }
}

void MWCMallSoundBlock::UnBlockSounds() {
    for (const Sound& s : sounds)
        if (s.audio)
            s.audio->SetVolume(s.volume);
    sounds.clear();
}

MW_REGISTER(MWCMallSoundBlock, MWBehaviour) {
    MW_FIELDS(MWCMallSoundBlock, clickable, checkobjects, soundMultiplier, isBlocked);
}

} // namespace Mirrowen::Locations
