/*
 * Runs a rocket launcher as a timed chain started by one tap, with two small helpers, one for a
 * rocket and one for a socket. Clickable_OnPointerDown takes the lock and starts a Fly routine per
 * rocket; Fly ends in Kill, which hides the rocket and queues PlayFireworkPs and Reset. The lock
 * on the launcher's collider marks a show in progress, and Reset gives it back last. Counted from
 * the tap, the rockets reach the top at 0.5 seconds, the burst follows at 0.7 and Reset at 30.5.
 */
#include "locations/weddinghall/party/fireworks.hpp"

#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Extensions::MWEInstantiateParticleSystem> FlightOf(const Engine::Transform& rocket) {
    return rocket.Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
}

} // namespace

void MWCWeddingFireworks::WhenStarted() {
    bxcl = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCWeddingFireworks::Clickable_OnPointerDown>(this);
    if (fuseLoop && !fuseController) {
        fuseController = BorrowSound(*this, fuseLoop, {.keep = true, .at = this});
        if (fuseController)
            fuseController->SetLoop(true);
    }
    if (explode && !explodeController)
        explodeController = BorrowSound(*this, explode, {.keep = true, .at = this});
}

void MWCWeddingFireworks::SetButton(float y) {
    if (!button)
        return;
    const Vec3 p = button->LocalPosition();
    button->SetLocalPosition({p.x, y, p.z});
}

void MWCWeddingFireworks::Clickable_OnPointerDown() {
    if (lock.Holding())
        return;
    lock = Hold(Ref<Engine::Collider2D>(bxcl));
    if (fuseController)
        fuseController->Play();
    SetButton(ButtonDown);
    for (const Ref<Engine::Transform>& rocket : fireworks) {
        if (!rocket)
            continue;
        // Only the size of the drift is drawn, 0 to 0.5; the lean gives its side. With r = 0.3, a
        // rocket at x = 2 heads for 1.7 if it leans left and for 2.3 otherwise.
        const float r = std::abs(Engine::GameRandom().Range(-Drift, Drift));
        if (const Ref<Extensions::MWEInstantiateParticleSystem> flight = FlightOf(*rocket))
            flight->Play();
        rocket->SetLocalScale({0.5f, 0.5f, 1});
        const Vec3 p = rocket->LocalPosition();
        // A rocket leaning to the left (turned counter-clockwise) drifts left, the others right.
        const float x = rocket->LocalRotation().z > 0 ? p.x - r : p.x + r;
        StartRoutine(*this, Fly(rocket, {x, topLimit, p.z}));
    }
}

Routine MWCWeddingFireworks::Fly(Ref<Engine::Transform> rocket, Vec3 to) {
    const Vec3 from = rocket->LocalPosition();
    co_await Over(FlightTime, [rocket, from, to](float t) {
        if (!rocket)
            return false;
        rocket->SetLocalPosition(from + (to - from) * t);
        return true;
    });
    if (rocket)
        Kill(&rocket->Owner());
}

void MWCWeddingFireworks::Kill(Ref<Engine::SceneObject> rocket) {
    if (fuseController)
        fuseController->Stop();
    if (rocket) {
        if (const Ref<Extensions::MWEInstantiateParticleSystem> flight = FlightOf(rocket->GetTransform()))
            flight->Stop();
        // The rocket is hidden, not destroyed: PlayFireworkPs still reads its position and Reset
        // shows it again.
        rocket->SetActive(false);
    }
    After(*this, BurstDelay, &MWCWeddingFireworks::PlayFireworkPs);
    After(*this, ReadyAgain, &MWCWeddingFireworks::Reset);
}

void MWCWeddingFireworks::PlayFireworkPs() {
    if (explodeController)
        explodeController->Play();
    // Bursts and rockets are paired by index, and extras in the longer list are passed over. The
    // local position is copied, so a burst sits on its rocket only where both share the same
    // parent space.
    for (std::size_t i = 0; i < explosionParticles.size() && i < fireworks.size(); ++i)
        if (explosionParticles[i] && fireworks[i]) {
            explosionParticles[i]->GetTransform().SetLocalPosition(fireworks[i]->LocalPosition());
            explosionParticles[i]->Play();
        }
}

void MWCWeddingFireworks::Reset() {
    SetButton(ButtonUp);
    for (std::size_t i = 0; i < fireworks.size(); ++i) {
        const Ref<Engine::Transform>& rocket = fireworks[i];
        if (!rocket)
            continue;
        // A rocket with no entry in initPos keeps the position it has, though its scale and
        // visibility are still restored.
        if (i < initPos.size() && initPos[i])
            rocket->SetLocalPosition(initPos[i]->LocalPosition());
        rocket->SetLocalScale({1, 1, 1});
        rocket->Owner().SetActive(true);
    }
    lock.Release();
}

// A show cut short by a save ends at once, so that the save holds the launcher ready and its rockets in place.
void MWCWeddingFireworks::WhenSaving() {
    if (!lock.Holding())
        return;
    // Flights and timers go before Reset: a flight left running would carry a rocket off again,
    // and a queued burst would sound after the launcher was made ready.
    StopAllRoutines();
    Engine::CancelInvoke(*this);
    if (fuseController)
        fuseController->Stop();
    Reset();
}

void MWCWeddingDestroyFirework::KillMe() {
    if (const Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->DestroyMe();
}

void MWCWeddingDisableBxclIfFull::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCWeddingDisableBxclIfFull::Received>(this);
    socket->OnRemovedObject.Add<&MWCWeddingDisableBxclIfFull::Removed>(this);
    // The socket's events report changes only, so something already in place at the start is found
    // by counting children.
    if (GetTransform().ChildCount() > 0)
        SetCollider(false);
}

void MWCWeddingDisableBxclIfFull::SetCollider(bool on) {
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

MW_REGISTER(MWCWeddingFireworks, MWBehaviour) {
    MW_FIELDS(MWCWeddingFireworks, fireworks, initPos, explosionParticles, topLimit, button, fuseLoop, explode);
    type.Operation<&MWCWeddingFireworks::PlayFireworkPs>("PlayFireworkPs");
    type.Operation<&MWCWeddingFireworks::Reset>("Reset");
}
MW_REGISTER(MWCWeddingDestroyFirework, MWBehaviour) {
    type.Operation<&MWCWeddingDestroyFirework::KillMe>("KillMe");
}
MW_COMPONENT(MWCWeddingDisableBxclIfFull, MWBehaviour);

} // namespace Mirrowen::Locations
