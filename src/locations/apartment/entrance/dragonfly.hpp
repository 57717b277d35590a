// The entrance's dragonfly and frog: a while after the entrance starts, the dragonfly wakes and flies at the frog,
// which eats it; the dragonfly is then put away at its resting place and flies no more until the scene starts anew.
#pragma once

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentFrogEatingDragonfly : public MWBehaviour {
public:
    static constexpr float flyTime = 2.5f, eatAfter = 1, restAfter = 0.5f;

    Ref<Engine::AudioClip> dragonflySound;
    Ref<Engine::SceneObject> jumpingFrog, eatingFrog;
    float waitTime = 180; // seconds before the frog eats
    // Where the eaten dragonfly is put, in world units.
    Vec3 restPosition{79.558f, 1.9828f, 0};

protected:
    void WhenStarted() override;

private:
    Routine WaitForFlying();

    Required<Extensions::MWEObjectAnimation> flyObjAnim{this};
    Ref<Extensions::MWEObjectAnimation> frogObjAnim;
    Ref<MWAudioController> aud;
};

} // namespace Mirrowen::Locations
