/*
 * Runs a cone and its two possible toppings as three food items, of which the enabled one is the
 * next to be eaten. WhenStarted hides both toppings and hooks the events; a spoon held over the
 * scoop region or a call to FillIcecream then shows a topping and disables the cone. Holding the
 * cone at a mouth bites the enabled item, and a finished topping hands over to the cone through
 * TopEaten. Hover times are reset after a scoop or a bite, so that the next one has to wait its
 * full delay again.
 */
#include "extensions/food/ice_cream_cone.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/food/crumbs.hpp"
#include "extensions/food/cutlery.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* IcecreamSpoonName = "spoon_icecream";
constexpr const char* IcecreamAnimalMouth = "Animals\\AnimalMouth";
constexpr const char* IcecreamTrashTag = "Miscs\\TrashCan";
constexpr float SpoonFlipTime = 0.5f;

} // namespace

void MWEIcecreamHandler::ShowFood(const Ref<MWEFoodItem>& food, bool on) {
    if (!food)
        return;
    // The component and its object are switched together. SpoonOver looks at the object to see
    // whether scoops are showing, while the choice of what to bite looks at the component.
    food->SetEnabled(on);
    food->Owner().SetActive(on);
}

void MWEIcecreamHandler::WhenStarted() {
    draggable = GetObject<MWDraggableObject>();
    scoopRegion = GetInChildren<MWHovering>(true);
    // With a reference missing nothing is hooked and listening stays false, so SpoonOver and the
    // mouth handler can use the three foods without testing them for null.
    if (!coneFoodItem || !scoopsIcecreamFoodItem || !spritesIcecreamFoodItem || !draggable || !scoopRegion)
        return;
    coneFoodItem->SetEnabled(true);
    ShowFood(scoopsIcecreamFoodItem, false);
    ShowFood(spritesIcecreamFoodItem, false);
    scoopsIcecreamFoodItem->OnConsumed.Add<&MWEIcecreamHandler::TopEaten>(this);
    spritesIcecreamFoodItem->OnConsumed.Add<&MWEIcecreamHandler::TopEaten>(this);
    coneFoodItem->OnConsumed.Add<&MWEIcecreamHandler::ConeEaten>(this);
    scoopRegion->OnDraggableHoldHover.Add<&MWEIcecreamHandler::SpoonOver>(this);
    listening = true;
}

void MWEIcecreamHandler::SpoonOver(Ref<MWDraggableObject> spoon, Vec2) {
    if (!spoon || spritesIcecreamFoodItem->Enabled() || spoon->Owner().Name() != IcecreamSpoonName)
        return;
    const Ref<MWESilverware> ware = spoon->Get<MWESilverware>();
    // The spoon must carry a sprite, and the cone takes a topping only while its own state is 1.
    if (!ware || !ware->foodSprite || !ware->foodSprite->GetSprite() || coneFoodItem->currentState != 1)
        return;
    Core::ISensitive::HoveringData* data = scoopRegion->GetHoverData(spoon);
    if (!data || data->hoverTime <= scoopDelay)
        return;
    MWEFoodItem& scoops = *scoopsIcecreamFoodItem;
    if (!scoops.Owner().ActiveSelf()) {
        ShowFood(scoopsIcecreamFoodItem, true);
        coneFoodItem->SetEnabled(false);
        // The state doubles as the index of the newest scoop. It starts at -1 so that the
        // increment below makes the first scoop piece 0.
        scoops.currentState = -1;
    }
    // Three loads take the state from -1 to 0, 1 and 2. At 2 this test fails, so a fourth load
    // stays on the spoon.
    if (scoops.currentState <= 1) {
        ++scoops.currentState;
        const std::size_t i = static_cast<std::size_t>(scoops.currentState);
        if (i < scoops.foodGameObjects.size() && scoops.foodGameObjects[i])
            if (const Ref<Engine::SpriteRenderer> r =
                    scoops.foodGameObjects[i]->GetInChildren<Engine::SpriteRenderer>(true))
                r->SetColor(ware->foodSprite->GetColor());
        scoops.UpdateSprite();
        data->hoverTime = 0;
        // Emptying the spoon is what makes one load give one scoop: the sprite test above turns it
        // away until it is filled again.
        ware->foodSprite->SetSprite({});
    }
    Engine::StartRoutine(*this, FlipSpoon(spoon));
}

Engine::Routine MWEIcecreamHandler::FlipSpoon(Ref<MWDraggableObject> spoon) {
    const Ref<Core::MWSprites> sprites = spoon ? spoon->Sprites() : Ref<Core::MWSprites>();
    if (!sprites)
        co_return;
    const Engine::Vec3 s = sprites->GetTransform().LocalScale();
    // The absolute value keeps overlapping flips right. A y scale of 0.8 becomes -0.8 and then 0.8
    // again, and a second flip that starts by reading -0.8 still ends at 0.8.
    sprites->GetTransform().SetLocalScale({s.x, -std::abs(s.y), s.z});
    co_await Engine::Seconds(SpoonFlipTime);
    // The spoon's sprites may have gone during the wait, so they are tested again.
    if (sprites)
        sprites->GetTransform().SetLocalScale({s.x, std::abs(s.y), s.z});
}

void MWEIcecreamHandler::FillIcecream(Engine::Color colour) {
    if (!spritesIcecreamFoodItem || !coneFoodItem)
        return;
    MWEFoodItem& soft = *spritesIcecreamFoodItem;
    if (soft.currentState > soft.StateCount() || coneFoodItem->currentState != 1)
        return;
    // Filling a cone that already shows soft ice cream skips this step and only recolours it and
    // puts its state back to 2.
    if (!soft.Owner().ActiveSelf() || !soft.Enabled()) {
        ShowFood(spritesIcecreamFoodItem, true);
        coneFoodItem->SetEnabled(false);
    }
    for (const Ref<Engine::SpriteRenderer>& r : soft.Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetColor(colour);
    // The crumbs shown at a bite take this colour, so it has to follow the ice cream.
    soft.eatParticleColor = colour;
    soft.currentState = 2;
    soft.UpdateSprite();
}

void MWEIcecreamHandler::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!listening || !hover || !draggable)
        return;
    if (!hover->hoverTag.IsEqual(Core::DefaultHoverTags::CharMouth) && hover->hoverTag.name != IcecreamAnimalMouth)
        return;
    // A topping comes before the cone, and scoops before soft ice cream. The cone is the fallback
    // even when it is disabled, which is why Enabled is tested again below.
    const Ref<MWEFoodItem> food = scoopsIcecreamFoodItem->Enabled()    ? scoopsIcecreamFoodItem
                                  : spritesIcecreamFoodItem->Enabled() ? spritesIcecreamFoodItem
                                                                       : coneFoodItem;
    Core::ISensitive::HoveringData* data = hover->GetHoverData(draggable);
    if (!data || data->hoverTime <= food->ConsumeDelay() || food->currentState < 0 || !food->Enabled())
        return;
    const Ref<Engine::SortingGroup> group = hover->SortingGroup();
    // Crumbs are drawn one step above the mouth: order 5 gives 6, and a mouth without a sorting
    // group gives layer 0, order 1.
    MWEFoodParticle::ShowFoodParticle(hover->GetTransform().Position(), group ? group->SortingLayerId() : 0,
                                      (group ? group->SortingOrder() : 0) + 1, food->eatParticleColor);
    food->ConsumeFood(false);
    data->hoverTime = 0;
}

void MWEIcecreamHandler::TopEaten(Ref<MWBehaviour> sender) {
    const Ref<MWEFoodItem> food = Engine::Ref<MWEFoodItem>(dynamic_cast<MWEFoodItem*>(sender.Get()));
    // Both toppings report here, and the sender tells which one was bitten. While its state is 1
    // or more there is still some left and the cone stays disabled.
    if (!food || food->currentState >= 1)
        return;
    ShowFood(food, false);
    coneFoodItem->SetEnabled(true);
}

void MWEIcecreamHandler::ConeEaten() {
    listening = false;
}

void MWEIcecreamHandler::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != IcecreamTrashTag)
        return;
    // The toppings are tested one by one, because this handler does not depend on WhenStarted
    // having found everything.
    if (scoopsIcecreamFoodItem)
        scoopsIcecreamFoodItem->Owner().SetActive(false);
    if (spritesIcecreamFoodItem)
        spritesIcecreamFoodItem->Owner().SetActive(false);
}

MW_REGISTER(MWEIcecreamHandler, Core::MWInteractive) {
    MW_FIELDS(MWEIcecreamHandler, scoopDelay, coneFoodItem, scoopsIcecreamFoodItem, spritesIcecreamFoodItem);
}

} // namespace Mirrowen::Extensions
