/*
 * Swaps a carried object's pose while a socket holds it and puts the earlier pose back when it
 * leaves. Receiving, starting, being enabled again and a change in the holding doll all lead to
 * CheckBeforeTransform, which picks a module, and then to Write, which puts it on the object.
 * Apply records the old pose before the first write of a stay, and staySocket marks that record as
 * valid until Restore clears it.
 */
#include "extensions/toolkit/pose_in_sockets.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;

void MWEDraggableTransformer::WhenCreated() {
    if (!draggable)
        Fill(draggable);
}

void MWEDraggableTransformer::WhenStarted() {
    if (!draggable)
        return;
    started = true;
    draggable->OnOverSocketRecieve.Add<&MWEDraggableTransformer::OnReceived>(this);
    draggable->OnRemovedFromSocket.Add<&MWEDraggableTransformer::OnRemoved>(this);
    draggable->socketIgnoreInterogations.Add<&MWEDraggableTransformer::IgnoreInterogation>(this);
    // Hidden before either Apply below, which may show the fitting module's object again; the
    // other way round would hide it.
    for (const DT_TransformModule& m : transformators)
        if (m.go)
            m.go->SetActive(false);
    Engine::Transform* parent = GetTransform().Parent();
    // A preview takes the socket on its direct parent without asking Contains. If HoldingSocket
    // then finds the same one, the second Apply belongs to the same stay and only writes the
    // module again.
    if (Owner().Name().find("(Preview)") != std::string::npos && parent)
        if (Ref<MWSocket> socket = parent->Owner().Get<MWSocket>())
            Apply(socket);
    if (Ref<MWSocket> socket = HoldingSocket())
        Apply(socket);
}

void MWEDraggableTransformer::WhenEnabled() {
    // Before the start the start itself applies, with the handlers in place.
    if (!started)
        return;
    if (Ref<MWSocket> socket = HoldingSocket())
        Apply(socket);
}

// The search starts at the parent, so a socket on the object itself doesn't count. Sitting below a
// socket isn't enough either: the socket must also contain the draggable.
Ref<MWSocket> MWEDraggableTransformer::HoldingSocket() const {
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent || !draggable)
        return {};
    Ref<MWSocket> socket = parent->Owner().GetInParent<MWSocket>(true);
    return socket && socket->Contains(*draggable) ? socket : nullptr;
}

// The first fit in list order wins, so a module without checks hides any later one with the same
// tag. The result points into transformators and holds only while that list is unchanged.
const MWEDraggableTransformer::DT_TransformModule* MWEDraggableTransformer::CheckBeforeTransform(Ref<MWSocket> socket) {
    if (transformators.empty()) {
        Engine::LogError(
            "<color=red><b>MWEDraggableTrabsform needs at least one transformator set up on {}</b></color>",
            Owner().Name());
        return nullptr;
    }
    if (!socket)
        return nullptr;
    // The doll is searched for at most once per call, and only when a module with the right tag
    // has a check. The flag also remembers a search that found nobody.
    bool looked = false;
    Ref<MWECharacterController> holder;
    for (const DT_TransformModule& m : transformators) {
        if (m.socketTag.name != socket->socketTag.name)
            continue;
        if ((m.checkCharacterBodyType || m.checkCharacterGender || m.checkCharacterState) && !looked) {
            holder = socket->GetInParent<MWECharacterController>(true);
            looked = true;
        }
        // Without a doll a requested check fails, so such a module never fits a socket that stands
        // alone.
        if (m.checkCharacterBodyType && (!holder || holder->bodyType != m.bodyType))
            continue;
        if (m.checkCharacterGender && (!holder || holder->gender != m.characterGender))
            continue;
        if (m.checkCharacterState && (!holder || holder->charState() != m.characterState))
            continue;
        return &m;
    }
    return nullptr;
}

void MWEDraggableTransformer::OnReceived(Ref<MWSocket> socket) {
    Apply(socket);
}

void MWEDraggableTransformer::OnRemoved(Ref<MWSocket> socket) {
    Restore(socket);
}

void MWEDraggableTransformer::Apply(Ref<MWSocket> socket) {
    if (!draggable)
        return;
    Ref<Core::MWSprites> sprites = draggable->Sprites();
    // Say the old scale is 1 and the module writes 0.5: recording again in the same stay would
    // take 0.5 for the original, and Restore would leave the object small.
    const bool newStay = !staySocket || staySocket != socket;
    if (newStay) {
        oPosition = draggable->LocalPosition();
        oRotation = draggable->LocalRotation();
        // Only x is kept, and Restore writes it to both axes, so the record stands for an evenly
        // scaled object.
        oScale = draggable->Scale().x;
        if (sprites) {
            oRotation2 = sprites->LocalRotation();
            oScale2 = sprites->Scale().x;
            oPosition2 = socket && socket->MoveToAnimation ? Engine::Vec2{0, 0} : sprites->LocalPosition();
        }
        staySocket = socket;
    }
    // Comes after the record, which must hold the untouched pose. If no module fits, nothing is
    // written but the record stays for Restore.
    if (const DT_TransformModule* m = CheckBeforeTransform(socket))
        Write(*m);
    if (!newStay || !socket)
        return;
    // The holding doll: the first one above the socket, unless another socket comes first (a doll's item on a tray).
    for (Engine::Transform* t = socket->GetTransform().Parent(); t; t = t->Parent()) {
        // The doll is looked for before the socket on each step, so a doll that carries a socket
        // on its own object still counts as the holder.
        if (Ref<MWECharacterController> c = t->Owner().Get<MWECharacterController>()) {
            // Must run before character is overwritten, since it unsubscribes from the doll stored
            // there.
            ForgetCharacter();
            character = c;
            character->OnStateChanged.Add<&MWEDraggableTransformer::CharacterStateChanged>(this);
            break;
        }
        if (t->Owner().Get<MWSocket>())
            break;
    }
}

// Needs a draggable, which both callers check. The module's values replace the local pose; they
// aren't added to it.
void MWEDraggableTransformer::Write(const DT_TransformModule& m) {
    Core::MWBehaviour* target = applyAsOverride ? static_cast<Core::MWBehaviour*>(draggable.Get())
                                                : static_cast<Core::MWBehaviour*>(draggable->Sprites().Get());
    if (target) {
        target->SetLocalPosition(m.position);
        target->SetLocalRotation(m.rotation);
        target->SetScale({m.scale, m.scale});
    }
    // The swap needs both objects; with either missing, neither is touched.
    if (defaultGO && m.go) {
        defaultGO->SetActive(false);
        m.go->SetActive(true);
    }
    RefitCollider();
}

// Write and Restore call this last, once position, rotation and scale are final.
void MWEDraggableTransformer::RefitCollider() {
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->UpdateDragCollider(true, true);
}

void MWEDraggableTransformer::Restore(Ref<MWSocket> socket) {
    if (!draggable)
        return;
    const DT_TransformModule* m = CheckBeforeTransform(socket);
    // Without a parent a local position is a world position, so writing oPosition there would
    // throw the object across the room. Rotation and scale go back either way.
    if (draggable->GetTransform().Parent())
        draggable->SetLocalPosition(oPosition);
    draggable->SetLocalRotation(oRotation);
    draggable->SetScale({oScale, oScale});
    // Restored whatever applyAsOverride says, so both possible targets of Write are covered.
    if (Ref<Core::MWSprites> sprites = draggable->Sprites()) {
        sprites->SetLocalPosition(oPosition2);
        sprites->SetLocalRotation(oRotation2);
        sprites->SetScale({oScale2, oScale2});
    }
    if (defaultGO)
        defaultGO->SetActive(true);
    if (m && m->go)
        m->go->SetActive(false);
    RefitCollider();
    // Makes the next Apply record afresh, even for the same socket.
    staySocket = nullptr;
    ForgetCharacter();
}

// The new state isn't taken from the argument: CheckBeforeTransform asks the doll itself. Write is
// called directly, which leaves the recorded pose alone.
void MWEDraggableTransformer::CharacterStateChanged(CharState) {
    if (!character || !draggable)
        return;
    Engine::Transform* parent = GetTransform().Parent();
    Ref<MWSocket> socket = parent ? parent->Owner().GetInParent<MWSocket>(true) : nullptr;
    if (!socket || !socket->Contains(*draggable))
        return;
    if (const DT_TransformModule* m = CheckBeforeTransform(socket))
        Write(*m);
}

void MWEDraggableTransformer::ForgetCharacter() {
    if (character)
        character->OnStateChanged.Remove<&MWEDraggableTransformer::CharacterStateChanged>(this);
    character = nullptr;
}

// Follows the same first fit as the pose, so an earlier module without the flag wins over a later
// one with it. No fit means the socket isn't ignored.
bool MWEDraggableTransformer::IgnoreInterogation(Ref<MWSocket> socket) {
    const DT_TransformModule* m = CheckBeforeTransform(socket);
    return m && m->ignoreThisSocket;
}

MW_REGISTER(MWEDraggableTransformer::DT_TransformModule, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEDraggableTransformer+DT_TransformModule");
    using M = MWEDraggableTransformer::DT_TransformModule;
    MW_FIELDS(M, checkCharacterBodyType, bodyType, checkCharacterGender, characterGender, checkCharacterState,
              characterState)
    MW_FIELDS(M, socketTag, position, rotation, scale, ignoreThisSocket, go)
}
MW_REGISTER(MWEDraggableTransformer, Core::MWBehaviour) {
    using T = MWEDraggableTransformer;
    MW_FIELDS(T, draggable, applyAsOverride, transformators, oPosition, oRotation, oScale)
    MW_FIELDS(T, oPosition2, oRotation2, oScale2, defaultGO, character)
    type.Operation<&T::Apply>("Apply");
}

} // namespace Mirrowen::Extensions
