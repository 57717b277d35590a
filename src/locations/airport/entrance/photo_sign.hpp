// Two light effects of the terminal's signs: the lamp strip of a sign, which runs a fixed program (a running light
// twice, then two blinks, and again), and small sprites that step along a line and jump back, like the arrows of a
// lit sign.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportPhotoSign : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> lights; // the lamps, in order; at least four
    float delay = 0;                                 // extra seconds per step of the running light
    bool startOnAwake = true;

    int index = 0; // which part of the program comes next

    // Starts the next part of the program (beside a running one, if any).
    void StartLights();
    // Stops the program and puts every lamp out; the next start goes on after the part last begun.
    void StopLights();

protected:
    void WhenStarted() override;

private:
    void EnumeratorManager();
    Routine ShineBrightLikeADiamond(float extra);
    Routine BlinkTheLights();
    void Light(std::size_t i, bool on);
    void All(bool on);
};

class MWCAirportSpriteBlink : public MWBehaviour {
public:
    enum class Direction { up, down, left, right };

    Vec3 startPosition{};                   // world position it jumps back to
    float maxPosition = 0, minPosition = 0; // the bounds
    Vec3 goByAmount{};                      // one step, in its own space
    float waitAmount = 0.3f;                // seconds between steps
    Direction direction = Direction::right;

    void StartBlinking();

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
