// Reads clips and controllers from their YAML text (the format of docs/animation.md). Every field goes by its
// registered name, so the form is the one the scene files use. Throws std::runtime_error naming the line of a
// mistake and the nearest field name.
#pragma once

#include <string_view>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator_controller.hpp"

namespace Mirrowen::Engine {

AnimationClip ReadAnimationClip(std::string_view yaml);
AnimatorController ReadAnimatorController(std::string_view yaml);

} // namespace Mirrowen::Engine
