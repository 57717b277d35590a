/*
 * Holds two independent sound components. The first runs a named routine that waits a random time,
 * plays a random clip and repeats until it is stopped or finds its list empty. The second
 * subscribes to a spawner's events at start and plays the clip that belongs to each, all through
 * one Play method that applies the volume, place and distances.
 */
#include "locations/park/shared/ambient_sound.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1BackgroundSound::WhenStarted() {
    // Both flags are needed for the automatic start; the registered operation starts the loop
    // whatever they say.
    if (playOnStart && playRandom)
        StartLoopRandomSound();
}

void MWCBrisko1BackgroundSound::StartLoopRandomSound() {
    // A call while the object is inactive is dropped, not kept for later.
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Loop(), "loop");
}

void MWCBrisko1BackgroundSound::StopLoopRandomSound() {
    // The name must match the one given to StartRoutine, since no handle is kept.
    Engine::StopRoutine(*this, "loop");
}

Routine MWCBrisko1BackgroundSound::Loop() {
    Engine::Random& random = Engine::GameRandom();
    for (;;) {
        // The wait comes first, so with the default interval the first sound follows 10 to 20
        // seconds after the start.
        co_await Seconds(random.Range(interval.x, interval.y));
        // Tested in each round; once the list is found empty the routine ends, and filling it
        // again needs a new start.
        if (sounds.empty())
            co_return;
        // Relies on the integer range leaving out its upper bound: three sounds give 0, 1 or 2.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(sounds.size())));
        PlayOnce(*this, sounds[pick], {.at = this, .distance = distance});
    }
}

MW_REGISTER(MWCBrisko1BackgroundSound, MWBehaviour) {
    type.Fields<&MWCBrisko1BackgroundSound::sounds, &MWCBrisko1BackgroundSound::playOnStart,
                &MWCBrisko1BackgroundSound::playRandom, &MWCBrisko1BackgroundSound::distance,
                &MWCBrisko1BackgroundSound::interval>("sounds", "playOnStart", "playRandom", "distance", "interval");
    type.Operation<&MWCBrisko1BackgroundSound::StartLoopRandomSound>("StartLoopRandomSound");
    type.Operation<&MWCBrisko1BackgroundSound::StopLoopRandomSound>("StopLoopRandomSound");
}

void MWEBrisko1SpawnerSounds::WhenStarted() {
    if (!spawner)
        return;
    // Clips are tested at start only, so one assigned later to an empty field gets no
    // subscription.
    if (addSound)
        spawner->OnDraggableAdded.Add<&MWEBrisko1SpawnerSounds::Added>(this);
    if (spawnSound)
        spawner->OnDraggableSpawned.Add<&MWEBrisko1SpawnerSounds::Spawned>(this);
    if (haveItemSound)
        spawner->OnHaveItemsAgain.Add<&MWEBrisko1SpawnerSounds::HaveItems>(this);
    if (emptySound)
        spawner->OnRanOutOfItems.Add<&MWEBrisko1SpawnerSounds::RanOut>(this);
}

void MWEBrisko1SpawnerSounds::Spawned() {
    // The last one out sounds as the spawner running out.
    if (spawner && spawner->AvailItemsCount() > 0)
        Play(spawnSound);
}

void MWEBrisko1SpawnerSounds::Play(const Ref<Engine::AudioClip>& clip) {
    Ref<MWAudioController> sound = PlayOnce(*this, clip, {.volume = volume, .at = is3D ? spawner.Get() : nullptr});
    if (!sound)
        return;
    sound->SetDistance(minDistance);
    sound->SetMaxDistance(maxDistance);
}

MW_COMPONENT(MWEBrisko1SpawnerSounds, MWBehaviour, spawner, spawnSound, addSound, haveItemSound, emptySound, volume,
             is3D, minDistance, maxDistance);

} // namespace Mirrowen::Locations
