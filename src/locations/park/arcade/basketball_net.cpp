/*
 * Drives a net by chained tweens and answers the balls that touch it. MoveRight and MoveLeft start
 * each other on completion until StopMove ends the patrol by its tween name. A ball's trigger
 * passing through scores and swells the net, while a solid hit sets off a wobble in which Ping and
 * Pong hand each other a shrinking force. The isPlaying flags keep a second swell or wobble from
 * starting over a running one.
 */
#include "locations/park/arcade/basketball_net.hpp"

#include <cmath>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/park/arcade/basketball.hpp"
#include "locations/park/arcade/basketball_machine.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* RotateTween = "Rotate";
constexpr const char* ScoreTween = "ScoreAnimation";
// Below this the wobble's way back ends.
constexpr float PongRest = 0.5f;
} // namespace

void MWCBrisko1BasketballNet::WhenStarted() {
    // Shared by the nets through a static reference, so the search runs just while it is empty.
    if (!game)
        game = GetInParent<MWCBrisko1BasketballGame>(true);
    if (moveFromStart)
        StartMove(true);
}

void MWCBrisko1BasketballNet::StartMove(bool moveFromRandomPosition) {
    if (moveFromRandomPosition) {
        Engine::Random& random = Engine::GameRandom();
        // The ends may be set in either order, so each axis is sorted before the draw. The axes
        // are drawn apart: if the ends differ in more than one, the start can lie off the line
        // between them.
        GetTransform().SetPosition(
            {random.Range(std::min(limitLeft.x, limitRight.x), std::max(limitLeft.x, limitRight.x)),
             random.Range(std::min(limitLeft.y, limitRight.y), std::max(limitLeft.y, limitRight.y)),
             random.Range(std::min(limitLeft.z, limitRight.z), std::max(limitLeft.z, limitRight.z))});
    }
    MoveRight();
}

void MWCBrisko1BasketballNet::StopMove() {
    // The net stays where it is, and the next MoveRight goes on from there.
    Engine::Tween::Stop(*this, MoveTween);
}

void MWCBrisko1BasketballNet::MoveRight() {
    Ref<MWCBrisko1BasketballNet> self(this);
    Engine::Tween::Move(*this, limitRight, 1).Speed(speed).Ease(easyType).Name(MoveTween).OnComplete([self] {
        if (self)
            self->MoveLeft();
    });
}

void MWCBrisko1BasketballNet::MoveLeft() {
    Ref<MWCBrisko1BasketballNet> self(this);
    Engine::Tween::Move(*this, limitLeft, 1).Speed(speed).Ease(easyType).Name(MoveTween).OnComplete([self] {
        if (self)
            self->MoveRight();
    });
}

void MWCBrisko1BasketballNet::WhenTriggerEnter(Engine::Collider2D& other) {
    // Only the ball's trigger child carries this component, so its solid collider brings no second
    // score.
    if (!other.Get<MWCBrisko1BasketballTrigger>())
        return;
    if (game)
        game->AddPoint(pointValue, WorldPosition3());
    PlayScoreAnimation();
}

void MWCBrisko1BasketballNet::PlayScoreAnimation() {
    // A basket during the swell still scores, since the points are added before this call; just
    // the animation is skipped.
    if (scoreAnimation.isPlaying || !scoreAnimation.target)
        return;
    scoreAnimation.isPlaying = true;
    Ref<MWCBrisko1BasketballNet> self(this);
    Engine::Tween::PunchScale(*scoreAnimation.target, scoreAnimation.scaleAmount, scoreAnimation.time)
        .Name(ScoreTween)
        .OnComplete([self] {
            if (self)
                self->scoreAnimation.isPlaying = false;
        });
}

void MWCBrisko1BasketballNet::WhenCollisionEnter(const Engine::Collision2D& collision) {
    // The sum of both parts, not the true length: a hit at (3, -4) gives 7, not 5.
    const float force = std::abs(collision.relativeVelocity.x) + std::abs(collision.relativeVelocity.y);
    PlayHitAnimation(force);
    PlayBounceSound();
}

void MWCBrisko1BasketballNet::PlayHitAnimation(float force) {
    if (hitAnimation.isPlaying || !hitAnimation.target)
        return;
    // Set before Ping, which may stop the wobble at once and clear the flag again for a hit that
    // is too weak.
    hitAnimation.isPlaying = true;
    hitAnimation.target->GetTransform().SetLocalEulerAngles(hitAnimation.rotation_pong);
    Ping(force * hitAnimation.forceMultiplier);
}

void MWCBrisko1BasketballNet::Ping(float force) {
    // The force is also the turning speed. With the default settings a hit of 7 starts at 70, then
    // 49, 34.3, 24, 16.8 and 11.8; the next Ping gets 8.2, not above 10, and ends it.
    // forceDecrementInPercent must be above 0 for the wobble to die away.
    if (force <= hitAnimation.minForceToAnimate || !hitAnimation.target) {
        StopHitAnimation();
        return;
    }
    Ref<MWCBrisko1BasketballNet> self(this);
    const float next = force * (100 - hitAnimation.forceDecrementInPercent) * 0.01f;
    Engine::Tween::Turn(*hitAnimation.target, hitAnimation.rotation_ping, 1)
        .Local()
        .Speed(force)
        .Ease(hitAnimation.easeType)
        .Name(RotateTween)
        .OnComplete([self, next] {
            if (self)
                self->Pong(next);
        });
}

void MWCBrisko1BasketballNet::Pong(float force) {
    // The limit is far lower than Ping's, so a swing out is normally followed by its swing back: a
    // Ping at 11 passes on 7.7, which still turns.
    if (force <= PongRest || !hitAnimation.target) {
        StopHitAnimation();
        return;
    }
    Ref<MWCBrisko1BasketballNet> self(this);
    const float next = force * (100 - hitAnimation.forceDecrementInPercent) * 0.01f;
    Engine::Tween::Turn(*hitAnimation.target, hitAnimation.rotation_pong, 1)
        .Local()
        .Speed(force)
        .Ease(hitAnimation.easeType)
        .Name(RotateTween)
        .OnComplete([self, next] {
            if (self)
                self->Ping(next);
        });
}

void MWCBrisko1BasketballNet::StopHitAnimation() {
    Engine::Tween::Stop(*this, RotateTween);
    // Without this no later hit could start a wobble, so both Ping and Pong finish through here.
    hitAnimation.isPlaying = false;
    if (hitAnimation.target)
        hitAnimation.target->GetTransform().SetLocalEulerAngles(hitAnimation.defaultRotation);
}

void MWCBrisko1BasketballNet::PlayBounceSound() {
    if (!ablePlayBounceSound)
        return;
    // A ball rattling on the rim collides many times in a moment; the flag lets one sound through
    // per cooldown. The cooldown runs even when there are no sounds to play.
    ablePlayBounceSound = false;
    Ref<MWCBrisko1BasketballNet> self(this);
    After(*this, bounceSoundsCooldown, [self] {
        if (self)
            self->ablePlayBounceSound = true;
    });
    if (!bounceSounds.empty())
        PlayOnce(*this, bounceSounds[Engine::GameRandom().Range(0, static_cast<int>(bounceSounds.size()))]);
}

// isPlaying is left out here and in ScoreAnimation, as it is state of a running animation and not
// a setting.
MW_STRUCT(HitAnimation, target, defaultRotation, rotation_ping, rotation_pong, forceDecrementInPercent, forceMultiplier,
          minForceToAnimate, easeType);
MW_STRUCT(ScoreAnimation, target, scaleAmount, time);
MW_COMPONENT(MWCBrisko1BasketballNet, MWBehaviour, limitLeft, limitRight, speed, easyType, moveFromStart, hitAnimation,
             scoreAnimation, pointValue, bounceSounds, bounceSoundsCooldown);

} // namespace Mirrowen::Locations
