// What stands around the catwalk's stage: the catwalk's tiles, which take a fresh mix of colours at each tap; the
// reflectors, whose heads follow a finger within their reach and whose beams a press switches; and the smoke
// machine, switched on and off by taps.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowCatwalkColorChange : public MWBehaviour {
public:
    std::vector<Color> colorToChange;
    std::vector<Ref<Engine::SpriteRenderer>> changeTargets;

    // Every tile a different colour of the list while the list lasts; a list shorter than the tiles is dealt again.
    void ChangeColor();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowCatwalkColorChange);
    Ref<MWClickableObject> clickable;
    std::vector<Color> temp;
};

class MWCFashionShowReflectorRotating : public MWBehaviour {
public:
    Ref<Engine::SceneObject> rotatingPart, lightt;
    bool isFlipped = false;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowReflectorRotating);
    void Clickable_OnPointerDown();
    void Clickable_OnPointerDrag(Vec2 position);
    Ref<MWClickableObject> clickable;
    bool isOn = false;
};

class MWCFashionShowSmokeMachine : public MWBehaviour {
public:
    Ref<Engine::SceneObject> buttonOn, buttonOff;
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiate;
    Ref<Engine::AudioClip> onSound, offSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowSmokeMachine);
    void Clickable_OnPointerDown();
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> onContr, offContr;
};

} // namespace Mirrowen::Locations
