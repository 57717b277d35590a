/*
 * Turns a duck's swimming on and off and drives it between the edges of the water it lies in.
 * Socket events keep isInWater up to date, and every change of isOn after the start goes through
 * Switch, which acts only while isInWater is set. Turning it on measures the water with physics
 * casts and hands the two edges to the Swim routine, which then moves the duck a step each frame
 * until it is stopped.
 */
#include "extensions/fire_and_water/bath_duck.hpp"

#include <array>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr Engine::LayerMask WaterMask{1u << 4};
}

void MWEDuck::WhenStarted() {
    if (Fill(duck)) {
        duck->OnOverSocketRecieve.Add<&MWEDuck::HandleWaterEnter>(this);
        duck->OnRemovedFromSocket.Add<&MWEDuck::HandleWaterLeave>(this);
        duck->OnPointerDown.Add<&MWEDuck::HandleDown>(this);
    }
    if (switcher)
        switcher->OnPointerDown.Add<&MWEDuck::HandleSwitch>(this);
    else if (duck)
        duck->OnTapped.Add<&MWEDuck::HandleSwitch>(this); // without a key of its own, a tap on the duck winds it
    if (duckSound) {
        duckSoundAc = BorrowSound(*this, duckSound);
        if (duckSoundAc)
            duckSoundAc->SetLoop(true);
    }
    // Saved while it swam: it lies still in the water, switched off.
    isOn = false;
    if (Ref<MWSocket> in = GetInParent<MWSocket>())
        isInWater = in->socketTag.name == sock.socketTag.name;
}

void MWEDuck::HandleWaterEnter(Ref<MWSocket> socket) {
    if (socket->socketTag.name == sock.socketTag.name)
        isInWater = true;
}

void MWEDuck::PlaySwitch(const char* state) {
    if (switcher)
        if (Ref<Engine::Animator> a = switcher->Get<Engine::Animator>())
            a->Play(state);
}

// Out of the water a press changes nothing, not even the picture of the switch.
void MWEDuck::Switch() {
    if (!isInWater)
        return;
    isOn = !isOn;
    if (!isOn) {
        PlaySwitch("Default");
        swimming.Stop();
        if (duckSoundAc)
            duckSoundAc->Stop();
        return;
    }
    const Vec2 at = WorldPosition();
    // The circle finds the water around the duck. Two rays then start 0.01 outside that collider's
    // bounds and run inwards at the duck's height, so the limits are the edges at this height, not
    // those of the bounding box. For bounds from -3 to 3 they start at -3.01 and 3.01. If a cast
    // finds nothing, the duck does not swim, but the switch still shows on.
    const Engine::RaycastHit2D water = Engine::Physics2D::CircleCast(at, 0.4f, {0, 0}, 0, WaterMask);
    if (water.collider) {
        const Engine::Bounds b = water.collider->GetBounds();
        const Engine::RaycastHit2D fromLeft =
            Engine::Physics2D::Raycast({b.Min().x - 0.01f, at.y}, {1, 0}, Engine::Physics2D::Infinity, WaterMask);
        const Engine::RaycastHit2D fromRight =
            Engine::Physics2D::Raycast({b.Max().x + 0.01f, at.y}, {-1, 0}, Engine::Physics2D::Infinity, WaterMask);
        if (fromLeft.collider && fromRight.collider) {
            swimming.Restart(this, Swim(fromLeft.point.x, fromRight.point.x));
        }
    }
    PlaySwitch("On");
}

// The sign of the x scale is the direction: positive swims left, negative right, and reaching a
// limit flips it. At 0.02 a frame, water 4 units wide takes about 200 frames to cross.
Routine MWEDuck::Swim(float minX, float maxX) {
    if (duckSoundAc)
        duckSoundAc->Play();
    while (isInWater) {
        Engine::Transform& t = GetTransform();
        if (t.LocalScale().x > 0) {
            SetWorldPositionX(WorldPositionX() - 0.02f);
            if (WorldPositionX() <= minX)
                t.SetLocalScale({-1, 1, 1});
        } else {
            SetWorldPositionX(WorldPositionX() + 0.02f);
            if (WorldPositionX() >= maxX)
                t.SetLocalScale({1, 1, 1});
        }
        co_await NextFrame();
    }
}

void MWEDuck::HandleWaterLeave(Ref<MWSocket> socket) {
    if (socket->socketTag.name != sock.socketTag.name)
        return;
    if (duckSoundAc)
        duckSoundAc->Stop();
    swimming.Stop();
    // This must come before isInWater is cleared: Switch returns at once for a duck out of water,
    // and isOn would stay set.
    if (isOn)
        Switch();
    isInWater = false;
}

MW_COMPONENT(MWEDuck, MWBehaviour, duckSound, targetPoint, switcher, sock, isOn, isInWater);

} // namespace Mirrowen::Extensions
