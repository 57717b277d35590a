// An animator's controller: named states, each playing one clip, and simple transitions between them driven by
// parameters. Plain registered data, written in scene files (see docs/animation.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace Mirrowen::Engine {

enum class AnimatorParameterKind : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Trigger;
    float value = 0; // the starting value; bools and triggers read non-zero as set
    bool operator==(const AnimatorParameter&) const = default;
};

// If: a bool or trigger is set. IfNot: a bool is clear. Greater, Less, Equals, NotEqual: against the threshold.
enum class AnimatorCondition : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    AnimatorCondition test = AnimatorCondition::If;
    float threshold = 0;
    bool operator==(const TransitionCondition&) const = default;
};

// A move to another state, at once, when every condition holds and (with an exit time) the state has played that
// far (normalised). A transition without conditions needs an exit time. Triggers it uses are consumed.
struct AnimatorTransition {
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool operator==(const AnimatorTransition&) const = default;
};

struct AnimatorState {
    std::string name; // case-sensitive; found also as "<layer>.<name>"
    AnimationClip clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    bool operator==(const AnimatorState&) const = default;
};

struct AnimatorController {
    std::string name;
    std::string layer = "Base Layer";
    std::string defaultState; // the first state when empty
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Transitions tried from whatever state plays, before the state's own.
    std::vector<AnimatorTransition> anyState;
    bool operator==(const AnimatorController&) const = default;
};

} // namespace Mirrowen::Engine
