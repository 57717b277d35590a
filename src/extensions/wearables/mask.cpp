/*
 * Picks the mask's drawing and colliders as it moves between floor, hook, finger and body socket,
 * and keeps the doll's other headwear and glasses in step. The hooks set the drawing first, refit
 * the colliders to it and then hand over to MWEClothItem, except that receiving runs the base
 * first. Hovering asks for a head sorting that includes this mask; leaving, receiving and removal
 * ask for one without a candidate. disabledGlassesSocket carries the shut glasses socket from
 * receiving to removal.
 */
#include "extensions/wearables/mask.hpp"

#include "extensions/wearables/mannequin.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

// Lying loose the mask is folded, in a socket other than charSocket it is hanged, and in
// charSocket its drawing stays as it was. A loose clone also keeps its drawing.
void MWEMask::WhenStarted() {
    type = ClothType::MASK;
    const Ref<MWSocket> socket = HoldingSocket() ? HoldingSocket() : GetInParent<MWSocket>(true);
    const std::string& name = Owner().Name();
    if (!socket && name.find("(Clone)") == std::string::npos)
        SetFolded();
    else if (socket && socket->socketTag.name != charSocket)
        SetHanged();
    // A preview's name has no "(Clone)", so without a socket it was folded just above; this puts
    // the worn drawing back.
    if (name.find("(Preview)") != std::string::npos)
        SetBase();
}

// A missing sprite leaves the last drawing in place, so a mask without a folded picture does not
// go blank.
void MWEMask::Show(const Ref<Engine::Sprite>& sprite) {
    if (spriteRenderer && sprite)
        spriteRenderer->SetSprite(sprite);
}

void MWEMask::SetBase() {
    Show(maskStates.normal);
}
void MWEMask::SetFolded() {
    Show(singleState ? maskStates.normal : maskStates.folded);
}
void MWEMask::SetHanged() {
    Show(singleState ? maskStates.normal : maskStates.hanged);
}

void MWEMask::ChangeState() {
    if (!singleState && dragState == BaseClothState::FOLDED)
        SetFolded();
    else if (!singleState && dragState == BaseClothState::HANGED)
        SetHanged();
    else
        SetBase();
}

void MWEMask::FitColliders() {
    FitDragCollider(true, true);
    PlaceSupportCollider();
}

void MWEMask::ShowHideHeadStuff(Ref<MWSocket> socket, bool preview) {
    if (const Ref<MWECharacterController> doll = CharacterOf(*socket))
        SortHatMaskAndWig(*doll, nullptr, preview ? this : nullptr);
    else if (const Ref<MWECharacterMannequin> figure = socket->GetInParent<MWECharacterMannequin>(true))
        figure->SortHatAndMask(nullptr, preview ? this : nullptr, nullptr);
}

void MWEMask::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    ChangeState();
    FitColliders();
    MWEClothItem::OnPointerDown(sender, position);
}

void MWEMask::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    const Ref<MWSocket> socket = HoldingSocket();
    if (!socket || socket->socketTag.name != charSocket)
        SetFolded();
    else
        SetBase();
    FitColliders();
    MWEClothItem::OnPointerUp(sender, position);
}

void MWEMask::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != charSocket)
        return;
    SetBase();
    FitColliders();
    MWEClothItem::OnOverSocketEnter(sender, socket);
    ShowHideHeadStuff(socket, true);
}

void MWEMask::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != charSocket)
        return;
    ChangeState();
    FitColliders();
    MWEClothItem::OnOverSocketExit(sender, socket);
    ShowHideHeadStuff(socket, false);
}

void MWEMask::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != charSocket)
        return;
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    SetBase();
    ShowHideHeadStuff(socket, false);
    SetDragColliders(true, false);
    if (!discardGlasses)
        return;
    const Ref<MWECharacterController> doll = CharacterOf(*socket);
    const Ref<MWSocket> glasses = doll ? doll->socketData.glasses : nullptr;
    if (!glasses)
        return;
    glasses->DiscardAll();
    if (const Ref<Engine::Collider2D> c = glasses->Collider(); c && c->Enabled()) {
        // The flag is set only when this mask itself shut the collider: one that was already off
        // stays off after the mask is removed.
        c->SetEnabled(false);
        disabledGlassesSocket = true;
    }
}

void MWEMask::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // There is no tag check here, so coming off a hook folds the mask too.
    SetFolded();
    FitColliders();
    MWEClothItem::OnRemovedFromSocket(sender, socket);
    ShowHideHeadStuff(socket, false);
    if (discardGlasses && disabledGlassesSocket)
        if (const Ref<MWECharacterController> doll = CharacterOf(*socket); doll && doll->socketData.glasses)
            if (const Ref<Engine::Collider2D> c = doll->socketData.glasses->Collider())
                c->SetEnabled(true);
    // Cleared on every removal, so that a later one does not open a glasses socket this mask did
    // not shut.
    disabledGlassesSocket = false;
}

MW_REGISTER(MWEMask::MaskState, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEMask+MaskState");
    using S = MWEMask::MaskState;
    MW_FIELDS(S, normal, folded, hanged);
}
MW_REGISTER(MWEMask, MWEClothItem) {
    using C = MWEMask;
    MW_FIELDS(C, blockMouth, maskStates, maskInFront, singleState, keepHairAndWig, discardGlasses,
              disabledGlassesSocket, charSocket);
}

} // namespace Mirrowen::Extensions
