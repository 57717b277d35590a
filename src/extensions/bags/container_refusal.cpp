/*
 * Decides by the thing's tag, by the components found through its hierarchy and by its stack; one
 * match is enough to refuse.
 */
#include "extensions/bags/container_refusal.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/bags/bag.hpp"
#include "extensions/bags/gift_box.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

bool ContainerRefuses(const Core::MWDraggableObject& thing) {
    Engine::SceneObject& o = thing.Owner();
    const std::string& tag = o.Tag();
    // The tag is matched in part and by case: "handbag" contains "bag" and is refused, while "Bag"
    // does not match.
    if (tag.find("BigCake") != std::string::npos || tag.find("bag") != std::string::npos)
        return true;
    if (o.GetInChildren<MWEPetController>(true) || o.GetInChildren<MWECharacterController>(true) ||
        o.GetInChildren<MWEBag>(true) || o.GetInChildren<MWEScannedSuitcase>(true) ||
        o.GetInChildren<MWEMallGiftBox>(true))
        return true;
    // The bottom of a pile lists what is stacked on it.
    const Ref<MWEStackable> s = o.Get<MWEStackable>();
    // A stackable with nothing stacked on it may go in.
    return s && !s->stack.empty();
}

} // namespace Mirrowen::Extensions
