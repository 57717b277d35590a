// Something to eat: bread, fruit, cake, an egg. It sits on a draggable and is eaten one bite at a time while a
// finger holds it at a mouth (a hover region tagged "DefaultHover\CharMouth" or "Animals\AnimalMouth"): crumbs fly,
// a bite sounds, and the next bite picture (or the next set of pieces) shows. Stoves and ovens cook it, with a brown
// tint or its next picture; cutlery takes portions through MWEIFoodItem. Times are seconds of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sensitive/i_sensitive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

// The kinds of cutlery; what a food or a bowl lets each take is a list of these.
enum class CulteryType : std::int32_t {
    SPOON = 0,
    FORK = 1,
    KNIFE = 2,
    BIGSPOON = 3,
    BIGFORK = 4,
    BIGKNIFE = 5,
    SMALLSPOON = 6,
    SMALLFORK = 7,
    SMALLKNIFE = 8,
    SLICER = 9
};

// The key of a kind's entries in the sound manager's eating sounds.
const char* EatingSoundName(Core::GeneralConsumingSound kind);

// What cutlery asks of a thing it is held over.
class MWEIFoodItem {
public:
    virtual ~MWEIFoodItem() = default;
    // Whether this cutlery may take a portion picture.
    virtual bool CheckType(CulteryType type) = 0;
    // Whether this cutlery may take a spawned food object.
    virtual bool CheckTypeFood(CulteryType type) = 0;
    virtual bool SpawnFood() = 0;
    // Takes one portion and returns its picture; none when nothing is left.
    virtual Ref<Engine::Sprite> GetItem(bool silent) = 0;
    virtual Ref<Engine::SceneObject> GetPrefab() = 0;
    virtual Ref<Engine::AudioClip> GetFoodSound() = 0;
};

class MWEFoodItem : public Core::MWInteractive, public MWEIFoodItem {
public:
    enum class CookType : std::int32_t { CookWithColor = 0, CookWithSprite = 10, Drink = 50, Passive = 100 };
    using DelegateCurrentState = Engine::Event<float>;

    static constexpr float consumeDelay = 2; // seconds a whole food takes to eat, whatever its bite count
    static constexpr Engine::Color CookedColor{0.7f, 0.5f, 0.4f, 1};

    Delegate OnConsumed;                 // a bite past the last state
    DelegateCurrentState OnStateChanged; // after each other bite: the share eaten so far, 0..1
    Delegate OnCooked;

    Ref<Engine::Sprite> foodSprite; // the portion that cutlery shows
    bool shrink = false;            // eaten by shrinking away instead of by bites
    Engine::Color eatParticleColor = Engine::Color::White();
    // The bite states, whole first: pictures of the main sprite, or pieces shown from the front of the list (the
    // pieces win where both are given).
    std::vector<Ref<Engine::Sprite>> foodSprites;
    std::vector<Ref<Engine::SceneObject>> foodGameObjects;
    // The index of the remaining state, counting down: count - 1 whole, 0 one bite left, below 0 eaten. -1 in a
    // scene means whole.
    int currentState = 0;
    bool eatOnlyIfCooked = false; // raw, it is swallowed in one bite
    std::vector<CulteryType> canTakeWith;
    CookType cookType = CookType::CookWithColor;
    bool isCooked = false;
    bool respawnFull = true; // back whole from the pool; else with one bite left
    bool isOnlyFood = false; // on a plate, the plate takes no other food
    bool destroyAfterLastState = false;
    Core::GeneralConsumingSound generalConsumeSound = Core::GeneralConsumingSound::Default;
    Ref<Engine::AudioClip> customConsumeSound;
    bool stopPlayingSound = false; // a new bite sound cuts the one before
    bool destroyForever = false;   // taking it away destroys it instead of pooling it

    // --- MWEIFoodItem.
    bool CheckType(CulteryType type) override;
    bool CheckTypeFood(CulteryType) override { return false; }
    bool SpawnFood() override { return false; }
    Ref<Engine::Sprite> GetItem(bool silent) override;
    Ref<Engine::SceneObject> GetPrefab() override { return {}; }
    Ref<Engine::AudioClip> GetFoodSound() override;

    // The pause after a bite: consumeDelay split over the states.
    float ConsumeDelay() const;
    Ref<MWDraggableObject> DraggableObject() const { return _draggableObject; }
    bool IsCooking() const { return isCooking; }
    int StateCount() const;

    void CookFood(bool withParticle);
    void ConsumeFood(bool silent);
    // Whole again, less `state` bites, and raw.
    void Reset(int state);
    void UpdateSprite();
    // The eating step over a hover region; nothing away from a mouth.
    void ChechFood(Ref<MWHovering> hover, Core::ISensitive::HoveringData& hoverData);
    void CallOnOverHoverHold(Ref<MWHovering> hover) { OnOverHoverHold(nullptr, hover); }
    void PlayCookingParticleSystem();

protected:
    void WhenCreated() override;
    void WhenSaving() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEFoodItem);
    void PlaySound();
    void HandleDestroy();
    void HandleSocketRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    bool PlateVeto(Ref<MWDraggableObject> draggable, Vec2 position);
    void FreePlate();
    void SetCollider(bool on);
    void Tint(Engine::Color c);
    // Ends an interrupted colour routine as if it had run out, so the food can be cooked again after a reset.
    void FinishInterruptedCooking();
    Engine::Routine YCook(float duration);
    Engine::Routine YBitePause();

    Ref<MWDraggableObject> _draggableObject;
    Ref<Core::MWAudioController> audioController;
    Ref<MWSocket> plate; // the plate the veto is on
    Engine::RoutineSlot cookRoutine, pauseRoutine;
    bool isCooking = false;
    bool _canBeConsumed = true;
};

} // namespace Mirrowen::Extensions
