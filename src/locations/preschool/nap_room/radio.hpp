// The nap room's radio. All its stations play at once, silent but the one tuned in; each tap tunes the next. While
// music plays the children in the radio's beds are awake (one laid in wakes at once); a silent station puts them back
// to sleep.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCPreschoolClickRadio : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> audios; // the stations; an empty one is silent
    int currentSound = 0;                       // the station tuned in; negative for none
    bool loop = true;
    float volume = 1;
    float minDistance = 1, maxDistance = 500;
    int volumeRoloff = 0;                             // logarithmic, linear or custom
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the notes; the beds wake and sleep only with them
    std::vector<Ref<MWSocket>> bedSockets;

    // Whether a station's sound runs, and whether it is heard.
    bool Runs(int station);
    bool Audible(int station) { return Runs(station) && sounds[static_cast<std::size_t>(station)]->Volume() > 0; }

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCPreschoolClickRadio);
    Routine Start();
    void InitSounds();
    void HandlePointerDown();
    void PlayParticleSystem();
    void StopParticleSystem();
    void HandleRecieve(Ref<MWDraggableObject> object);

    std::vector<Ref<MWAudioController>> sounds; // one a station, none for a silent one
    std::vector<Ref<MWSocket>> listening;       // the beds told to wake whoever they receive
    Ref<MWClickableObject> clickable;
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
