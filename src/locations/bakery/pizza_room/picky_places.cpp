/*
 * Both components add a Refuses test to their socket's questions about a dragged object, where
 * true means that the object is to be ignored.
 */
#include "locations/bakery/pizza_room/picky_places.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"

namespace Mirrowen::Locations {
namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values, so the characters go in as unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void MWCBakeryComponentAccepter::WhenCreated() {
    sock->draggableIgnoreInterogations.Add<&MWCBakeryComponentAccepter::Refuses>(this);
}

// Both sides are upper-cased, so case does not matter. A null draggable is not refused here.
bool MWCBakeryComponentAccepter::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return draggable && Upper(draggable->Owner().Name()).find(Upper(namee)) != std::string::npos;
}

void MWCBkaeryAcceptOnlyPizzaSocket::WhenCreated() {
    sock->draggableIgnoreInterogations.Add<&MWCBkaeryAcceptOnlyPizzaSocket::Refuses>(this);
}

// Unlike the tray, this one refuses null as well.
bool MWCBkaeryAcceptOnlyPizzaSocket::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !draggable->Get<MWCCreatePizzaHandler>();
}

MW_COMPONENT(MWCBakeryComponentAccepter, MWBehaviour, namee);
MW_COMPONENT(MWCBkaeryAcceptOnlyPizzaSocket, MWBehaviour);

} // namespace Mirrowen::Locations
