// The studio's lighting umbrella: a tap on its pole opens it or folds it; open, a tap on the umbrella switches its
// lamp on or off. Folding it puts the lamp out, and a folded umbrella's lamp cannot be tapped. It starts folded.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestUmbrellaLight : public MWBehaviour {
public:
    Ref<MWClickableObject> lightClickable, closeClickable;
    Ref<Engine::SceneObject> umbrellaLightOn, umbrellaLightOff, umbrellaClosed;
    Ref<Engine::AudioClip> openSound, closeSound, onSound, offSound;

    bool IsOn() const { return isOn; }
    bool IsOpen() const { return isOpen; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestUmbrellaLight);
    void HandleLightClickable();
    void HandleCloseClickable();
    void Show(bool closed, bool lit);
    static void Play(const Ref<MWAudioController>& sound);

    Ref<Engine::Collider2D> lightClickableCollider;
    Ref<MWAudioController> openAC, closeAC, onAC, offAC;
    bool isOn = false, isOpen = false;
};

} // namespace Mirrowen::Locations
