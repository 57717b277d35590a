// The paint shop's spray gun. Held with its nozzle on a car's body it hisses and sprays, and the car's colour runs
// a little further into the gun's colour with every frame it is held there: a short puff tints it, a long stroke
// paints it through. Off the body, or let go, it stops spraying.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarColor;

class MWCGaragePaint : public MWBehaviour {
public:
    static constexpr int CarBodyLayer = 29;
    static constexpr float BlendStep = 0.001f; // how much more of the paint each held frame mixes in

    Color color{1, 1, 1, 1};
    Ref<Engine::SceneObject> point; // the nozzle tip
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    float t = 0; // the blend of this stroke
    Ref<Engine::AudioClip> Sound;

    // The car under the nozzle, when there is one.
    Ref<MWCGarageCarColor> CarUnderNozzle() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGaragePaint);
    void PickedUp();
    void Held();
    void Released();
    void StopSpraying();
    Required<MWDraggableObject> draggable{this};
    Ref<MWAudioController> SoundCtrl;
};

// The two arrows of a paint spot, which step the car standing there through five colours.
class MWCGarageColorPicker : public MWBehaviour {
public:
    static constexpr int Colours = 5;

    int i = 0;
    std::vector<Color> colors;
    Ref<MWCGarageCarColor> carColor; // the car at the spot, bound by its parking spot
    Ref<MWClickableObject> left, right;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageColorPicker);
    void LeftPressed();
    void RightPressed();
    void Paint();
};

} // namespace Mirrowen::Locations
