// A seat that draws its sitter shaded and keeps what the sitter wears and holds out of reach meanwhile.
#include "extensions/characters/doll_limits.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll_face.hpp"

namespace Mirrowen::Extensions {

// Both handlers hang on the socket of this same object; with no socket there, nothing is
// subscribed and the seat does nothing.
void MWEShadingCharacters::WhenStarted() {
    sitSocket = Get<MWSocket>();
    if (sitSocket) {
        sitSocket->OnReceivedObject.Add<&MWEShadingCharacters::HandleReceivedObject>(this);
        sitSocket->OnRemovedObject.Add<&MWEShadingCharacters::HandleRemovedObject>(this);
    }
}

// Called with true when a doll sits down and with false when it leaves. The two branches must stay
// mirror images: a handler added but not removed would go on reacting to a doll that has left the
// seat.
void MWEShadingCharacters::Subscribe(MWECharacterController& doll, bool subscribe) {
    if (subscribe) {
        doll.OnBecameInvisible.Add<&MWEShadingCharacters::HandleBecameInvisible>(this);
        doll.OnBecameVisible.Add<&MWEShadingCharacters::HandleBecameVisible>(this);
    } else {
        doll.OnBecameInvisible.Remove<&MWEShadingCharacters::HandleBecameInvisible>(this);
        doll.OnBecameVisible.Remove<&MWEShadingCharacters::HandleBecameVisible>(this);
    }
}

// Goes through the sockets under the doll and the draggables under each of them. The doll's own
// draggable is passed over, so this leaves the sitter's own collider as it was. Box colliders are
// the only kind switched.
void MWEShadingCharacters::SetHeldColliders(MWECharacterController& doll, bool enabled) {
    for (const Ref<MWSocket>& s : doll.Owner().GetAllInChildren<MWSocket>(false))
        for (const Ref<MWDraggableObject>& d : s->Owner().GetAllInChildren<MWDraggableObject>(false))
            if (d && d.Get() != doll.DraggableObject().Get())
                if (Ref<Engine::BoxCollider2D> box = d->Get<Engine::BoxCollider2D>())
                    box->SetEnabled(enabled);
}

void MWEShadingCharacters::Shade(MWECharacterController& doll) {
    Ref<MWEEmotions> face = doll.GetInChildren<MWEEmotions>(true);
    for (const Ref<SpriteRenderer>& r : doll.Owner().GetAllInChildren<SpriteRenderer>(true)) {
        // Sprites below the face keep their own materials, so the expression is drawn unshaded.
        if (!r || (face && r->GetTransform().IsChildOf(&face->GetTransform())))
            continue;
        const bool known = std::any_of(originalMaterials.begin(), originalMaterials.end(),
                                       [&](const auto& p) { return p.first == r; });
        // A renderer is recorded once, before its material is first replaced. Shade runs again
        // when the doll comes back into view, and recording it again could store the shading
        // material as the original.
        if (!known)
            originalMaterials.emplace_back(r, r->SharedMaterial());
        r->SetSharedMaterial(shader);
    }
}

// Works from the recorded list, not from the doll's present children, so a sprite that has since
// left the doll gets its material back too. The list is kept, because Shade may need it again;
// HandleRemovedObject empties it.
void MWEShadingCharacters::Unshade(MWECharacterController&) {
    for (const auto& [renderer, material] : originalMaterials)
        if (renderer)
            renderer->SetSharedMaterial(material);
}

void MWEShadingCharacters::HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<MWECharacterController> doll = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!doll)
        return;
    characterInSocket = doll;
    // Must come before Shade, which adds to the list: entries of an earlier sitter would otherwise
    // be restored along with this one's.
    originalMaterials.clear();
    SetHeldColliders(*doll, false);
    Subscribe(*doll, true);
    Shade(*doll);
}

void MWEShadingCharacters::HandleRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<MWECharacterController> doll = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!doll)
        return;
    SetHeldColliders(*doll, true);
    Subscribe(*doll, false);
    characterInSocket = nullptr;
    // The list is the only record of the original materials, so it is emptied only after they have
    // been put back.
    Unshade(*doll);
    originalMaterials.clear();
}

void MWEShadingCharacters::HandleBecameInvisible(Ref<MWBehaviour> sender) {
    tempCharacter = Ref<MWECharacterController>(dynamic_cast<MWECharacterController*>(sender.Get()));
    if (tempCharacter)
        Unshade(*tempCharacter);
}

// Shades again only while the remembered sitter's draggable is in a socket that carries this
// component. Otherwise the materials restored by HandleBecameInvisible stay.
void MWEShadingCharacters::HandleBecameVisible(Ref<MWBehaviour> sender) {
    tempCharacter = Ref<MWECharacterController>(dynamic_cast<MWECharacterController*>(sender.Get()));
    if (!tempCharacter || !characterInSocket)
        return;
    Ref<MWDraggableObject> d = characterInSocket->DraggableObject();
    Ref<MWSocket> seat = d ? d->CurrentSocketParent() : nullptr;
    if (seat && seat->Get<MWEShadingCharacters>())
        Shade(*tempCharacter);
}

MW_REGISTER(MWEShadingCharacters, Core::MWBehaviour) {
    type.Field<&MWEShadingCharacters::shader>("shader");
}

} // namespace Mirrowen::Extensions
