/*
 * Listens to both sockets of the dish. The lid socket's events switch the food socket's collider
 * off and on, and food arriving plays the particles.
 */
#include "extensions/food/dish_with_lid.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEDish::WhenStarted() {
    if (cap) {
        cap->OnReceivedObject.Add<&MWEDish::Cap_OnReceivedObject>(this);
        cap->OnRemovedObject.Add<&MWEDish::Cap_OnRemovedObject>(this);
        cap->OnDiscardObject.Add<&MWEDish::Cap_OnRemovedObject>(this);
        // A lid already in its socket at start sends nothing to the handlers just added, so its
        // handler is called by hand; without that the food would stay reachable under it.
        if (cap->Count() > 0)
            Cap_OnReceivedObject(Ref<MWBehaviour>(cap.Get()), cap->FirstChild());
    }
    if (food && particle)
        food->OnReceivedObject.Add<&MWEDish::Food_OnReceivedObject>(this);
}

// With the lid on, the food socket cannot be reached.
void MWEDish::Cap_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (food)
        food->SetCollider(false);
}

void MWEDish::Cap_OnRemovedObject(Ref<MWDraggableObject>) {
    if (food)
        food->SetCollider(true);
}

// particle needs no test here, since WhenStarted adds this handler only with both food and
// particle set. Something that isn't food plays with the colour already there.
void MWEDish::Food_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (draggable)
        if (Ref<MWEFoodItem> item = draggable->Get<MWEFoodItem>())
            particle->startColor = item->eatParticleColor;
    particle->Play();
}

MW_REGISTER(MWEDish, Core::MWBehaviour) {
    MW_FIELDS(MWEDish, cap, food, particle)
}

} // namespace Mirrowen::Extensions
