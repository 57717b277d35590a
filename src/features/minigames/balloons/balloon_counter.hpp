// The sign over the sky of the balloon game: which kind of balloon to pop, and how many are left. A finished count
// pays the game's reward and draws the next kind and count; a wrong balloon tapped shakes the sign.
#pragma once

#include <vector>

#include "features/minigames/balloons/balloon.hpp"

namespace Mirrowen::Engine {
class Text;
}

namespace Mirrowen::Features {

class MinigameController;

// The kind of balloon an icon of the sign asks for.
class BalloonTypeHolder : public Engine::Behaviour {
public:
    BalloonType type = BalloonType::RedHeart;

private:
    MW_REFLECTED(BalloonTypeHolder);
};

class BalloonCounter : public Engine::Behaviour {
public:
    static constexpr int FewestAsked = 3;
    static constexpr int MostAsked = 5;

    static inline Ref<BalloonCounter> Instance; // the first one started

    Ref<Engine::SceneObject> correctAnswear, wrongAnswear;
    Ref<Engine::SceneObject> balloonIcons; // what pulses and shakes
    Ref<Engine::Text> balloonCounter;
    std::vector<Ref<BalloonTypeHolder>> icons; // never of the bomb kind, which is never counted
    int activeIconIndex = 0;
    int balloonCount = 0;
    // The controller that pays a finished count; none: the running one. A game placed in a room names its own.
    Ref<MinigameController> controller;

    // Judges a popped balloon.
    void BalloonPop(BalloonBehaviour& balloon);
    BalloonType Asked() const;

protected:
    void WhenStarted() override;
    // A game that closed in the middle of a sign's show opens again on a sign at rest.
    void WhenEnabled() override;

private:
    MW_REFLECTED(BalloonCounter);
    void DrawNext();
    void ShowCount();
    Routine Correct();
    Routine Wrong();
    Routine Pulse();
    Routine Wiggle();
    RoutineSlot correct, wrong, pulse, wiggle;
};

} // namespace Mirrowen::Features
