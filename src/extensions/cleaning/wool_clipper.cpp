/*
 * Each hold event starts the buzz and blade if needed, then looks at what lies under the clipper
 * and may call Shear. Shear has the sheep's spawner make one item, which TuftSpawned shifts and
 * drops, and then blocks itself through alreadyCalled until Reset. Letting go stops the sound and
 * the blade.
 */
#include "extensions/cleaning/wool_clipper.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/layers.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEWoolClipper::WhenStarted() {
    wasStarted = false; // saved while running: it starts again at the next hold
    Engine::Transform& me = GetTransform();
    // The blade is the first child of the first child. Without that hierarchy top stays null and
    // the clipper works with no shaking.
    if (me.ChildCount() > 0 && me.Child(0)->ChildCount() > 0)
        top = &me.Child(0)->Child(0)->Owner();
    if (loopSound) {
        ac = BorrowSound(*this, loopSound, {.at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
        }
    }
}

void MWEWoolClipper::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!wasStarted) {
        wasStarted = true;
        if (ac)
            ac->Play();
        if (top)
            Engine::Tween::MoveBy(*top, {0.024f, 0, 0}, 0.001f).PingPong().Name("move");
    }
    std::array<Ref<Engine::Collider2D>, 8> hits;
    const Vec2 at = WorldPosition();
    if (CollidersAt(at, Engine::NameToLayer("Water"), hits) > 0)
        return;
    const int n = CollidersAt(at, Core::PhysicsLayer::L_SOCKET(), hits);
    const Ref<MWSocket> socket = n > 0 && hits[0] ? hits[0]->Owner().Get<MWSocket>() : nullptr;
    if (!socket) {
        isOn = false;
        return;
    }
    // The sheep's tag is needed to begin. After that isOn lets sockets with other tags through
    // too, until a hold finds no socket at all.
    if (socket->socketTag.name == sheepSocket.socketTag.name)
        isOn = true;
    else if (!isOn)
        return;
    Shear(*socket);
}

void MWEWoolClipper::Shear(MWSocket& socket) {
    if (alreadyCalled)
        return;
    const Ref<MWDraggableObject> sheep = socket.GetInParent<MWDraggableObject>(true);
    const Ref<Core::MWClickSpawner> wool = sheep ? sheep->GetInChildren<Core::MWClickSpawner>(true) : nullptr;
    // Leaving here does not set alreadyCalled, so an empty pool costs no waiting time.
    if (!wool || !wool->poolTransform || wool->poolTransform->ChildCount() == 0)
        return;
    // Listening only during this one call keeps TuftSpawned away from items the spawner hands out
    // at other times.
    wool->OnDraggableSpawned.Add<&MWEWoolClipper::TuftSpawned>(this);
    wool->GenerateNewItem();
    wool->OnDraggableSpawned.Remove<&MWEWoolClipper::TuftSpawned>(this);
    alreadyCalled = true;
    After(*this, 0.5f, &MWEWoolClipper::Reset);
}

void MWEWoolClipper::TuftSpawned(Ref<MWDraggableObject> tuft) {
    if (!tuft)
        return;
    const Vec3 p = tuft->GetTransform().Position();
    // The shift comes before the drop, so the tuft falls from its new place: spawned at x = 4, it
    // starts between 3.5 and 4.5.
    tuft->GetTransform().SetPosition({p.x + Engine::GameRandom().Range(-0.5f, 0.5f), p.y, p.z});
    tuft->BeginDrop();
}

void MWEWoolClipper::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (wasStarted) {
        wasStarted = false;
        if (ac)
            ac->Stop();
        if (top)
            Engine::Tween::Stop(*top);
    }
    // The tween can stop anywhere in its 0.024 swing, so x is put back to 0 after it has been
    // stopped; otherwise the blade would rest off centre and the next swing would start from
    // there.
    if (top) {
        const Vec3 p = top->GetTransform().LocalPosition();
        top->GetTransform().SetLocalPosition({0, p.y, p.z});
    }
}

MW_COMPONENT(MWEWoolClipper, MWInteractive, loopSound, sheepSocket, wasStarted);

} // namespace Mirrowen::Extensions
