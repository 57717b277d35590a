/*
 * Fills up to two gift boxes with their toys when it starts, then removes itself after Lifetime.
 */
#include "locations/weddinghall/party/gift_table.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "locations/weddinghall/flower_store/gift_box.hpp"

namespace Mirrowen::Locations {

void MWCWeddingGiftBoxes::WhenStarted() {
    for (auto [box, item] : {std::pair{giftBox1, itemToWrap1}, std::pair{giftBox2, itemToWrap2}}) {
        // A missing box skips its pair. A box without a toy is still switched on, but nothing is
        // packed into it.
        if (!box)
            continue;
        box->Owner().SetActive(true);
        if (item)
            MWCWeddingWrappedGift::Pack(*box, *item);
    }
    After(*this, Lifetime, &MWCWeddingGiftBoxes::DestroyMeNow);
}

void MWCWeddingGiftBoxes::DestroyMeNow() {
    Engine::Destroy(*this);
}

MW_REGISTER(MWCWeddingGiftBoxes, MWBehaviour) {
    MW_FIELDS(MWCWeddingGiftBoxes, giftBox1, giftBox2, itemToWrap1, itemToWrap2);
    type.Operation<&MWCWeddingGiftBoxes::DestroyMeNow>("DestroyMeNow");
}

} // namespace Mirrowen::Locations
