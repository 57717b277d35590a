// The pirate corner's toy cannon. Dragging its handle sideways aims the barrel; a tap fires a burst of three to six
// coloured balls out of the muzzle, and a ball that passes through a target bursts into sparkles there and flies on.
// Nothing of it is saved: the balls and bursts are gone within seconds.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCCannon : public MWBehaviour {
public:
    // How far the barrel turns, in degrees, for a world unit of the finger's sideways movement.
    static constexpr float degreesPerUnit = 25;

    Ref<MWClickableObject> dragPoint;  // the handle that aims the barrel
    Ref<MWClickableObject> clickPoint; // the part that fires on a tap
    Ref<Engine::SceneObject> ball;     // the ball to copy; it carries an MWCCannonBall
    Ref<Engine::Transform> point;      // the muzzle: where the balls come out, along its x axis
    std::vector<Color> colors;
    float maxX = 50, minX = -50; // the aim's limits in degrees
    Ref<Engine::AudioClip> moveSound, fireSound;
    Ref<Engine::SceneObject> targets; // the parent of the targets
    bool canFire = true;
    float deltaX = -1; // the aim now, in degrees
    Vec2 prevPos;
    Ref<MWSprites> sprites; // the barrel's
    Ref<MWAudioController> aud;

    // The pointer's horizontal movement this frame, as the aim reads it.
    float HorizontalAxis(Vec2 position);

protected:
    void WhenStarted() override;

private:
    void HandleHold(Vec2 position);
    void HandleUp();
    void HandleClick();
    Routine Fire();

    bool holding = false; // a press of the handle is going on, so `lastX` is the finger's x a frame ago
    float lastX = 0;
    RoutineSlot firing;
};

class MWCCannonBall : public MWBehaviour {
public:
    static constexpr float life = 3, burstLife = 2;

    Ref<Engine::SceneObject> ps; // the burst to copy
    Ref<Engine::AudioClip> explosionSound, fallSound;

    Ref<Engine::SpriteRenderer> Sprite();
    Ref<Engine::Rigidbody2D> RBody();

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    Ref<Engine::SpriteRenderer> sprite;
    Ref<Engine::Rigidbody2D> rbody;
};

} // namespace Mirrowen::Locations
