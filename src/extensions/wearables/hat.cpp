/*
 * Switches a hat between its worn, folded and hanged drawings as it is picked up, released and
 * moved between sockets, and has the wearer's head sorted again to match. The socket handlers
 * compare the socket's tag with HatTag to tell wearing from lying elsewhere. Carrying the hat over
 * a hat socket sorts the head with this hat as a preview; leaving, receiving and removal sort it
 * without one.
 */
#include "extensions/wearables/hat.hpp"

#include "extensions/wearables/mannequin.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {
// Matched exactly against socketTag.name; the escaped backslash is a single character in the tag.
constexpr const char* HatTag = "Default\\CharHat";
}

void MWEHat::WhenCreated() {
    type = ClothType::HAT;
    MWEClothItem::WhenCreated();
}

void MWEHat::WhenStarted() {
    // Keeps the starting sprite as the worn one when none is set. Without it, ChangeState(NORMAL)
    // after a fold would find only the folded sprite on the renderer and leave it there.
    if (!hatStates.normal && spriteRenderer)
        hatStates.normal = spriteRenderer->GetSprite();
}

// The socket is dereferenced at once, so it must not be null. A doll is looked for first, then a
// mannequin among the parents; with neither, nothing is sorted.
void MWEHat::ShowHideHeadStuff(Ref<MWSocket> socket, bool preview) {
    if (const Ref<MWECharacterController> doll = CharacterOf(*socket))
        SortHatMaskAndWig(*doll, preview ? this : nullptr);
    else if (const Ref<MWECharacterMannequin> figure = socket->GetInParent<MWECharacterMannequin>(true))
        figure->SortHatAndMask(preview ? this : nullptr, nullptr, nullptr);
}

void MWEHat::ChangeState(BaseClothState state, bool changeDragCollider) {
    if (spriteRenderer) {
        // A state without its own sprite falls back to the worn one: HANGED with no hanged sprite
        // shows normal, and with no normal either the current sprite stays.
        Ref<Engine::Sprite> sprite = hatStates.normal ? hatStates.normal : spriteRenderer->GetSprite();
        if (state == BaseClothState::HANGED && hatStates.hanged)
            sprite = hatStates.hanged;
        else if (state == BaseClothState::FOLDED && hatStates.folded)
            sprite = hatStates.folded;
        spriteRenderer->SetSprite(sprite);
    }
    if (changeDragCollider) {
        FitDragCollider(true, true);
        PlaceSupportCollider();
    }
}

void MWEHat::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The colliders keep the folded size while the worn drawing is shown under the finger.
    ChangeState(BaseClothState::FOLDED, true);
    ChangeState(BaseClothState::NORMAL, false);
}

void MWEHat::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    const Ref<MWSocket> socket = HoldingSocket();
    // A hat released outside any socket has a null socket, which must be tested before its tag is
    // read.
    if (!socket || socket->socketTag.name != HatTag) {
        ChangeState(BaseClothState::FOLDED, true);
    } else {
        if (spriteRenderer)
            spriteRenderer->Owner().SetActive(true);
        FitDragCollider(false, true);
        PlaceSupportCollider();
    }
    MWEClothItem::OnPointerUp(sender, position);
}

void MWEHat::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != HatTag)
        return;
    ShowHideHeadStuff(socket, true);
    MWEClothItem::OnOverSocketEnter(sender, socket);
}

void MWEHat::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != HatTag)
        return;
    ShowHideHeadStuff(socket, false);
    MWEClothItem::OnOverSocketExit(sender, socket);
}

void MWEHat::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // Unlike the other socket handlers, this passes every socket to the base class, since a hat
    // can also be received by a shelf or hook, where it is then folded.
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    if (socket->socketTag.name != HatTag) {
        ChangeState(BaseClothState::FOLDED, true);
        return;
    }
    ChangeState(BaseClothState::NORMAL, true);
    ShowHideHeadStuff(socket, false);
    SetDragColliders(true, false);
}

void MWEHat::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // Leaving any other socket skips the base handler too, and the hat keeps its present drawing
    // and colliders.
    if (socket->socketTag.name != HatTag)
        return;
    MWEClothItem::OnRemovedFromSocket(sender, socket);
    ChangeState(BaseClothState::FOLDED, true);
    if (draggableObject)
        if (const Ref<Core::MWPhysics> p = draggableObject->Physics())
            if (const Ref<Engine::Collider2D> c = p->SupportCollider())
                c->SetEnabled(true);
    FitDragCollider(true, true);
    ShowHideHeadStuff(socket, false);
}

MW_REGISTER(MWEHat::HatEffect, Engine::NoBase) {
    using T = MWEHat::HatEffect;
    type.Values({{"HideMainHair", T::HideMainHair}, {"HideAllHair", T::HideAllHair}, {"HideNothing", T::HideNothing}});
}
MW_REGISTER(MWEHat::HatState, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEHat+HatState");
    using S = MWEHat::HatState;
    MW_FIELDS(S, normal, folded, hanged);
}
MW_REGISTER(MWEHat, MWEClothItem) {
    using C = MWEHat;
    MW_FIELDS(C, hatStates, effect, forceMaskBack);
}

} // namespace Mirrowen::Extensions
