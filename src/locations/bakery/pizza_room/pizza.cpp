/*
 * Keeps the pizza's state in a few saved fields and derives the rest from them. Names collect in
 * ingredients, SearchRecipe picks the main ingredient out of them, and CookPiza uses that to
 * choose the baked pictures, so SearchRecipe has to come first. UpdateSpawners then opens the
 * matching slice spawners, and their slices come back through HandleSliceSpawned until the sixth
 * resets everything. Baking leaves ingredients filled, because RebuildCookedPizza searches them
 * again.
 */
#include "locations/bakery/pizza_room/pizza.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {

bool InOven(const MWSocket& socket) {
    return socket.socketTag.name == MWCCreatePizzaHandler::stoveSocketTag;
}

void SetColliderOf(MWSocket& socket, bool on) {
    if (Ref<Engine::BoxCollider2D> box = socket.Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

void TintFirstSprite(MWDraggableObject& slice, Engine::Color tint) {
    if (Ref<Engine::SpriteRenderer> sprite = slice.Owner().GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetColor(tint);
}

} // namespace

void MWCCreatePizzaHandler::WhenStarted() {
    if (socket)
        socket->OnReceivedObject.Add<&MWCCreatePizzaHandler::HandleReceived>(this);
    // Has to be set before the rebuild below, which writes the food's pictures and bite state.
    foodItem = Get<Extensions::MWEFoodItem>();
    if (foodItem)
        foodItem->OnConsumed.Add<&MWCCreatePizzaHandler::ResetAndShow>(this);
    if (cooked)
        RebuildCookedPizza();
    else
        UpdateSpawners();
    if (Ref<MWDraggableObject> draggable = Get<MWDraggableObject>())
        draggable->OnDestroyEvent.Add<&MWCCreatePizzaHandler::ResetAndShow>(this);
}

void MWCCreatePizzaHandler::WhenLoaded() {
    if (cooked)
        RebuildCookedPizza();
    else
        UpdateSpawners();
}

void MWCCreatePizzaHandler::WhenDestroyed() {
    Reset();
}

// The name is recorded before a picture is looked for, so false can also mean that the ingredient
// was added but has no picture. An empty name is not recorded.
bool MWCCreatePizzaHandler::AddIngredient(std::string name) {
    if (name.empty())
        return false;
    // "Olive (3)", a copy of an olive, is an olive.
    if (name.find('(') != std::string::npos) {
        // Spaces go first, then everything from the bracket on: "Olive (3)" becomes "Olive(3)" and
        // then "Olive".
        std::erase(name, ' ');
        name = name.substr(0, name.find('('));
    }
    ingredients.push_back(name);
    if (!toppings)
        return false;
    for (Engine::Transform* child : toppings->GetTransform().Children())
        if (child->Owner().Name().find(name) != std::string::npos) {
            child->Owner().SetActive(true);
            return true;
        }
    return false;
}

// A baked pizza takes no more toppings, yet the dropped thing is destroyed in both cases.
void MWCCreatePizzaHandler::HandleReceived(Ref<MWDraggableObject> draggable) {
    if (cooked)
        socket->Discard(*draggable);
    else
        AddIngredient(std::string(draggable->Owner().Name()));
    draggable->DestroyMe();
}

// The first recipe with a hit wins, but within it the last required name present becomes the main
// ingredient: with Cheese and Olive required in that order and both on the pizza, it is Olive,
// whichever was added first. Without a hit the earlier main ingredient stays.
bool MWCCreatePizzaHandler::SearchRecipe() {
    for (const Recipe& recipe : recipes) {
        bool hit = false;
        for (const std::string& required : recipe.ingredientsRequired)
            if (std::ranges::find(ingredients, required) != ingredients.end()) {
                _mainIngredient = required;
                hit = true;
            }
        if (hit)
            return true;
    }
    return false;
}

// inOven keeps the slice spawners hidden. The loop does not stop at the first matching entry, so
// the last match's pictures stay and the event is raised for each match. If no entry matches, a
// raw pizza stays raw.
void MWCCreatePizzaHandler::CookPiza(bool inOven) {
    if (_mainIngredient.empty())
        return;
    for (const FoodSprites& entry : foodSprites) {
        if (entry.name.find(_mainIngredient) == std::string::npos)
            continue;
        if (foodItem)
            foodItem->foodSprites = entry.foodSprites;
        cooked = true;
        if (toppings)
            for (Engine::Transform* child : toppings->GetTransform().Children())
                child->Owner().SetActive(false);
        if (socket) {
            // The things in the socket are hidden before RemoveAll, while the list still names
            // them.
            for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
                if (d)
                    d->Owner().SetActive(false);
            socket->RemoveAll();
        }
        if (foodItem) {
            foodItem->Reset(0);
            foodItem->UpdateSprite();
        }
        OnPizzaCooked.Raise(Ref<MWCCreatePizzaHandler>(this));
    }
    if (cooked) {
        if (spawners)
            spawners->SetActive(!inOven);
        UpdateSpawners();
    }
}

// With canSpawn true the spawners' own flags are left as they are; false clears them. Both
// handlers are removed here, so UpdateSpawners can add them again without a slice being counted
// twice.
void MWCCreatePizzaHandler::SwitchOffSpawners(bool canSpawn) {
    if (!spawners)
        return;
    for (Engine::Transform* child : spawners->GetTransform().Children()) {
        Engine::SceneObject& object = child->Owner();
        if (Ref<MWClickableObject> clickable = object.Get<MWClickableObject>())
            clickable->actAsBackground = true;
        if (Ref<Engine::BoxCollider2D> box = object.Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
        if (Ref<Core::MWClickSpawner> spawner = object.Get<Core::MWClickSpawner>()) {
            spawner->OnDraggableSpawned.Remove<&MWCCreatePizzaHandler::HandleSliceSpawned>(this);
            spawner->OnDraggableAdded.Remove<&MWCCreatePizzaHandler::HandleSliceBack>(this);
            if (!canSpawn)
                spawner->canSpawn = false;
        }
    }
}

void MWCCreatePizzaHandler::UpdateSpawners() {
    SwitchOffSpawners(true);
    if (!spawners || _mainIngredient.empty())
        return;
    for (Engine::Transform* child : spawners->GetTransform().Children()) {
        Engine::SceneObject& object = child->Owner();
        // The spawner's name must be contained in the main ingredient, the reverse of the test in
        // CookPiza, where the entry's name contains it.
        if (_mainIngredient.find(object.Name()) == std::string::npos)
            continue;
        Ref<Core::MWClickSpawner> spawner = object.Get<Core::MWClickSpawner>();
        if (!spawner)
            continue;
        const bool slicesLeft = spawner->AvailItemsCount() > 0;
        if (Ref<MWClickableObject> clickable = object.Get<MWClickableObject>())
            clickable->actAsBackground = !slicesLeft;
        if (Ref<Engine::BoxCollider2D> box = object.Get<Engine::BoxCollider2D>())
            box->SetEnabled(slicesLeft);
        spawner->canSpawn = true;
        spawner->OnDraggableSpawned.Add<&MWCCreatePizzaHandler::HandleSliceSpawned>(this);
        spawner->OnDraggableAdded.Add<&MWCCreatePizzaHandler::HandleSliceBack>(this);
    }
}

void MWCCreatePizzaHandler::HandleSliceSpawned(Ref<MWDraggableObject> slice) {
    // The count goes up before the test, so the sixth slice passes, as 6 > 6 is false, and a
    // seventh is ignored.
    if (++slicesEaten > SliceCount)
        return;
    if (Ref<Core::MWPhysics> physics = slice->Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
    _slices.push_back(slice);
    // The slice takes the pizza's colour before the bite: the last bite resets the pizza, and with it the colour.
    TintFirstSprite(*slice, slicesTint);
    if (foodItem)
        foodItem->ConsumeFood(true);
    UpdateSpawners();
    if (slicesEaten == SliceCount) {
        if (foodItem) {
            foodItem->Reset(0);
            foodItem->DestroyMe();
        }
        ResetAndShow();
    }
}

// The flags let only the first object of each name be switched; the owner is looked at before its
// children.
void MWCCreatePizzaHandler::ToggleFoodVisibility(bool show) {
    bool food = false, plate = false;
    auto visit = [&](Engine::SceneObject& object) {
        if (!food && object.Name() == "food_sprite") {
            object.SetActive(show);
            food = true;
        } else if (!plate && object.Name() == "woodplate_sprite") {
            object.SetActive(show);
            plate = true;
        }
    };
    visit(Owner());
    for (const Ref<Engine::Transform>& t : Owner().GetAllInChildren<Engine::Transform>(true))
        visit(t->Owner());
}

// Leaves the food hidden; ResetAndShow brings it back. The raw picture goes into foodSprites
// before UpdateSprite runs further down, which would otherwise still draw from the baked pictures.
void MWCCreatePizzaHandler::Reset() {
    Engine::LogInfo("destroy pizzzaa {}", Owner().Name());
    if (foodItem && toppings && toppings->GetTransform().ChildCount() > 0)
        if (Ref<Engine::SpriteRenderer> raw = toppings->GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>())
            foodItem->foodSprites = {raw->GetSprite(), raw->GetSprite()};
    _mainIngredient.clear();
    if (socket)
        SetColliderOf(*socket, true);
    ingredients.clear();
    SwitchOffSpawners(false);
    slicesTint = Engine::Color::White();
    if (toppings)
        for (Engine::Transform* child : toppings->GetTransform().Children())
            child->Owner().SetActive(false);
    cooked = false;
    slicesEaten = 0;
    if (foodItem) {
        foodItem->Reset(0);
        foodItem->UpdateSprite();
    }
    ToggleFoodVisibility(false);
}

void MWCCreatePizzaHandler::ResetAndShow() {
    Reset();
    ToggleFoodVisibility(true);
}

void MWCCreatePizzaHandler::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> into) {
    if (InOven(*into) && socket)
        SetColliderOf(*socket, false);
}

// The ingredient socket, shut while the pizza lay in the oven, opens again whether the pizza was
// baked or not.
void MWCCreatePizzaHandler::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> from) {
    if (!InOven(*from))
        return;
    if (cooked) {
        if (spawners)
            spawners->SetActive(true);
        lateUpdate.Restart(this, UpdateSpawnersAtEndOfFrame());
    }
    if (socket)
        SetColliderOf(*socket, true);
}

Routine MWCCreatePizzaHandler::UpdateSpawnersAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    UpdateSpawners();
}

// The main ingredient is not a registered field, so SearchRecipe finds it again from the
// ingredients. CookPiza then repeats the baking, and listeners get OnPizzaCooked again. The parent
// socket tells whether the pizza lies in the oven, where its slices stay hidden.
void MWCCreatePizzaHandler::RebuildCookedPizza() {
    SearchRecipe();
    Ref<MWSocket> parentSocket =
        Owner().GetTransform().Parent() ? Owner().GetTransform().Parent()->Owner().Get<MWSocket>() : Ref<MWSocket>();
    CookPiza(parentSocket && InOven(*parentSocket));
    UpdateSpawners();
    if (foodItem) {
        // Must come after CookPiza, which resets the food with 0. The state counts down from 5: no
        // slices gone gives 5, two give 3, and five or six give 0.
        foodItem->currentState = std::max(0, SliceCount - 1 - slicesEaten);
        foodItem->UpdateSprite();
    }
    if (Ref<Core::MWSprites> sprites = GetInChildren<Core::MWSprites>(true))
        sprites->TintColors(slicesTint);
    for (const Ref<MWDraggableObject>& slice : _slices)
        if (slice)
            TintFirstSprite(*slice, slicesTint);
}

MW_STRUCT(MWCCreatePizzaHandler::Recipe, ingredientsRequired, ingredientsNotRequired);
MW_STRUCT(MWCCreatePizzaHandler::FoodSprites, name, foodSprites);
MW_COMPONENT(MWCCreatePizzaHandler, MWInteractive, toppings, spawners, socket, recipes, foodSprites, cooked,
             ingredients, slicesEaten, slicesTint);

} // namespace Mirrowen::Locations
