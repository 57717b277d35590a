// The toilet in the bedroom's corner. Something sat on its seat makes rude noises every few seconds, loud while the
// toilet's door is open and soft while it is shut; taken off, the toilet flushes and falls quiet.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFarmHouseToilet : public MWBehaviour {
public:
    static constexpr float DoorShutVolume = 0.2f;
    static constexpr int MinPause = 3, MaxPause = 6; // whole seconds between noises
    static constexpr int DoorWaitFrames = 15;

    Ref<Engine::AudioClip> flushSound, fartSound;
    Core::RGameObject toiletDoor;

    void PlaySound();
    bool Noisy() const { return firstNoise.Pending() || noises.Pending(); }
    Ref<MWAudioController> Noise() const { return ac; }

protected:
    void WhenStarted() override;

private:
    Routine Begin();
    void HandleReceivedObject();
    void HandleRemovedObject();
    void HandleOpened();
    void HandleClosed();

    Ref<MWSocket> socket;
    Ref<MWAudioController> ac;
    Ref<Extensions::MWEClickObjectAnimation> door;
    RoutineSlot beginning;
    TimedCall firstNoise, noises;
};

} // namespace Mirrowen::Locations
