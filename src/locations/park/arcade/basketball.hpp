// A basketball of the basketball machine, and the rack the thrown balls roll back into. A ball held at the throwing
// spot is flicked: pressed, then let go elsewhere, it flies in the flick's direction. Each throw brings the next ball
// of the rack to the spot; a rack with none serves the next ball that rolls in.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1BasketballGame;

class MWCBrisko1Basketball : public MWInteractive {
public:
    using OnThrowEvent = Engine::Event<Ref<MWBehaviour>>;
    static inline std::vector<Ref<MWCBrisko1Basketball>> basketballs;
    static inline Ref<MWCBrisko1BasketballGame> basketballGame;
    static inline OnThrowEvent onThrow;

    float forceMultiplier = 10;
    Vec2 defaultPosition{0, 0}; // the throwing spot
    Ref<Engine::AudioClip> throwSound;
    Vec3 downPosition{}; // the press, across the screen from 0 to 1
    bool canThrow = true;

    // Held still and ready, or free to fly.
    void SetCanThrow(bool value);
    void Reset() { ResetPosition(); }
    void ResetPosition();
    void Reset(Vec3 moveFrom, float time) { ResetPosition(moveFrom, time); }
    void ResetPosition(Vec3 moveFrom, float time);
    void StartGame();

protected:
    void WhenCreated() override;
    void WhenEnabled() override { SetCanThrow(true); }
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    static Vec3 Viewport(Vec2 world);

    Ref<Engine::Rigidbody2D> body;
};

// On a child of each ball: its trigger, by which nets, clocks and zones know a ball.
class MWCBrisko1BasketballTrigger : public MWBehaviour {
public:
    Ref<Engine::Collider2D> CollisionCollider() const { return collisionCollider; }
    Ref<Engine::Collider2D> TriggerCollider() const { return triggerCollider; }

protected:
    void WhenCreated() override;

private:
    Ref<Engine::Collider2D> collisionCollider, triggerCollider;
};

class MWCBrisko1BasketballStack : public MWBehaviour {
public:
    bool useMoveAnimation = false;
    Vec3 moveBallFrom{};
    float ballMoveTime = 0.5f;
    Ref<Engine::Transform> basketballResetParent;

    bool Waiting() const { return waiting; }

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    void HandleThrow();
    void Serve(MWCBrisko1Basketball& ball);

    bool waiting = false; // a throw found the rack empty
};

} // namespace Mirrowen::Locations
