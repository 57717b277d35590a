// A place's own sounds now and then (birds over the gate, a far-off ride): while its loop runs it waits a while
// between `interval.x` and `interval.y` seconds, plays one of its sounds there, and waits again.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1BackgroundSound : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> sounds;
    bool playOnStart = false;
    bool playRandom = false;
    float distance = 5;
    Vec2 interval{10, 20};

    // Each start adds a loop; the stop ends them all.
    void StartLoopRandomSound();
    void StopLoopRandomSound();

protected:
    void WhenStarted() override;

private:
    Routine Loop();
};

// The sounds of a spawner: what it puts out, takes back, runs out of and has again.
class MWEBrisko1SpawnerSounds : public MWBehaviour {
public:
    Ref<Core::MWSpawnerBase> spawner;
    Ref<Engine::AudioClip> spawnSound, addSound, haveItemSound, emptySound;
    float volume = 1;
    bool is3D = false;
    float minDistance = 0.1f;
    float maxDistance = 5;

protected:
    void WhenStarted() override;

private:
    void Spawned();
    void Added() { Play(addSound); }
    void HaveItems() { Play(haveItemSound); }
    void RanOut() { Play(emptySound); }
    void Play(const Ref<Engine::AudioClip>& clip);
};

} // namespace Mirrowen::Locations
