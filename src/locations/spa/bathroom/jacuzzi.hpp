// The jacuzzi: a tap switches it on or off. Switching on lights the on button, starts the bubbles and the hum, and
// plays the water's start-up frames forward into the running water; switching off plays them back into the still
// water. Its whole look is rebuilt from `isOn` half a second after it starts and after every load.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSpaJacuzzi : public MWBehaviour {
public:
    static constexpr float rebuildDelay = 0.5f;

    Ref<Extensions::MWEInstantiateParticleSystem> part; // the bubbles
    Ref<Engine::SceneObject> buttonOnOn, buttonOnOff, buttonOffOn, buttonOffOff;
    Ref<Engine::AudioClip> loop;
    Ref<Extensions::MWEObjectAnimation> animLoopOff, animLoopOn, animGoingOn;
    bool isOn = false;
    Ref<MWClickableObject> customClikable; // tapped in place of the jacuzzi's own

    void HandleAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    void HandleTap();
    void HandleEnd();
    void HandleStart();
    void ShowButtons(bool on);
    void Bubbles(bool on);

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> loopContr;
    TimedCall rebuild;
};

} // namespace Mirrowen::Locations
