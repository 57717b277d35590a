// A recipe machine: a bowl, mould or blender that ingredients are dragged into. Held over it, a solid ingredient
// jumps in along an arc and vanishes; a milk carton tilts and pours a stream. Each ingredient of a recipe is ticked
// off as it comes in and tints the machine's filling; once every ingredient of a recipe is in, its result appears
// with an effect and a sound, and the machine takes nothing more until a location resets it (ResetAll).
// Ingredients are known by their object's name: an ingredient "flour" matches "Flour bag". Times are seconds.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWHovering;
class MWDraggableObject;
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEStandMixer;

class MWECrafting : public MWBehaviour {
public:
    enum class IngredientTintType : std::int32_t {
        AutoTint = 0, // the filling takes the colour of what was brought
        Color = 1,    // the filling takes the ingredient's tint
        NoTint = 2,   // counted only: no tint, no OnIngredientReceive
    };
    struct Effect {
        Ref<Engine::SceneObject> go; // shown for `length` seconds, its particles playing
        Ref<Engine::AudioClip> audio;
        float length = 0;
        bool operator==(const Effect&) const = default;
    };
    struct Ingredient {
        std::string name; // matched case-blind inside the object's name; empty never matches
        bool liquid = false;
        IngredientTintType type = IngredientTintType::AutoTint;
        Color tint{1, 1, 1, 1};
        bool gotit = false;  // it is in
        Vec2 psOffset{0, 0}; // where the stream leaves the carton, in the carton's picture space
        bool operator==(const Ingredient&) const = default;
    };
    struct Recipe {
        std::string name;
        Ref<Engine::SceneObject> result; // shown when the recipe is made
        Effect effect;
        std::vector<Ingredient> ingredients;
        bool operator==(const Recipe&) const = default;
    };
    // The machine and the ingredient's or recipe's name.
    using DelegateCrafter = Engine::Event<Ref<MWECrafting>, std::string>;

    static constexpr float CancelTime = 0.5f; // an ingredient that leaves this soon after coming falls back
    static constexpr float ThrowSpeed = 2.5f; // of the flight per second
    static constexpr float ThrowHeight = 0.5f;

    DelegateCrafter OnIngredientReceive, OnRecipeComplete;
    Ref<Engine::AudioClip> throwingReceiveSound, pouringReceiveSound;
    bool canCraft = true;
    Ref<Engine::SceneObject> fillObject; // the filling: hidden while nothing is in
    Ref<MWEStandMixer> mixer;
    Ref<Engine::SceneObject> solidParticleSystem, liquidParticleSystem; // a solid's landing burst, the pour stream
    Effect globalEffect;         // for a recipe without an effect object or sound of its own
    std::vector<Recipe> recipes; // in priority order

    void ReceiveIngredient(const std::string& ingredient, Ref<MWDraggableObject> draggable);
    bool ProcessRecipe(int index);
    // The first ingredient, recipes and their ingredients in order, whose name the object's name holds.
    const Ingredient* IsValidIngredient(const MWDraggableObject& draggable) const;
    void ClearInventory();
    void ResetAll();
    void ResetLastRecipe() { lastRecipe = -1; }
    // None until a recipe is made, and after ResetLastRecipe.
    const Recipe* GetLastRecipe() const;
    bool IsEmptyInventory() const;
    void EventIngredientComplete(const std::string& ingredient);
    void EventRecipeComplete(const std::string& recipe);

    Ref<Core::MWHovering> Hovering() const { return hovering; }
    Ref<MWDraggableObject> CurrentDraggable() const { return currentDraggable; }
    bool HasEffect() const { return hasEffect; }
    // Whether the carton is tilting or pouring.
    bool IsSpinning(const MWDraggableObject& d) const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWECrafting);
    struct Throw {
        Engine::RoutineHandle routine;
        bool cancellable = true;
    };

    void HandleEnter(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleDrop(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleLeave(Ref<MWDraggableObject> draggable, Vec2 position);
    // Whether the machine took the object in hand: a throw or a pour of it runs.
    bool AddDraggable(MWDraggableObject& draggable, bool canCancel);
    void StopPour(MWDraggableObject& draggable);
    void StopStream();
    bool Wanted(Engine::ObjectId carton) const;
    void FollowSpout(Core::MWSprites& sprites, Vec2 offset);
    void ProcessIngredient(Ingredient& ingredient, MWDraggableObject* draggable);
    static void SetConsumers(MWDraggableObject& draggable, bool enabled);
    Engine::Routine YThrow(Ref<MWDraggableObject> draggable, Ingredient ingredient);
    Engine::Routine YPour(Ref<MWDraggableObject> draggable, Ingredient ingredient, bool on);
    Engine::Routine YEffect(Effect e);
    Engine::Routine YWaitForCup();

    Ref<Core::MWHovering> hovering;
    Ref<Core::MWAudioController> throwingAc, pouringAc;
    Ref<Engine::ParticleSystem> psSolid, psLiquid;
    Ref<MWDraggableObject> currentDraggable;
    // The cartons tilting: true while one should pour, false once it should tilt back.
    std::unordered_map<Engine::ObjectId, bool> spinners;
    std::unordered_map<Engine::ObjectId, Throw> throws;
    bool hasEffect = false;
    int lastRecipe = -1; // index into recipes
    Engine::RoutineSlot effectRoutine, cupRoutine;
};

} // namespace Mirrowen::Extensions
