/*
 * Remembers the food in the plate's socket and, while the plate is held over a hover target, hands
 * that target and the plate's hover data to the food's own check. Socket events keep the
 * remembered food current.
 */
#include "extensions/household/feeding_plate.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEPlateFood::WhenStarted() {
    // The plate hears its own hover events through the interactive hooks alone, so the food is fed once a frame.
    _draggableObject = Get<MWDraggableObject>();
    if (!_draggableObject)
        Engine::LogError("draggable null on {}", Owner().Name());
    _socket = GetInChildren<MWSocket>(true);
    if (_socket) {
        _socket->OnReceivedObject.Add<&MWEPlateFood::Received>(this);
        _socket->OnRemovedObject.Add<&MWEPlateFood::Removed>(this);
        // Food that lay in the socket before the handlers were added is picked up here.
        _food = FoodOnPlate();
    }
}

Ref<MWEFoodItem> MWEPlateFood::FoodOnPlate() const {
    return _socket ? _socket->GetInChildren<MWEFoodItem>(true) : nullptr;
}

void MWEPlateFood::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!_draggableObject)
        return;
    // The data is looked up under the plate, since the plate hovers and not the food.
    Core::ISensitive::HoveringData* data = hover->GetHoverData(_draggableObject);
    // This call just looks for the food again; what it finds is fed on a later hold.
    if (!data || !_food) {
        _food = FoodOnPlate();
        return;
    }
    const Ref<MWDraggableObject> food = _food->DraggableObject();
    const Ref<MWSprites> looks = food ? food->Sprites() : nullptr;
    if (looks && looks->Owner().ActiveInHierarchy())
        _food->ChechFood(hover, *data);
}

MW_COMPONENT(MWEPlateFood, MWInteractive);

} // namespace Mirrowen::Extensions
