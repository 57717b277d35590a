// The gym's music player: it plays from the start, a button pauses and plays, a switch picks the track before or
// after; while it plays the speakers pump, the equalizer's bars jump, the lights say on and the effects run. A
// speaker picture flickers between its two pictures when told to, or when tapped, until the next tap.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}
namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCFireStationMusicPlayer : public MWBehaviour {
public:
    Ref<MWClickableObject> PlayButton, SwitchButton;
    Ref<Engine::SceneObject> indicators; // first child the on-light, second the off-light
    bool isOn = true;
    std::vector<Ref<Engine::AudioClip>> musicList;
    int index = 0;
    std::vector<Ref<Extensions::MWEObjectAnimation>> speakers;
    std::vector<Ref<Engine::Transform>> equalizerSprites;
    std::vector<float> heightList{0};
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate, particleInstantiate2;

    Ref<MWAudioController> Controller() const { return ac; }
    void ResetEqualizerPositions();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationMusicPlayer);
    void HandlePlayButtonOnPointerDown();
    void HandleSwitchButtonOnPointerDown(Vec2 position);
    void EqualizerStep();
    void ShowLights(bool on);

    Ref<MWAudioController> ac;
    TimedCall equalizer;
};

class MWCFireStationSpeakers : public MWBehaviour {
public:
    Ref<Engine::Sprite> Sprite1, Sprite2;

    void StartFlickering();
    void StopFlickering();
    bool Flickering() const { return flicker.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationSpeakers);
    void Tapped();

    Ref<Engine::SpriteRenderer> ren;
    TimedCall flicker;
};

} // namespace Mirrowen::Locations
