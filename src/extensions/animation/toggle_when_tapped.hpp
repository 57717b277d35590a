// A tap alternates an animator between two states, each with its sound.
#pragma once

#include <string>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEToggleAnimation : public MWBehaviour {
public:
    Ref<Core::MWClickableObject> clk;
    bool closed = true;
    Ref<Engine::Animator> Anim;
    std::string AnimationName1, AnimationName2;
    Ref<Engine::AudioClip> sound1, sound2;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEToggleAnimation);
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);
};

} // namespace Mirrowen::Extensions
