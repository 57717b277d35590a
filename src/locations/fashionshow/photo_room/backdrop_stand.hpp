// The photo room's backdrop stand and fan. A tap on the stand pulls its rope and lets the next backdrop slide down
// over the one shown, each backdrop with its own sound; the stand hears no tap until the new one is down, and a save
// meanwhile puts it down at once. The fan's switch turns its blades and its wind on and off.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFashionShowChangeBackground : public MWBehaviour {
public:
    Ref<Engine::SceneObject> rope;
    std::vector<Ref<Engine::SceneObject>> backgrounds;
    std::vector<Ref<Engine::AudioClip>> sounds;
    int index = 0;

    // Raised when a new backdrop is down.
    Delegate OnBackgroundChanged;

    void PlaySound();
    bool Changing() const { return changing.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFashionShowChangeBackground);
    void Clickable_OnPointerDown();
    Routine MoveRopeBackgrounds();
    void Finish();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> audioContr;
    RoutineSlot changing;
    Held deaf;
};

class MWCFashionShowFan : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Sprite> on, off;
    Ref<Engine::SpriteRenderer> button;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowFan);
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> audioContr;
    Ref<Extensions::MWEObjectAnimation> anim;
    bool isOn = false;
};

} // namespace Mirrowen::Locations
