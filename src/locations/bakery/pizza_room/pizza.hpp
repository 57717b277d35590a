// The pizza on its wooden plate. Toppings dropped on it, ground over it or poured on it are recorded by name and show
// their pictures; the oven looks up the main ingredient in the recipes and bakes it, with the baked pictures of that
// ingredient. Baked, it is taken apart by taps, one slice at a time, from the slice spawner that serves its main
// ingredient; the sixth slice, or a pizza taken out of play, makes it a fresh dough again. What it holds, whether it
// is baked, how many slices are gone and the colour of its slices are saved with it, and its baked look is rebuilt
// from them at start.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFoodItem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCreatePizzaHandler : public MWInteractive {
public:
    struct Recipe {
        std::vector<std::string> ingredientsRequired;    // any one of them selects the recipe
        std::vector<std::string> ingredientsNotRequired; // kept with the recipe; the choice does not read it
    };
    struct FoodSprites {
        std::string name;                             // serves a main ingredient this name contains
        std::vector<Ref<Engine::Sprite>> foodSprites; // the baked bite pictures, whole pizza first
    };
    static constexpr int SliceCount = 6;
    static constexpr const char* stoveSocketTag = "Kitchen\\Stowe";

    Engine::Event<Ref<MWCCreatePizzaHandler>> OnPizzaCooked;

    Ref<Engine::SceneObject> toppings; // the topping pictures; the first is also the raw pizza's picture
    Ref<Engine::SceneObject> spawners; // the slice spawners, each named after the main ingredient it serves
    Ref<MWSocket> socket;              // the pizza's own ingredient socket
    std::vector<Recipe> recipes;
    std::vector<FoodSprites> foodSprites;
    // Saved.
    bool cooked = false;
    std::vector<std::string> ingredients; // every name added, in order of arrival, repeats included
    int slicesEaten = 0;
    Engine::Color slicesTint = Engine::Color::White();

    // Records an ingredient; true when a topping picture showed for it.
    bool AddIngredient(std::string name);
    // Chooses the main ingredient; true when a recipe matched.
    bool SearchRecipe();
    void CookPiza(bool inOven);
    void Reset();
    void CutPizza() {} // the slices come from the spawners
    void UpdateSpawners();
    const std::string& MainIngredient() const { return _mainIngredient; }
    Ref<Extensions::MWEFoodItem> FoodItem() const { return foodItem; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWCCreatePizzaHandler);
    void HandleReceived(Ref<MWDraggableObject> draggable);
    void HandleSliceSpawned(Ref<MWDraggableObject> slice);
    void HandleSliceBack() { UpdateSpawners(); }
    void ResetAndShow();
    void RebuildCookedPizza();
    void SwitchOffSpawners(bool canSpawn);
    void ToggleFoodVisibility(bool show);
    Routine UpdateSpawnersAtEndOfFrame();

    Ref<Extensions::MWEFoodItem> foodItem;
    std::string _mainIngredient;
    std::vector<Ref<MWDraggableObject>> _slices; // the slices taken since the scene started
    RoutineSlot lateUpdate;
};

} // namespace Mirrowen::Locations
