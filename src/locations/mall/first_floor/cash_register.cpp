#include "locations/mall/first_floor/cash_register.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Locations {
namespace {
constexpr float PushStep = 0.1f, RayLength = 1, PushSeconds = 1;
}

// The drawer comes back as it was saved; shut, it keeps its things.
void MWCMallCashRegister::WhenStarted() {
    anim = Get<Engine::Animator>();
    Play(isOpen ? open : close);
    if (socket)
        Engine::StartRoutine(*this, ListenOnceSettled());
}

// What the drawer holds from the scene or a save is taken in by the socket as it starts: that is no coin put in, so
// the drawer listens only from the next frame on, and a shut drawer keeps it shut in.
Routine MWCMallCashRegister::ListenOnceSettled() {
    co_await NextFrame();
    if (!socket)
        co_return;
    socket->OnReceivedObject.Add<&MWCMallCashRegister::Received>(this);
    if (!isOpen)
        ShutIn();
}

void MWCMallCashRegister::ShutIn() {
    shut.clear();
    if (socket)
        for (const Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>(true))
            for (const Ref<Engine::Collider2D>& c : d->Owner().GetAll<Engine::Collider2D>())
                shut.push_back(Hold(c));
}

void MWCMallCashRegister::Play(const std::string& state) {
    if (anim)
        anim->Play(state);
}

void MWCMallCashRegister::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOpen) {
        Close();
        return;
    }
    if (++numberTimesClicked >= clickTimeNeeded)
        Open();
}

// A thing put into the shut drawer opens it; one put into the open drawer only lies there.
void MWCMallCashRegister::Received() {
    if (!isOpen)
        Open();
}

void MWCMallCashRegister::Open() {
    numberTimesClicked = 0;
    isOpen = true;
    shut.clear();
    Play(open);
    PlayOnce(*this, openSound);
    if (spawner)
        spawner->GenerateNewItem();
}

void MWCMallCashRegister::Close() {
    isOpen = false;
    ShutIn();
    Play(close);
    PlayOnce(*this, closeSound);
}

void MWCMallCashRegister::StartPushObjects() {
    if (pushPlacement.empty() || !socket || !isOpen)
        return;
    if (!push.IsRunning())
        push.Restart(this, PushLoop());
    if (!stop.IsRunning())
        stop.Restart(this, StopAfter(PushSeconds));
}

void MWCMallCashRegister::StopPushObjects() {
    stop.Restart(this, StopAfter(0));
}

// Each frame while the drawer is open, what stands on a pushed surface at the drawer's front edge moves aside.
Routine MWCMallCashRegister::PushLoop() {
    while (socket && isOpen) {
        co_await Engine::EndOfFrame();
        const Ref<Engine::Collider2D> collider = socket->Collider();
        if (!collider)
            continue;
        const Engine::Bounds bounds = collider->GetBounds();
        const float x0 = (pushLeft ? bounds.Min().x : bounds.Max().x) - collider->Offset().x;
        const int n = Engine::Physics2D::Raycast({x0, socket->WorldPosition().y}, {0, -1}, hits, RayLength,
                                                 Engine::LayerMaskOf({"L_INTERACTIVE"}));
        for (int i = 0; i < n; ++i) {
            const Ref<MWDraggableObject> d = hits[i].collider->Owner().Get<MWDraggableObject>();
            if (!d || !d->CurrentPlacementParent())
                continue;
            for (const Ref<Core::MWPlacementCollider>& p : pushPlacement)
                if (p == d->CurrentPlacementParent()) {
                    const Vec2 at = d->WorldPosition();
                    d->SetWorldPosition({at.x + (pushLeft ? -PushStep : PushStep), at.y});
                    break;
                }
        }
    }
}

Routine MWCMallCashRegister::StopAfter(float delay) {
    co_await Seconds(delay);
    push.Stop();
}

MW_REGISTER(MWCMallCashRegister, MWInteractive) {
    MW_FIELDS(MWCMallCashRegister, openSound, closeSound, spawner, socket, numberTimesClicked, clickTimeNeeded, open,
              close, isOpen, pushPlacement, pushLeft);
    type.Operation<&MWCMallCashRegister::StartPushObjects>("StartPushObjects");
    type.Operation<&MWCMallCashRegister::StopPushObjects>("StopPushObjects");
}

} // namespace Mirrowen::Locations
