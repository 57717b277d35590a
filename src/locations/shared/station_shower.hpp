// The fire station's shower: releasing any of its tap handles turns the one shared water on or off, and the handle
// turns round in a second while the others wait. Whether water runs (`isOn`) is what a shower of another location,
// on the same object, reads to rinse whoever stands under it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationShower : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the water
    std::vector<Ref<MWClickableObject>> showerTaps;
    Ref<Engine::AudioClip> showerSound;
    bool isOn = false; // water runs from the moment a handle is let go to turn it on

    // Flips the water and turns the handle last let go.
    void CallChangeState(bool active);

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Show(); }

private:
    MW_REFLECTED(MWCFireStationShower);
    void HandleOnPointerUp(Ref<MWBehaviour> sender);
    Routine ChangeState(bool active);
    void SetHandles(bool takeTaps);
    void Show();

    Ref<MWClickableObject> currentClicked;
    Ref<Core::MWAudioController> showerSoundController;
    RoutineSlot turn;
};

} // namespace Mirrowen::Locations
