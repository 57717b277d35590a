/*
 * Works from two socket events. A received hamster raises the left basket first, and the end of
 * that tween calls StartRunning, which sets endless tweens going on the wheel, baskets and ropes.
 * A removal stops these and sends the parts back to the places the next run starts from. Scene
 * references may be empty; each is tested before use.
 */
#include "locations/petstore/playground/hamster_wheel.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;
using Extensions::MWEPetController;
using Extensions::PetBodyType;

constexpr float high = 3.0f, low = 2.3f;

// Only y is aimed at, in world space; x and z are left to whatever else moves the object. An empty
// reference gives an empty Tween, so callers chain PingPong on the result without a test.
Tween Height(const Ref<Engine::SceneObject>& o, float y, float seconds) {
    if (!o)
        return {};
    Vec3 to = o->GetTransform().Position();
    to.y = y;
    return Tween::Move(*o, to, seconds).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
}

Tween Length(const Ref<Engine::SceneObject>& o, float y, float seconds) {
    if (!o)
        return {};
    Vec3 to = o->GetTransform().LocalScale();
    to.y = y;
    return Tween::Scale(*o, to, seconds).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
}

Ref<MWEPetController> PetOf(const MWDraggableObject& d) {
    return d.Get<MWEPetController>();
}

} // namespace

void MWCPetstoreHamsterWheelSwing::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPetstoreHamsterWheelSwing::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCPetstoreHamsterWheelSwing::HandleRemoved>(this);
    if (loop) {
        sound = BorrowSound(*this, loop, {.at = this});
        if (sound) {
            sound->SetLockZToCamera(true);
            sound->SetLoop(true);
        }
    }
}

void MWCPetstoreHamsterWheelSwing::HandleReceived(Ref<MWDraggableObject> draggable) {
    recPet = PetOf(*draggable);
    if (!recPet || recPet->bodyType != PetBodyType::Hamster) {
        socket->DiscardAll();
        return;
    }
    // The swing takes the left basket from 3.0 down to 2.3, so it has to stand at 3.0 before it
    // starts. With no left basket there is no tween to wait for, and the run starts directly.
    if (leftBasket)
        Height(leftBasket, high, 0.5f).OnComplete(*this, "StartRunning");
    else
        StartRunning();
}

void MWCPetstoreHamsterWheelSwing::StartRunning() {
    running = true;
    if (sound)
        sound->Play();
    if (wheel)
        Tween::TurnBy(*wheel, {0, 0, -1}, 1).Ease(Engine::Ease::Linear).Loop();
    // Each basket goes to its far end in a second and back again, the two in opposite phase: while
    // the left sinks to 2.3 its rope stretches to 0.8, and the right rises to 3.0 as its rope
    // shrinks to 0.31.
    Height(leftBasket, low, 1).PingPong();
    Height(rightBasket, high, 1).PingPong();
    Length(leftRope, 0.8f, 1).PingPong();
    Length(rightRope, 0.31f, 1).PingPong();
}

void MWCPetstoreHamsterWheelSwing::StopAll() {
    for (const Ref<Engine::SceneObject>& o : {wheel, leftBasket, rightBasket, leftRope, rightRope})
        if (o)
            Tween::Stop(*o);
}

void MWCPetstoreHamsterWheelSwing::HandleRemoved() {
    running = false;
    if (sound)
        sound->Stop();
    // The running tweens have no end of their own, so they must be stopped before the settling
    // ones below take over the same objects.
    StopAll();
    if (wheel)
        Tween::TurnBy(*wheel, {0, 0, -1}, 0.5f).Ease(Engine::Ease::Linear);
    Height(leftBasket, high, 0.5f);
    Height(rightBasket, low, 0.5f);
    Length(leftRope, 0.31f, 0.5f);
    Length(rightRope, 0.8f, 0.5f);
}

MW_REGISTER(MWCPetstoreHamsterWheelSwing, MWBehaviour) {
    MW_FIELDS(MWCPetstoreHamsterWheelSwing, wheel, leftBasket, rightBasket, leftRope, rightRope, loop);
    // HandleReceived hands this name to OnComplete as a string, so the two spellings must stay the
    // same.
    type.Operation<&MWCPetstoreHamsterWheelSwing::StartRunning>("StartRunning");
}

} // namespace Mirrowen::Locations
