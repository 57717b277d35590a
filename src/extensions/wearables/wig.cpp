/*
 * Drives a wig through being carried, previewed, worn and dropped by swapping its sprite, colour
 * and draw order on each pointer and socket event. The socket handlers return early for sockets
 * without the wig tag, then combine the base clothing behaviour with a fresh sort of hat, mask and
 * hair. ChangeSprite is the one path for changing the drawing, so the colliders stay fitted to it.
 * The hair-extension mode also lowers the order of the whole wig socket, which the exit and
 * removal handlers have to raise again.
 */
#include "extensions/wearables/wig.hpp"

#include "extensions/wearables/mannequin.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* WigTag = "Default\\CharWig";
// 250 is the order the wig socket returns to; 50 applies while an extension with goBehindHair is
// worn or previewed.
constexpr int WigOrder = 250, BehindHairOrder = 50;
} // namespace

void MWEWig::WhenCreated() {
    MWEClothItem::WhenCreated();
    sr = spriteRenderer;
    // Without a worn drawing set, the renderer's starting sprite takes its place, which gives
    // ChangeSprite something to fall back on.
    if (!headSprite && sr)
        headSprite = sr->GetSprite();
    // _extensionSR stays empty outside the hair-extension mode or without such a child, and
    // toggleExtensionVisibilty then does nothing.
    if (actAsHairExtension)
        for (const Ref<SpriteRenderer>& r : RenderersBelow(Owner()))
            if (r->Owner().Name() == "sprite_decor") {
                _extensionSR = r;
                break;
            }
}

void MWEWig::WhenStarted() {
    type = ClothType::WIG;
    // Listened to directly, so that a landing counts even while the component is off.
    if (draggableObject && !listening) {
        // The listening flag keeps a repeated start from adding the handler twice.
        draggableObject->OnGroundPlaced.Add<&MWEWig::Landed>(this);
        listening = true;
    }
}

// Sets the order on the socket and not on the wig, so the value outlasts the wig and must be put
// back when it leaves.
void MWEWig::SetWigOrder(MWECharacterController& doll, int order) {
    if (doll.socketData.wig)
        doll.socketData.wig->SetSortingOrder(order);
}

void MWEWig::ChangeSprite(const Ref<Engine::Sprite>& sprite) {
    // An empty sprite means the worn drawing, so callers may pass an unset idleSprite.
    if (sr)
        sr->SetSprite(sprite ? sprite : headSprite);
    // The drawings can differ in size, so the drag and support colliders are fitted again after
    // each change.
    FitDragCollider(true, true);
    PlaceSupportCollider();
}

void MWEWig::toggleExtensionVisibilty(bool show) {
    if (!actAsHairExtension || !_extensionSR)
        return;
    // The extra piece's collider goes off whether the piece is shown or hidden;
    // OnOverSocketRecieve turns it on afterwards, so that order matters.
    if (const Ref<Engine::Collider2D> c = _extensionSR->Owner().Get<Engine::Collider2D>())
        c->SetEnabled(false);
    _extensionSR->Owner().SetActive(show);
}

void MWEWig::ToggleSocket(const Ref<MWSocket>& socket, bool enable) {
    if (socket && CharacterOf(*socket))
        if (const Ref<Engine::BoxCollider2D> box = socket->Get<Engine::BoxCollider2D>())
            box->SetEnabled(enable);
}

void MWEWig::ActAsHairExtension(bool active, MWECharacterController* character) {
    if (!character)
        character = currentCharacter.Get();
    if (!sr)
        return;
    // The wig's own colour also returns when there is no character or the character has no hair
    // renderer to copy from.
    if (!active || !character || !character->visualData.hairRenderer)
        sr->SetColor(resetColor);
    else
        sr->SetColor(character->visualData.hairRenderer->GetColor());
}

// During a preview the wig is not in the socket yet, so it is passed explicitly. Otherwise null
// lets the sorting look at what the socket holds, which after a removal no longer includes this
// wig.
void MWEWig::ShowHideHeadStuff(Ref<MWSocket> socket, bool preview) {
    if (const Ref<MWECharacterController> doll = CharacterOf(*socket))
        SortHatMaskAndWig(*doll, nullptr, nullptr, preview ? this : nullptr);
    else if (const Ref<MWECharacterMannequin> figure = socket->GetInParent<MWECharacterMannequin>(true))
        figure->SortHatAndMask(nullptr, nullptr, preview ? this : nullptr);
}

void MWEWig::GeneratePreview(Ref<MWSocket> socket) {
    MWEClothItem::GeneratePreview(socket);
    // OnOverSocketEnter shows the extra piece just before the preview is made; here it is hidden
    // again, so it does not stay on the carried wig.
    toggleExtensionVisibilty(false);
}

void MWEWig::Landed(Ref<MWBehaviour>, Ref<Engine::Collider2D>) {
    if (idleSprite)
        ChangeSprite(idleSprite);
    if (actAsHairExtension) {
        toggleExtensionVisibilty(false);
        // Undoes the quarter turn given by OnPointerDown, for a wig that lands without a pointer
        // release.
        SetLocalRotation(0);
    }
}

void MWEWig::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    if (holdSprite)
        ChangeSprite(holdSprite);
    if (actAsHairExtension) {
        toggleExtensionVisibilty(false);
        SetLocalRotation(90);
    }
    MWEClothItem::OnPointerDown(sender, position);
}

void MWEWig::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWEClothItem::OnPointerUp(sender, position);
    if (actAsHairExtension)
        SetLocalRotation(0);
}

void MWEWig::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != WigTag)
        return;
    currentCharacter = CharacterOf(*socket);
    if (!currentCharacter)
        return;
    // An extension is not previewed over an occupied wig socket, and the order of the wig worn
    // there stays untouched.
    if (actAsHairExtension && socket->Count() > 0)
        return;
    // The worn drawing is in place while the preview is built; the carried one comes back below.
    ChangeSprite(headSprite);
    if (actAsHairExtension) {
        if (goBehindHair)
            SetWigOrder(*currentCharacter, BehindHairOrder);
        ActAsHairExtension(true, currentCharacter.Get());
        toggleExtensionVisibilty(true);
        StartFadeOut();
        GeneratePreview(socket);
    } else {
        MWEClothItem::OnOverSocketEnter(sender, socket);
    }
    if (holdSprite)
        ChangeSprite(holdSprite);
    ShowHideHeadStuff(socket, true);
}

void MWEWig::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != WigTag)
        return;
    if (actAsHairExtension) {
        ActAsHairExtension(false, nullptr);
        currentCharacter = CharacterOf(*socket);
        // The order goes back to 250 only for an empty socket. If an extension is already worn
        // behind the hair at 50, another one passing over leaves it there.
        if (currentCharacter && currentCharacter->socketData.wig && currentCharacter->socketData.wig->Count() == 0)
            SetWigOrder(*currentCharacter, WigOrder);
    }
    MWEClothItem::OnOverSocketExit(sender, socket);
    ShowHideHeadStuff(socket, false);
}

void MWEWig::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != WigTag)
        return;
    const Ref<MWECharacterController> doll = CharacterOf(*socket);
    currentCharacter = doll;
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    SetDragColliders(true, false);
    // When the socket belongs to no character, doll and currentCharacter are both empty, so this
    // gives the wig its resetColor.
    if (actAsHairExtension)
        ActAsHairExtension(true, doll.Get());
    ShowHideHeadStuff(socket, false);
    ChangeSprite(headSprite);
    toggleExtensionVisibilty(true);
    // Runs after toggleExtensionVisibilty, which has just switched this collider off. On a doll
    // the wig's own drag colliders then go off; elsewhere they keep the setting made above.
    if (actAsHairExtension && _extensionSR) {
        if (const Ref<Engine::Collider2D> c = _extensionSR->Owner().Get<Engine::Collider2D>())
            c->SetEnabled(true);
        if (doll) {
            SetDragColliders(false, false);
            if (goBehindHair)
                SetWigOrder(*doll, BehindHairOrder);
        }
    }
}

void MWEWig::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name != WigTag)
        return;
    const Ref<MWECharacterController> doll = CharacterOf(*socket);
    MWEClothItem::OnRemovedFromSocket(sender, socket);
    if (actAsHairExtension)
        ActAsHairExtension(false, nullptr);
    ShowHideHeadStuff(socket, false);
    // Worn, the wig stood on nothing; sent off the head by something else (a crown taken into a hand empties the
    // wig socket), it falls at once and needs its support to land on the floor.
    SetDragColliders(true, true);
    FitDragCollider(true, true);
    PlaceSupportCollider();
    if (!actAsHairExtension)
        return;
    // Only the hair-extension mode gets this far: the socket's box collider goes back on, the
    // extra piece is hidden and the resting drawing is shown.
    ToggleSocket(socket, true);
    toggleExtensionVisibilty(false);
    ChangeSprite(idleSprite);
    SetDragColliders(true, false);
    // Reverses the 50 set on receiving, so the next wig in this socket is drawn at 250.
    if (doll)
        SetWigOrder(*doll, WigOrder);
}

MW_REGISTER(MWEWig::WigEffect, Engine::NoBase) {
    using T = MWEWig::WigEffect;
    type.Values({{"HideMainHair", T::HideMainHair}, {"HideAllHair", T::HideAllHair}, {"HideNothing", T::HideNothing}});
}
MW_REGISTER(MWEWig, MWEClothItem) {
    using C = MWEWig;
    // The renderers and the listening flag are not registered; WhenCreated and WhenStarted set
    // them up again.
    MW_FIELDS(C, headSprite, holdSprite, idleSprite, actAsHairExtension, goBehindHair, effect, resetColor);
}

} // namespace Mirrowen::Extensions
