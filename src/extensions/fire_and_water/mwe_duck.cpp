/*
 * Two behaviours meet here through a tub's sink controller and the water's socket. The swimming
 * area switches its own object on and off as the controller raises onFull and onEmptyingTub. The
 * duck listens to its draggable for entering and leaving a socket, which sets isInWater, and a
 * press or tap goes through HandleSwitch to Switch. Switch does nothing unless isInWater is set,
 * and it starts or stops the Swim routine that moves the duck a step each frame.
 */
#include "extensions/fire_and_water/mwe_duck.hpp"

#include <array>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/mwe_grandparents_sink_controller.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr Engine::LayerMask WaterMask{1u << 4};
}

void MWEDuckSwimmingArea::WhenStarted() {
    // Every controller found in the list is subscribed to, but sink keeps just the last one, and
    // the fullness check below reads that one alone.
    for (const Core::RComponent& r : bathtub) {
        Ref<MWEGrandparentsSinkController> s = r.GetTarget<MWEGrandparentsSinkController>();
        if (!s)
            continue;
        sink = s;
        sink->onEmptyingTub.Add<&MWEDuckSwimmingArea::HandleEmptyingTub>(this);
        sink->onFull.Add<&MWEDuckSwimmingArea::HandleFull>(this);
    }
    // Standing in the tub itself, the water needs no list.
    if (bathtub.empty() && FillFromParent(sink)) {
        sink->onEmptyingTub.Add<&MWEDuckSwimmingArea::HandleEmptyingTub>(this);
        sink->onFull.Add<&MWEDuckSwimmingArea::HandleFull>(this);
    }
    // Above half height counts as full, the same 0.5 limit the sink controller uses for its own
    // water flag: a surface saved at 0.6 keeps the water shown, one at 0.5 does not.
    const bool full = sink && sink->scaleThis && sink->scaleThis->LocalScale().y > 0.5f;
    Fill(sock);
    // A tub that comes back full from a save keeps its water, and whatever swims in it.
    if (!full && !(sock && sock->Count() > 0))
        Owner().SetActive(false);
}

void MWEDuckSwimmingArea::HandleFull(Ref<MWBehaviour>) {
    Owner().SetActive(true);
}

void MWEDuckSwimmingArea::HandleEmptyingTub(Ref<MWBehaviour>) {
    // The socket is emptied before the object goes inactive, since whatever still hangs below it
    // would be hidden along with the water.
    if (sock && NumOfChilds() > 0)
        sock->DiscardAll();
    Owner().SetActive(false);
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
    if (duckSound && Core::MWSoundManager::Instance) {
        duckSoundAc = Core::MWSoundManager::Instance->AllocForCustomUse(duckSound, false, false, nullptr);
        if (duckSoundAc)
            duckSoundAc->SetLoop(true);
    }
    // Saved while it swam: it lies still in the water, switched off.
    isOn = false;
    // Judged by the socket the duck really sits in after loading, so a duck restored in the tub
    // can be wound without being dropped in again.
    if (Ref<Core::MWSocket> in = GetInParent<Core::MWSocket>())
        isInWater = in->socketTag.name == sock.socketTag.name;
}

void MWEDuck::HandleWaterEnter(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (socket && socket->socketTag.name == sock.socketTag.name)
        isInWater = true;
}

void MWEDuck::PlaySwitch(const char* state) {
    if (switcher)
        if (Ref<Engine::Animator> a = switcher->Get<Engine::Animator>())
            a->Play(state);
}

void MWEDuck::HandleSwitch(Ref<MWBehaviour>, Engine::Vec2) {
    Switch();
}

void MWEDuck::Switch() {
    if (!isInWater)
        return;
    // The flag flips first, so the rest of the method reads the new state: true means the duck has
    // just been wound, false that it has just been stopped.
    isOn = !isOn;
    if (!isOn) {
        PlaySwitch("Default");
        Engine::StopAllRoutines(*this);
        if (duckSoundAc)
            duckSoundAc->Stop();
        return;
    }
    const Engine::Vec2 at = WorldPosition();
    // With no direction and no distance the cast is an overlap test: it finds a water collider
    // within 0.4 units of the duck's centre.
    const Engine::RaycastHit2D water = Engine::Physics2D::CircleCast(at, 0.4f, {0, 0}, 0, WaterMask);
    if (water.collider) {
        const Engine::Bounds b = water.collider->GetBounds();
        // The rays start just outside the collider's bounds and point inward at the duck's height,
        // so they meet the water's real outline there and not its bounding box. With bounds from 2
        // to 6 they start at 1.99 and 6.01; a tub that narrows at this height may give 2.5 and 5.5
        // as the swimming limits.
        const Engine::RaycastHit2D fromLeft =
            Engine::Physics2D::Raycast({b.Min().x - 0.01f, at.y}, {1, 0}, Engine::Physics2D::Infinity, WaterMask);
        const Engine::RaycastHit2D fromRight =
            Engine::Physics2D::Raycast({b.Max().x + 0.01f, at.y}, {-1, 0}, Engine::Physics2D::Infinity, WaterMask);
        if (fromLeft.collider && fromRight.collider) {
            // Any earlier swim ends first, because two running at once would move the duck twice a
            // frame.
            Engine::StopAllRoutines(*this);
            Engine::StartRoutine(*this, Swim(fromLeft.point.x, fromRight.point.x), "Swim");
        }
    }
    PlaySwitch("On");
}

Engine::Routine MWEDuck::Swim(float minX, float maxX) {
    if (duckSoundAc)
        duckSoundAc->Play();
    // The sign of the x scale is both the picture's facing and the direction: positive swims left,
    // negative right. With minX at 2, a duck at 2.01 steps to 1.99, is turned to -1, and moves
    // right from the next frame.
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
        co_await Engine::NextFrame();
    }
}

void MWEDuck::HandleWaterLeave(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    if (duckSoundAc)
        duckSoundAc->Stop();
    Engine::StopAllRoutines(*this);
    // Switch must run while isInWater is still true, as it returns at once otherwise and would
    // leave isOn set and the key in its \"On\" state. That is why the flag is cleared last.
    if (isOn)
        Switch();
    isInWater = false;
}

MW_COMPONENT(MWEDuckSwimmingArea, Core::MWBehaviour, bathtub);
MW_COMPONENT(MWEDuck, Core::MWBehaviour, duckSound, targetPoint, switcher, sock, isOn, isInWater);

} // namespace Mirrowen::Extensions
