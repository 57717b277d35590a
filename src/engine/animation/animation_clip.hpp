// Animation clips: curves over time on the transforms and float fields of an object and its children, and timed
// events that call operations by name. Clips are plain registered data, written in scene files (see
// docs/animation.md) and held by value in a controller's states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mirrowen::Engine {

// A key: a value at a time (seconds), with the slopes (value per second) either side, which smooth tracks use.
struct AnimationKey {
    float time = 0, value = 0;
    float inSlope = 0, outSlope = 0;
    bool operator==(const AnimationKey&) const = default;
};

// One animated value. `path` finds the object below the animator's ("" is the animator's own, "Lid/Handle" a
// descendant). `property` is "position.x", "rotation.z" (degrees) or "scale.y" of the local transform, or
// "Type.field" for a registered float field of a component on that object ("Type.field.x" inside a vector or
// colour field).
struct AnimationTrack {
    std::string path;
    std::string property;
    std::vector<AnimationKey> keys; // in time order
    bool smooth = false;            // curves through the keys' slopes; otherwise straight from key to key
    bool operator==(const AnimationTrack&) const = default;

    // The value at a time; before the first key and after the last the end keys hold.
    float Sample(float time) const;
};

enum class AnimationArgument : std::uint8_t { None, Int, Float, String };

// At `time`, calls `operation` on every component of the animator's object that has it, with the argument of the
// operation's type.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    AnimationArgument argument = AnimationArgument::None;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool operator==(const AnimationEvent&) const = default;
};

struct AnimationClip {
    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order
    bool operator==(const AnimationClip&) const = default;
};

} // namespace Mirrowen::Engine
