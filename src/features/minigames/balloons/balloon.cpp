/*
 * Turns a tap or a bomb's blast into one balloon's pop and carries it to its end. Both ways lead
 * through DestroyBalloon, which starts GoOff; a bomb then pops its surroundings and removes
 * itself, while another balloon pushes its neighbours and hands itself to the sign. The sign
 * answers through DestroyAnimation, whose Vanish routine removes the object. popped_ is the state
 * these steps share: once set, it bars a second pop and the removal at the scene's edge.
 */
#include "features/minigames/balloons/balloon.hpp"

#include <array>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "features/minigames/balloons/balloon_counter.hpp"

namespace Mirrowen::Features {

MW_ENUM(BalloonType, RedHeart, PurpleHeart, YellowHeart, YellowBubble, GreenBuuble, Fox, Bear, Bomb);
MW_COMPONENT(BalloonBehaviour, MWBehaviour, knockbackForce, clickable, animation, rightAnsware, wrongAnsware, collider,
             triger, _layerMask, balloon, balloonType, onClickBalloon, popSound);

void BalloonBehaviour::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&BalloonBehaviour::Tapped>(this);
}

// A game closed in the middle of a pop stops its routines; the balloon finishes going when the game is back.
void BalloonBehaviour::WhenEnabled() {
    if (popped_ && HasStarted())
        Engine::Destroy(Owner());
}

// The result may be null when no sign is there, so GoOff checks it before use.
BalloonCounter* BalloonBehaviour::Judge() const {
    if (!counter_.IsEmpty())
        return counter_.Get();
    return BalloonCounter::Instance.Get();
}

void BalloonBehaviour::WhenTriggerEnter(Engine::Collider2D& other) {
    // The scene's edge: gone without a pop.
    if (!popped_ && other.Owner().CompareTag("Collider"))
        Engine::Destroy(Owner());
}

void BalloonBehaviour::Tapped(Vec2 position) {
    if (auto* cameras = Core::MWCameraManager::Instance.Get(); cameras && clickable)
        cameras->SetDraggable<MWClickableObject>(clickable.Get(), nullptr, position);
    // Set before the pop, since BalloonPop reads it to tell a tapped mistake, which shakes the
    // sign, from one a bomb caused.
    onClickBalloon = true;
    DestroyBalloon();
}

void BalloonBehaviour::DestroyBalloon() {
    if (popped_)
        return;
    // Set before GoOff starts, so two bombs within reach of each other cannot keep setting each
    // other off: the second finds the first already popped.
    popped_ = true;
    popping.Restart(this, GoOff());
}

// Frame time multiplied by the number of frames: 8 frames at 0.05 give 0.4 seconds.
float BalloonBehaviour::PopLength() const {
    return animation ? animation->frameSpeed * static_cast<float>(animation->objects.size()) : 0.f;
}

Routine BalloonBehaviour::GoOff() {
    PlayOnce(*this, popSound, {.at = this});
    if (animation)
        animation->PlayTheAnimation();
    if (collider)
        collider->SetEnabled(false);
    if (triger)
        triger->SetEnabled(false);
    // A bomb ends in this branch without meeting the sign, so it is neither counted nor shown as a
    // mistake.
    if (balloonType == BalloonType::Bomb) {
        Blast();
        // The object has to outlast its animation, which would disappear with it.
        co_await Seconds(PopLength());
        Engine::Destroy(Owner());
        co_return;
    }
    PushNeighbours();
    if (BalloonCounter* counter = Judge())
        counter->BalloonPop(*this);
    else
        DestroyAnimation(true);
}

void BalloonBehaviour::Blast() {
    // Room for 64 colliders; the blast reaches no more than that.
    std::array<Ref<Engine::Collider2D>, 64> found;
    const Vec3 at = GetTransform().Position();
    const int n = Engine::Physics2D::OverlapCircle({at.x, at.y}, BombRadius, found, _layerMask);
    for (int i = 0; i < n; ++i) {
        if (!found[i] || &found[i]->Owner() == &Owner())
            continue;
        // A balloon has a body and a touch area: both are found, and it pops once.
        if (auto other = found[i]->Owner().Get<BalloonBehaviour>())
            other->DestroyBalloon();
    }
}

void BalloonBehaviour::PushNeighbours() {
    std::array<Ref<Engine::Collider2D>, 64> found;
    const Vec3 at = GetTransform().Position();
    const int n = Engine::Physics2D::OverlapCircle({at.x, at.y}, PushRadius, found, _layerMask);
    for (int i = 0; i < n; ++i) {
        if (!found[i] || &found[i]->Owner() == &Owner())
            continue;
        auto body = found[i]->Owner().Get<Engine::Rigidbody2D>();
        if (!body)
            continue;
        const Vec3 d = found[i]->Owner().GetTransform().Position() - at;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Two balloons in one place have no direction to push in.
        if (length <= 0)
            continue;
        // Dividing by the length leaves the direction alone, so near and far neighbours get the
        // same push: an offset of (0.3, 0.4, 0) has length 0.5, gives (0.6, 0.8) and, with a
        // knockbackForce of 2, a force of (1.2, 1.6).
        body->AddForce(Vec2{d.x / length, d.y / length} * knockbackForce);
    }
}

void BalloonBehaviour::DestroyAnimation(bool wrong) {
    vanishing.Restart(this, Vanish(wrong));
}

Routine BalloonBehaviour::Vanish(bool wrong) {
    // The picture alone is hidden; the owner stays for another second, so the burst has time to
    // show.
    if (balloon)
        balloon->SetActive(false);
    if (auto& burst = wrong ? wrongAnsware : rightAnsware)
        burst->Play();
    co_await Seconds(1);
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Features
