// Checks an animator's controller before it plays: states, parameters, objects and operations that its transitions,
// tracks and events name but that do not resolve. Each problem names the registered field it is about
// ("controller.states[1].transitions[0].to"), so that the content checker can put the scene's file and line in front.
#pragma once

#include <string>
#include <vector>

namespace Mirrowen::Engine {

class Animator;

struct AnimatorProblem {
    std::string field;
    std::string message;
};

std::vector<AnimatorProblem> CheckAnimator(const Animator& animator);

} // namespace Mirrowen::Engine
