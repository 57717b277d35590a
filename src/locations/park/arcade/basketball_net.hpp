// A net of the basketball machine. It patrols between its two ends during a round; a ball through it scores its
// points and makes it swell; a ball on the rim makes it wobble, harder the harder the hit, dying away.
#pragma once

#include <vector>

#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1BasketballGame;

struct HitAnimation {
    Ref<Engine::SceneObject> target; // what wobbles
    Vec3 defaultRotation{}, rotation_ping{}, rotation_pong{};
    float forceDecrementInPercent = 30;
    float forceMultiplier = 10;
    float minForceToAnimate = 10;
    Engine::Ease easeType = Engine::Ease::Linear;
    bool isPlaying = false;
};

struct ScoreAnimation {
    Ref<Engine::SceneObject> target;
    Vec3 scaleAmount{0.2f, 0.2f, 0};
    float time = 0.4f;
    bool isPlaying = false;
};

class MWCBrisko1BasketballNet : public MWBehaviour {
public:
    static constexpr const char* MoveTween = "MWCBrisko1BasketballNet_MoveTo";
    static inline Ref<MWCBrisko1BasketballGame> game;

    Vec3 limitLeft{}, limitRight{};
    float speed = 1;
    Engine::Ease easyType = Engine::Ease::Linear;
    bool moveFromStart = false;
    HitAnimation hitAnimation;
    ScoreAnimation scoreAnimation;
    int pointValue = 1;
    std::vector<Ref<Engine::AudioClip>> bounceSounds;
    float bounceSoundsCooldown = 0.1f;
    bool ablePlayBounceSound = true;

    void StartMove(bool moveFromRandomPosition);
    void StopMove();
    void MoveRight();
    void MoveLeft();

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    void PlayScoreAnimation();
    void PlayHitAnimation(float force);
    void Ping(float force);
    void Pong(float force);
    void StopHitAnimation();
    void PlayBounceSound();
};

} // namespace Mirrowen::Locations
