// Things that run their next animation at each tap.
#pragma once

#include <string>
#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}
namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Locations {

// Each tap runs the next animation state of the list, with that state's looping sound; an empty name goes back to
// rest ("default") and silences them all. Taps within disableTime of the last are ignored.
class MWCHomeOnClickAnim : public MWBehaviour {
public:
    std::vector<std::string> animStateNames;
    std::vector<Ref<Engine::AudioClip>> audios; // by state; may hold empty entries
    int currentState = 0;                       // the state the next tap runs
    float disableTime = 0;                      // seconds
    std::string currentStateName;               // the state run last; empty at rest

    void Enable() { disabled = false; }
    void PlayDefault();
    void StopSound();
    // For animation events: switches the box collider, alternately off and on.
    void SetBoxCollider();
    bool Disabled() const { return disabled; }
    const std::vector<Ref<Core::MWAudioController>>& Sounds() const { return sounds; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickAnim);
    void InitSounds();
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::Animator> anim;
    bool disabled = false;
    std::vector<Ref<Core::MWAudioController>> sounds;
    Ref<Engine::BoxCollider2D> boxCollider;
    bool value = false;
};

// Each tap runs the next state of the list; the first tap runs the second (the first when there is only one).
class MWCHomeClickAnimator : public Core::MWInteractive {
public:
    std::vector<std::string> state;
    int index = 0;

    // For animation events: flips every 2D collider on the object and below it, each by itself.
    void SetCollider();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickAnimator);
    Ref<Engine::Animator> anim;
};

} // namespace Mirrowen::Locations
