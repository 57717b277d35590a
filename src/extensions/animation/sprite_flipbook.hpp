// Swaps the sprite of one renderer, frame by frame. There is no start event; a second PlayAnimation while playing
// adds a second chain of steps.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESpriteAnimation : public MWBehaviour {
public:
    Delegate onEndAnim;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::Sprite>> sprites;
    float frameSpeed = 0.1f;
    bool loop = false, circularPlay = false, playFromStart = false;
    int index = 0;
    bool isPlaying = false, inverse = false;

    bool IsPlaying() const { return isPlaying; }
    void PlayAnimation();
    void StopAnimation();
    // Shows the first sprite; the index stays.
    void ResetAnimation();
    // Runs to the next end and stops there.
    void StopLooping();
    void Step();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESpriteAnimation);
};

} // namespace Mirrowen::Extensions
