/*
 * Chooses between the worn, folded and hanged drawings of a neck piece and refits its colliders as
 * it is touched, hovered, received and removed. SetFolded and SetHanged refit the drag collider
 * themselves; SetBase does not, so receiving and letting go do it on their own. The pointer hooks
 * replace those of MWEClothItem, while the socket hooks also call them.
 */
#include "extensions/wearables/neckwear.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* NeckTag = "Default\\CharNeck";
}

void MWENeck::WhenCreated() {
    type = ClothType::NECK;
    MWEClothItem::WhenCreated();
}

void MWENeck::WhenStarted() {
    const Ref<MWSocket> socket = HoldingSocket() ? HoldingSocket() : GetInParent<MWSocket>(true);
    const std::string& name = Owner().Name();
    if (!socket && name.find("(Clone)") == std::string::npos) {
        SetFolded();
    } else if (socket && socket->socketTag.name != NeckTag) {
        // With singleState both branches show the worn drawing; the difference is that SetFolded
        // also refits the drag collider.
        if (singleState)
            SetBase();
        else
            SetFolded();
    }
    // Comes last to override the folding above, which also catches a preview that has no socket,
    // as its name lacks "(Clone)".
    if (name.find("(Preview)") != std::string::npos)
        SetBase();
}

void MWENeck::Show(const Ref<Engine::Sprite>& sprite) {
    if (spriteRenderer && sprite)
        spriteRenderer->SetSprite(sprite);
}

void MWENeck::SetBase() {
    Show(hatStates.normal);
}

void MWENeck::SetFolded() {
    Show(singleState ? hatStates.normal : hatStates.folded);
    FitDragCollider(true, true);
}

void MWENeck::SetHanged() {
    Show(singleState ? hatStates.normal : hatStates.hanged);
    FitDragCollider(true, true);
}

void MWENeck::ChangeState() {
    // With singleState dragState is not looked at, so the call ends in SetBase and the collider is
    // left alone.
    if (!singleState && dragState == BaseClothState::FOLDED)
        SetFolded();
    else if (!singleState && dragState == BaseClothState::HANGED)
        SetHanged();
    else
        SetBase();
}

void MWENeck::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    ChangeState();
}

void MWENeck::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    const Ref<MWSocket> socket = HoldingSocket();
    // On a hook the piece folds just as it does when loose; only the neck socket keeps the current
    // drawing.
    if (!socket || socket->socketTag.name != NeckTag)
        SetFolded();
    else if (spriteRenderer)
        spriteRenderer->Owner().SetActive(true);
    FitDragCollider(false, true);
    PlaceSupportCollider();
}

void MWENeck::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name == NeckTag)
        SetBase();
    MWEClothItem::OnOverSocketEnter(sender, socket);
}

void MWENeck::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // Runs for any socket, since a piece leaving a hook must also go back to the drawing of
    // dragState.
    ChangeState();
    MWEClothItem::OnOverSocketExit(sender, socket);
}

void MWENeck::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    if (socket->socketTag.name == NeckTag) {
        SetBase();
        SetDragColliders(true, false);
    }
    FitDragCollider(true, true);
}

void MWENeck::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWEClothItem::OnRemovedFromSocket(sender, socket);
    SetFolded();
    // The support collider is switched on before PlaceSupportCollider below; a piece without
    // physics or without that collider skips this.
    if (draggableObject)
        if (const Ref<Core::MWPhysics> p = draggableObject->Physics())
            if (const Ref<Engine::Collider2D> c = p->SupportCollider())
                c->SetEnabled(true);
    FitDragCollider(false, true);
    PlaceSupportCollider();
}

MW_REGISTER(MWENeck::NeckState, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWENeck+NeckState");
    using S = MWENeck::NeckState;
    MW_FIELDS(S, normal, folded, hanged);
}
MW_REGISTER(MWENeck, MWEClothItem) {
    MW_FIELDS(MWENeck, hatStates, singleState);
}

} // namespace Mirrowen::Extensions
