/*
 * Sets the draw order of what a doll wears and decides whether its hair, wig and mouth show.
 * Callers may hand in an item that is not in its socket yet, and it is sorted as if worn; for a
 * null argument the item in the socket is used. Nothing is remembered between calls, so the
 * functions have to run again whenever a worn item changes.
 */
#include "extensions/wearables/wearer_sorting.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/gloves.hpp"
#include "extensions/wearables/hat.hpp"
#include "extensions/wearables/leg_cast.hpp"
#include "extensions/wearables/mask.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Extensions {

namespace {

// Looks only at the first object in the socket and searches it and its children. The result is
// null for a missing or empty socket, a slot whose object is gone, or an object without a T.
template <class T>
T* Worn(const Ref<MWSocket>& socket) {
    if (!socket || socket->Count() == 0)
        return nullptr;
    const Ref<MWDraggableObject> first = socket->GetDraggableAtIndex(0);
    return first ? first->Owner().GetInChildren<T>(true).Get() : nullptr;
}

void SetOrder(const Ref<MWSocket>& socket, int order) {
    if (socket)
        socket->SetSortingOrder(order);
}

} // namespace

void SortHatMaskAndWig(MWECharacterController& doll, MWEHat* hat, MWEMask* mask, MWEWig* wig) {
    MWECharacterController::CharacterSocketData& sockets = doll.socketData;
    if (!hat)
        hat = Worn<MWEHat>(sockets.hat);
    if (!mask)
        mask = Worn<MWEMask>(sockets.mask);
    if (!wig)
        wig = Worn<MWEWig>(sockets.wig);
    // A hat at 500 covers a mask at 400. maskInFront lifts the mask to 600, above the hat, but
    // forceMaskBack lifts the hat to 700 and so wins when both are set.
    SetOrder(sockets.hat, hat && hat->forceMaskBack ? 700 : 500);
    SetOrder(sockets.mask, mask && mask->maskInFront ? 600 : 400);
    // Set on every call, so the mouth comes back once a mask that blocked it is gone.
    if (sockets.mouth)
        sockets.mouth->Owner().SetActive(!(mask && mask->blockMouth));
    // The hair under the hat, else under the wig.
    if (hat ? hat->HidesNothing() : (!wig || wig->HidesNothing()))
        doll.visualData.NormalHair();
    else
        doll.visualData.SafeHair(!(hat ? hat->HidesAllHair() : wig->HidesAllHair()));
    // A hat that hides something hides the wig too. The mask is asked only without such a hat, and
    // then keepHairAndWig decides.
    bool show = true, forceSafeHair = false;
    if (hat && !hat->HidesNothing()) {
        show = false;
    } else if (mask) {
        forceSafeHair = true;
        show = mask->keepHairAndWig;
    }
    // With both hat and wig the wig's own flag replaces the result above, whatever the mask says.
    // Under a hat that hides nothing, with a mask that keeps the wig, a wig without
    // actAsHairExtension is still hidden.
    if (hat && wig)
        show = wig->actAsHairExtension;
    if (show) {
        doll.ShowWig();
        return;
    }
    // Has to come after the hair choice above, which it overrides: a mask with the wig hidden ends
    // in SafeHair(true), even where NormalHair was picked first.
    if (forceSafeHair)
        doll.visualData.SafeHair(true);
    doll.HideWig();
}

void SortShoesAndGloves(MWECharacterController& doll, MWEClothing* clothing, MWEShoes* shoe, MWEGloves* gloveL,
                        MWEGloves* gloveR) {
    SortShoesAndGloves(doll.socketData, clothing, shoe, gloveL, gloveR);
    // Leg casts are looked for below the doll, so only this overload sorts them; the one that
    // takes bare sockets cannot.
    SortLegcast(doll, nullptr);
}

void SortShoesAndGloves(MWECharacterController::CharacterSocketData& sockets, MWEClothing* clothing, MWEShoes* shoe,
                        MWEGloves* gloveL, MWEGloves* gloveR) {
    if (!clothing)
        clothing = Worn<MWEClothing>(sockets.outfit);
    // Without an outfit there is nothing to be in front of or behind, and all orders stay as they
    // were.
    if (!clothing)
        return;
    if (!shoe)
        shoe = Worn<MWEShoes>(sockets.shoes);
    if (!gloveL)
        gloveL = Worn<MWEGloves>(sockets.gloveLeft);
    if (!gloveR)
        gloveR = Worn<MWEGloves>(sockets.gloveRight);
    // The pair is drawn among the doll's parts by its own group, in front of the outfit or behind it, and the shoes
    // socket stops drawing it as a group of its own. It keeps the layer the doll's parts are drawn on, so that the
    // order alone puts it in front of the outfit or behind it.
    const int shoeOrder = clothing->forceShoesBack || (shoe && shoe->behindClothing) ? 40 : 60;
    // The first layer is a fallback for a shoes socket that is missing or has no sorting group;
    // otherwise the group's own layer is taken.
    std::int32_t layer = Core::IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[0];
    if (sockets.shoes) {
        if (const Ref<Engine::SortingGroup> own = sockets.shoes->Get<Engine::SortingGroup>()) {
            layer = own->SortingLayerId();
            own->SetEnabled(false);
        }
    }
    if (shoe)
        if (const Ref<MWDraggableObject> pair = shoe->Get<MWDraggableObject>()) {
            pair->SortingGroup()->SetSortingLayerId(layer);
            pair->SetSortingOrder(shoeOrder);
        }
    // forceGlovesBack sends both hands behind the outfit, while behindClothing counts for its own
    // glove only. In front, gloves get 59, one below the 60 of shoes; an empty hand gets the same
    // value.
    const auto gloveOrder = [&](const MWEGloves* g) {
        return clothing->forceGlovesBack || (g && g->behindClothing) ? 40 : 59;
    };
    SetOrder(sockets.gloveLeft, gloveOrder(gloveL));
    SetOrder(sockets.gloveRight, gloveOrder(gloveR));
}

// The outfit is read from the socket, and without one the casts keep their order. A given cast is
// sorted alone, whatever its name; with null, every cast below the doll is.
void SortLegcast(MWECharacterController& doll, MWELegCast* legcast) {
    const MWEClothing* clothing = Worn<MWEClothing>(doll.socketData.outfit);
    if (!clothing)
        return;
    const auto sort = [&](const MWELegCast& cast) {
        if (const Ref<Engine::SortingGroup> group = cast.Get<Engine::SortingGroup>()) {
            group->SetSortingLayerName("S_INTERACTIVE");
            group->SetSortingOrder(clothing->forceShoesBack ? 40 : 60);
        }
    };
    if (legcast) {
        sort(*legcast);
        return;
    }
    // Preview copies are passed over by the name GeneratePreview gives its copies.
    for (const Ref<MWELegCast>& cast : doll.Owner().GetAllInChildren<MWELegCast>(true))
        if (cast->Owner().Name().find("(Preview)") == std::string::npos)
            sort(*cast);
}

} // namespace Mirrowen::Extensions
