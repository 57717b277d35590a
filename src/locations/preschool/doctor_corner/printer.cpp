/*
 * Prints a result card into a tray socket by acting out a tap on the spawner for the given code. A
 * set-up routine first waits for the references and fills the spawner list, whose order decides
 * which code gets which card. Spawn then clears the tray, taps the spawner and puts the new card
 * into the socket. The socket's removal event plays the picture frames backwards.
 */
#include "locations/preschool/doctor_corner/printer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

Routine MWCPreschoolPrinter::SetUp() {
    while (!rSocket.IsAssigned())
        co_await NextFrame();
    co_await Engine::EndOfFrame();
    printSpawners.clear();
    // The list is filled strictly in order, waiting at each unassigned entry, so that an index in
    // printSpawners stays equal to the condition code.
    for (const Core::RComponent& spawner : rPrintSpawners) {
        while (!spawner.IsAssigned())
            co_await NextFrame();
        printSpawners.push_back(spawner.GetTarget<MWClickableObject>());
    }
    socket = rSocket.GetTarget<MWSocket>();
    if (rPrinter.Target())
        spr = rPrinter.Target()->Get<Engine::SpriteRenderer>();
    if (socket)
        socket->OnRemovedObject.Add<&MWCPreschoolPrinter::TakePrint>(this);
}

// The first card among the tray's active children: the one it holds, or one just put out under it.
Ref<MWDraggableObject> MWCPreschoolPrinter::CardInTray() const {
    for (Engine::Transform* child : socket->GetTransform().Children())
        if (child->Owner().ActiveSelf())
            if (Ref<MWDraggableObject> card = child->Owner().Get<MWDraggableObject>())
                return card;
    return {};
}

// The sound plays even when no card can follow. With five spawners, indexes 0 to 4 find one, while
// -1 and 5 give an empty reference and so no card.
void MWCPreschoolPrinter::Spawn(int index) {
    if (sound)
        PlayOnce(*this, sound);
    // A code without a spawner has no cards to print.
    const Ref<MWClickableObject> spawner =
        index >= 0 && index < static_cast<int>(printSpawners.size()) ? printSpawners[index] : Ref<MWClickableObject>();
    bool available = false;
    if (spawner)
        if (Engine::Transform* pool = spawner->GetTransform().Find("pool"))
            available = pool->ChildCount() > 0;
    if (socket) {
        if (socket->Count() < 1) {
            if (!available)
                return;
            anim.Restart(this, PlayAnim(true));
        } else if (Ref<MWDraggableObject> old = CardInTray()) {
            socket->Remove(*old);
            // The old card's body becomes dynamic so that physics moves it once the socket has let
            // it go.
            if (Ref<Core::MWPhysics> physics = old->Physics())
                if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
                    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
    }
    if (!available)
        return;
    const Vec3 at = spawner->GetTransform().Position();
    // The spawner is pressed at its own position, as a finger would press it, and the card it puts
    // out is then looked for among the tray's children.
    spawner->PointerDown({at.x, at.y});
    if (socket)
        if (Ref<MWDraggableObject> card = CardInTray())
            socket->Receive(*card);
}

void MWCPreschoolPrinter::TakePrint() {
    anim.Restart(this, PlayAnim(false));
}

// With four frames, a first run shows 0, 1, 2, 3 and the other direction 3, 2, 1, 0. Both
// directions run in the one slot, so a new run replaces the old and the two never fight over the
// sprite.
Routine MWCPreschoolPrinter::PlayAnim(bool first) {
    const int n = static_cast<int>(frames.size());
    for (int k = 0; k < n; ++k) {
        if (spr)
            spr->SetSprite(frames[first ? k : n - 1 - k]);
        co_await Seconds(animationSpeed);
    }
}

MW_COMPONENT(MWCPreschoolPrinter, MWBehaviour, frames, animationSpeed, sound, rSocket, rPrintSpawners, rPrinter);

} // namespace Mirrowen::Locations
