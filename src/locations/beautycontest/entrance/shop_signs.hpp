// The shop signs over the entrance. Each answers a tap with a short show and is deaf until it ends: the flower
// shop's flowers fade to their next colour, the make-up store's lipstick swings to every angle of its list with a
// sparkle at each side, and the salon's sign plays, in turn, a flip-book, its scissors snipping, and a shower of
// sparkles. Nothing is kept: every visit starts the signs afresh.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeautyContestFlowerShopLogo : public MWBehaviour {
public:
    float fadeTime = 0.2f;
    std::vector<Color> flowerColors;                     // at least one
    std::vector<Ref<Engine::SceneObject>> itemsToChange; // tinted together

    int currentColorIndex = 0;
    bool isFading = false;

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown();
    Routine YChangeColor();
    Ref<MWClickableObject> clickable;
};

class MWCBeautyContestMakeupStoreLogo : public MWBehaviour {
public:
    std::vector<float> rotations; // degrees about z; entry 0 is the rest angle
    float timeBetweenSteps = 1;   // seconds per unit of the turn, measured as a quaternion's z
    Ref<Engine::SceneObject> objectToAnimate;
    Ref<Extensions::MWEInstantiateParticleSystem> psInstRight, psInstLeft;

    int rotationIndex = 0;
    bool isAnimating = false;

    void Rotate(float angle);
    void RotationDone();

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown();
    Ref<MWClickableObject> clickable;
};

class MWCBeautyContestSalonLogo : public MWBehaviour {
public:
    struct SequenceOne {
        std::vector<Ref<Engine::SceneObject>> items; // 0 the sign at rest, then the flip-book's pictures
        int totalIterations = 1;
        float timeBetweenStates = 0.1f;
        bool operator==(const SequenceOne&) const = default;
    };
    struct SequenceTwo {
        float rotationDurationNormalizerValue = 0.01f; // seconds per degree
        float timeBetweenStates = 0.1f;
        std::vector<Ref<Engine::SceneObject>> items; // the two blades
        float defaultRotation = 0, closedRotation = 0, openRotation = 30;
        float totalIterations = 1;
        bool operator==(const SequenceTwo&) const = default;
    };
    struct SequenceThree {
        Ref<Extensions::MWEInstantiateParticleSystem> psInst;
        int totalIterations = 1;
        float timeBetweenIterations = 0.5f;
        bool operator==(const SequenceThree&) const = default;
    };
    static constexpr int totalSquences = 3;

    SequenceOne sequenceOne;
    SequenceTwo sequenceTwo;
    SequenceThree sequenceThree;

    bool isPlaying = false;
    int sequenceCounter = -1;

    void StartSequenceOne();
    void StartSequenceTwo();
    void StartSequenceThree();
    void RotateScissors(float angle, float time);
    // The angle within one turn, keeping its sign, with more than half a turn taken the other way: 350 is -10.
    static float InspectorAngle(float angle);

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown();
    Routine YSequenceOne();
    Routine YSequenceTwo();
    Routine YSequenceThree();
    float BladeAngle();
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
