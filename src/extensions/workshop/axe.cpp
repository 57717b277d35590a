/*
 * Builds an axe from parts dropped into a socket, then splits logs with it. HandleReceive sets
 * axeHasBeenMade, and until then holding or releasing the axe does nothing. Each hold event tests
 * the point at the blade; a hit starts the YChop routine and a sound timer, with hasBeenCalled
 * blocking a second swing. YChop clears that flag when it finishes, and Rest clears it when the
 * swing is broken off.
 */
#include "extensions/workshop/axe.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/math/scalar.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/fire_and_water/log_piece.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEMakeAxe::WhenStarted() {
    if (sock)
        sock->OnReceivedObject.Add<&MWEMakeAxe::HandleReceive>(this);
    draggable = Get<MWDraggableObject>();
    if (draggable) {
        draggable->OnPointerHold.Add<&MWEMakeAxe::HoweringOver>(this);
        draggable->OnPointerUp.Add<&MWEMakeAxe::HandlePointerUp>(this);
    }
    // A finished axe restored from its saved fields needs its picture set again, because
    // HandleReceive will not run for it.
    if (axeHasBeenMade && axeSprite && axe)
        axeSprite->SetSprite(axe);
    // A swing does not outlive the room: an axe saved in the middle of one comes back upright and ready.
    hasBeenCalled = false;
    if (Engine::Transform* blade = Blade())
        blade->SetLocalEulerAngles({0, 0, 0});
}

Engine::Transform* MWEMakeAxe::Blade() const {
    // The swing turns this first child and leaves the axe's own transform alone; without children
    // there is no swing.
    return GetTransform().ChildCount() > 0 ? GetTransform().Child(0) : nullptr;
}

void MWEMakeAxe::HandleReceive(Ref<MWDraggableObject> part) {
    part->SetCollider(false);
    Engine::Transform& t = sock->GetTransform();
    int count = 0;
    // Counts what hangs under the first two children of the socket. With nrOfComponents at 2, a
    // count of 1 returns below and a count of 2 completes the axe.
    for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
        count += t.Child(i)->ChildCount();
    if (count < nrOfComponents)
        return;
    if (axeSprite && axe)
        axeSprite->SetSprite(axe);
    axeHasBeenMade = true;
    for (const Ref<MWDraggableObject>& d : sock->Owner().GetAllInChildren<MWDraggableObject>())
        d->Owner().SetActive(false);
}

void MWEMakeAxe::HoweringOver() {
    // Returning here during a swing keeps hold events from reaching Rest below, so moving off the
    // log does not break the swing; letting go does.
    if (!axeHasBeenMade || hasBeenCalled || !targetPosition)
        return;
    const Vec3 at = targetPosition->Position();
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const int n = CollidersAt({at.x, at.y}, Core::PhysicsLayer::L_INTERACTIVE(), hits);
    for (int i = 0; i < n; ++i) {
        if (!hits[i])
            continue;
        Engine::SceneObject& hit = hits[i]->Owner();
        const Ref<MWEChoppingWood> piece = hit.GetInChildren<MWEChoppingWood>(true);
        // Skips pieces already split, and wood that is under a character in the hierarchy.
        if (!piece || piece->hasBeenChoppped || hit.GetInParent<MWECharacterController>(true))
            continue;
        hasBeenCalled = true;
        chop.Restart(this, YChop(Ref<Engine::SceneObject>(&hit)));
        // The first sound comes at 0.2 s, as the blade reaches the bottom. The repeat would be due
        // at 0.6 s, but the swing ends at about 0.4 s and cancels it.
        chopSound = After(*this, swingTime, &MWEMakeAxe::PlaySound);
        return;
    }
    Rest();
}

// Nothing under the blade, or the axe let go: the swing and its sound stop, the axe upright.
void MWEMakeAxe::Rest() {
    chopSound.Cancel();
    chop.Stop();
    hasBeenCalled = false;
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWEMakeAxe::PlaySound() {
    PlayOnce(*this, axeOneShot);
    chopSound = After(*this, soundRepeat, &MWEMakeAxe::PlaySound);
}

Routine MWEMakeAxe::YChop(Ref<Engine::SceneObject> log) {
    if (Engine::Transform* blade = Blade()) {
        const Vec3 start = blade->LocalEulerAngles();
        // The blade turns from its present angle to -90 and then to 0, each in swingTime; at u >=
        // 1 the exact end angle is used.
        const float turns[3] = {start.z, -90, 0};
        for (int phase = 0; phase < 2; ++phase)
            co_await Over(swingTime, [&](float u) {
                const float z = u >= 1 ? turns[phase + 1] : Engine::Lerp(turns[phase], turns[phase + 1], u);
                blade->SetLocalEulerAngles({start.x, start.y, z});
            });
        blade->SetLocalEulerAngles({0, 0, 0});
    }
    // The log is split only after both phases, so a swing stopped earlier leaves it whole.
    if (log) {
        Engine::Transform* parent = log->GetTransform().Parent();
        // The pieces move to the log's grandparent, or to its parent if there is none above. They
        // must leave the log before it is switched off, or they would vanish with it.
        Engine::Transform* into = parent && parent->Parent() ? parent->Parent() : parent;
        for (const Ref<MWEChoppingWood>& piece : log->GetAllInChildren<MWEChoppingWood>(true)) {
            piece->GetTransform().SetParent(into);
            piece->Owner().SetActive(true);
            piece->hasBeenChoppped = true;
        }
        log->SetActive(false);
    }
    hasBeenCalled = false;
    chopSound.Cancel();
}

void MWEMakeAxe::HandlePointerUp() {
    if (axeHasBeenMade)
        Rest();
}

// hasBeenCalled is registered too, which is why WhenStarted has to clear it.
MW_COMPONENT(MWEMakeAxe, MWBehaviour, targetPosition, axeOneShot, nrOfComponents, sock, axe, axeSprite, axeHasBeenMade,
             hasBeenCalled);

} // namespace Mirrowen::Extensions
