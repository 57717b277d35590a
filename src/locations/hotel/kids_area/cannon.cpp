/*
 * Runs a cannon that is aimed by dragging and fires a burst of balls on a tap. Holding dragPoint
 * turns the sprites within minX and maxX; releasing clickPoint starts the Fire routine, and
 * canFire bars a second burst until the first ends. Each shot is a copy of ball, which removes
 * itself after a set life and sets off an explosion at a target it touches. Copies are marked
 * DontSave, so that they stay out of saves.
 */
#include "locations/hotel/kids_area/cannon.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCannon::WhenStarted() {
    canFire = true; // no burst outlives a restart
    sprites = GetInChildren<MWSprites>(true);
    if (dragPoint) {
        dragPoint->OnPointerHold.Add<&MWCCannon::HandleHold>(this);
        dragPoint->OnPointerUp.Add<&MWCCannon::HandleUp>(this);
    }
    if (clickPoint)
        clickPoint->OnPointerUp.Add<&MWCCannon::HandleClick>(this);
    // The effectors placed on the targets act on the balls through these.
    if (targets)
        for (const Ref<Engine::Collider2D>& c : targets->GetAllInChildren<Engine::Collider2D>(false))
            if (c->Enabled())
                c->SetUsedByEffector(true);
}

float MWCCannon::HorizontalAxis(Vec2 position) {
    // The first hold after a release gives 0, so the barrel does not jump to a new grip. Later
    // ones give the move since the last call: 0.1 units at 20 degrees per unit is 0.4, which
    // HandleHold multiplies by 5 into 2 degrees.
    const float axis = holding ? (position.x - lastX) * degreesPerUnit / 5 : 0;
    holding = true;
    lastX = position.x;
    return axis;
}

void MWCCannon::HandleHold(Vec2 position) {
    const float axis = HorizontalAxis(position);
    deltaX = std::max(std::min(deltaX + axis * 5, maxX), minX);
    if (axis != 0 && sprites)
        sprites->SetLocalRotation(-deltaX);
    const Vec2 d = position - prevPos;
    // A squared distance below 1e-10 is a move of under 0.00001 units: the pointer rests, and the
    // sound with it.
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        if (aud)
            aud->Stop();
    } else if (!aud || !aud->IsPlaying()) {
        aud = PlayOnce(*this, moveSound, {.loop = true});
    }
    prevPos = position;
}

void MWCCannon::HandleUp() {
    holding = false;
    if (aud)
        aud->Stop();
}

void MWCCannon::HandleClick() {
    if (canFire)
        firing.Restart(this, Fire());
}

Routine MWCCannon::Fire() {
    // Set before the first wait, so that HandleClick cannot restart the routine in mid-burst.
    canFire = false;
    Engine::Random& random = Engine::GameRandom();
    // Whole-number ranges leave out their upper bound, as the index into colors below relies on: 3
    // to 6 balls, with speeds of 10 to 14. With 0.1 to 0.4 s after each ball, a burst lasts 0.3 to
    // 2.4 s.
    const int balls = random.Range(3, 7);
    for (int i = 0; i < balls; ++i) {
        if (ball) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*ball, ball->GetTransform().Parent());
            copy->SetHideFlags(Engine::HideFlags::DontSave);
            Ref<MWCCannonBall> b = copy->Get<MWCCannonBall>();
            if (b && point) {
                copy->SetActive(true);
                PlayOnce(*this, fireSound);
                Ref<Engine::SpriteRenderer> look = b->Sprite();
                if (look) {
                    if (!colors.empty())
                        look->SetColor(colors[random.Range(0, static_cast<int>(colors.size()))]);
                    look->SetSortingOrder(10000);
                }
                const Vec3 muzzle = point->Position();
                b->SetWorldPosition({muzzle.x, muzzle.y});
                if (Ref<Engine::Rigidbody2D> body = b->RBody()) {
                    const Vec3 along = point->Right();
                    const float speed = static_cast<float>(random.Range(10, 15));
                    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
                    body->SetVelocity(Vec2{along.x, along.y} * speed);
                }
            } else {
                // Without a ball to fly there is nothing to show: the copy goes at once.
                Engine::Destroy(*copy);
            }
        }
        co_await Seconds(random.Range(0.1f, 0.4f));
    }
    if (clickPoint)
        clickPoint->SetCollider(true);
    canFire = true;
}

// Found on first use, as Fire asks for it right after making the copy and so does not depend on
// WhenStarted.
Ref<Engine::SpriteRenderer> MWCCannonBall::Sprite() {
    if (!sprite)
        sprite = GetInChildren<Engine::SpriteRenderer>(true);
    return sprite;
}

Ref<Engine::Rigidbody2D> MWCCannonBall::RBody() {
    if (!rbody)
        rbody = Get<Engine::Rigidbody2D>();
    return rbody;
}

void MWCCannonBall::WhenStarted() {
    Engine::Destroy(Owner(), life);
}

// The ball is not removed here, so it can set off a burst at each target it enters until its life
// ends.
void MWCCannonBall::WhenTriggerEnter(Engine::Collider2D& other) {
    if (other.Owner().Name() != "target" || !ps)
        return;
    Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*ps, ps->GetTransform().Parent());
    burst->SetHideFlags(Engine::HideFlags::DontSave);
    const Vec3 at = other.GetTransform().Position();
    burst->GetTransform().SetPosition({at.x, at.y, -1.1f});
    burst->GetTransform().SetRotation(Engine::Quat::Identity());
    PlayOnce(*this, explosionSound, {.volume = 0.9f});
    burst->SetActive(true);
    Engine::Destroy(*burst, burstLife);
}

MW_COMPONENT(MWCCannon, MWBehaviour, dragPoint, clickPoint, ball, point, colors, maxX, minX, moveSound, fireSound,
             targets, canFire, deltaX);
MW_COMPONENT(MWCCannonBall, MWBehaviour, ps, explosionSound, fallSound);

} // namespace Mirrowen::Locations
