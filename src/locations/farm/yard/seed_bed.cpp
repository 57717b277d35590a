/*
 * Switches the bed between undug and dug with each tap, the socket's capacity and the dirt picture
 * following the state. Plow and Close set all three together, and UnPlow also removes the plant.
 * The state at the start is worked out from whether a sprout is in the bed.
 */
#include "locations/farm/yard/seed_bed.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/garden/sprout.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseSeedArea::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFarmHouseSeedArea::Tapped>(this);
    // The socket and the dirt must be found before Plow or Close runs below, as both skip what is
    // null.
    seedArea = Get<MWSocket>();
    if (GetTransform().ChildCount() > 0)
        dirt = GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>();
    // A bed starts undug, unless a plant was kept growing in it.
    if (Sprout())
        Plow();
    else
        Close();
}

void MWCFarmHouseSeedArea::Close() {
    isPlowed = false;
    // A capacity of zero makes the undug bed take no seed.
    if (seedArea)
        seedArea->maxAcceptedItems = 0;
    if (dirt)
        dirt->SetEnabled(true);
}

Ref<Extensions::MWESprout> MWCFarmHouseSeedArea::Sprout() const {
    return GetInChildren<Extensions::MWESprout>(true);
}

void MWCFarmHouseSeedArea::Plow() {
    isPlowed = true;
    if (seedArea)
        seedArea->maxAcceptedItems = DugCapacity;
    if (dirt)
        dirt->SetEnabled(false);
}

void MWCFarmHouseSeedArea::UnPlow() {
    Close();
    tempSprout = Sprout();
    if (tempSprout)
        tempSprout->DestroyMe();
    tempSprout = {};
}

void MWCFarmHouseSeedArea::Tapped() {
    if (!isPlowed) {
        Plow();
    } else {
        // A living sprout protects the bed: the tap returns without digging or sound. With a dead
        // sprout or none, the bed is closed again.
        Ref<Extensions::MWESprout> sprout = Sprout();
        if (sprout && !sprout->isDead)
            return;
        UnPlow();
    }
    PlayOnce(*this, digHoleSound);
}

// What the bed is dug or not is not kept with the room.
MW_COMPONENT(MWCFarmHouseSeedArea, MWBehaviour, clickable, digHoleSound);

} // namespace Mirrowen::Locations
