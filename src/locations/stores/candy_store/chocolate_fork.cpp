/*
 * Two behaviours share one helper that swaps a fruit's sprite list and refits its colliders. The
 * fork takes a fruit from a hover event into its own socket, then runs a cancellable timer while
 * it is over another socket; when the timer fires, the fruit gets the chocolate list. The other
 * behaviour puts the plain list on each fruit its spawner reports.
 */
#include "locations/stores/candy_store/chocolate_fork.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void GiveFruitLook(MWDraggableObject& fruit, const std::vector<Ref<Engine::Sprite>>& sprites) {
    if (Ref<Extensions::MWEFoodItem> food = fruit.GetInChildren<Extensions::MWEFoodItem>()) {
        food->foodSprites = sprites;
        food->UpdateSprite();
    }
    // The colliders come after UpdateSprite, so they are fitted to the new picture and not to the
    // old one.
    if (Ref<Core::MWPhysics> physics = fruit.Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

void MWCStoresForkForChocolateFruit::WhenStarted() {
    fruitSocket = GetInChildren<MWSocket>(true);
    draggable->OnOverHoverEnter.Add<&MWCStoresForkForChocolateFruit::OverHover>(this);
    draggable->OnOverSocketEnter.Add<&MWCStoresForkForChocolateFruit::OverSocket>(this);
    draggable->OnOverSocketExit.Add<&MWCStoresForkForChocolateFruit::LeftSocket>(this);
    draggable->OnOverSocketUp.Add<&MWCStoresForkForChocolateFruit::LeftSocket>(this);
    dipContr.Attach(this, dipping, {.loop = false, .spatialBlend = 1});
}

void MWCStoresForkForChocolateFruit::OverHover(Ref<MWHovering> hover) {
    // A fruit already on the tines turns the next one away, so the fork holds one at a time.
    if (!fruitSocket || hover->hoverTag.name != FruitTag || fruitSocket->FirstChild())
        return;
    if (Ref<MWDraggableObject> fruit = hover->GetInParent<MWDraggableObject>())
        if (fruit.Get() != draggable.Get())
            fruitSocket->Receive(*fruit);
}

void MWCStoresForkForChocolateFruit::OverSocket(Ref<MWSocket> socket) {
    // The fork's own socket is no place to dip, so it never starts the timer.
    if (socket.Get() == fruitSocket.Get())
        return;
    // Cancelling first means that entering a second socket restarts the full second and leaves no
    // earlier call pending.
    dip.Cancel();
    dip = After(*this, DipTime, &MWCStoresForkForChocolateFruit::ChangeToBlob);
}

void MWCStoresForkForChocolateFruit::LeftSocket() {
    dip.Cancel();
}

void MWCStoresForkForChocolateFruit::ChangeToBlob() {
    // The fruit may have gone while the timer ran, and this method is also a registered operation,
    // so the socket is read afresh instead of relying on the caller.
    Ref<MWDraggableObject> fruit = fruitSocket ? fruitSocket->FirstChild() : nullptr;
    if (!fruit)
        return;
    Ref<Extensions::MWEFoodItem> food = fruit->GetInChildren<Extensions::MWEFoodItem>();
    // No flag marks a covered fruit; having a list equal to chocolateBlob does. The test comes
    // before the sound, so a second dip is silent as well.
    if (!food || food->foodSprites == chocolateBlob)
        return;
    dipContr.Play();
    GiveFruitLook(*fruit, chocolateBlob);
}

void MWCStoresFountainFruitsReset::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCStoresFountainFruitsReset::Spawned>(this);
}

void MWCStoresFountainFruitsReset::Spawned(Ref<MWDraggableObject> fruit) {
    GiveFruitLook(*fruit, origFruit);
}

MW_REGISTER(MWCStoresForkForChocolateFruit, MWBehaviour) {
    MW_FIELDS(MWCStoresForkForChocolateFruit, chocolateBlob, dipping)
    type.Operation<&MWCStoresForkForChocolateFruit::ChangeToBlob>("ChangeToBlob");
}
MW_COMPONENT(MWCStoresFountainFruitsReset, MWBehaviour, origFruit);

} // namespace Mirrowen::Locations
