// A patch of garden bed with a socket of its own. Tapped (or dug by a shovel or a plough) it opens; a seed bag held
// over the open hole sows it and closes it again. Each watering step grows the plant, through a row of growth
// pictures or by scale, and once grown every flower slot turns into a pickable item (a flower or a vegetable) taken
// from a pool. A plant left without a watering step for `dyingTime` seconds withers with its unpicked items, and a
// tap on the withered plant clears the hole. Every field is public state that tools and machines read and write.
// Times are seconds of game time, scales local.
#pragma once

#include <functional>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/toolkit/tidies_the_floor.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWClickSpawner;
class MWDraggableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWESeedBag;

class MWESeedHole : public MWBehaviour, public IAutoDestroyFilter {
public:
    Ref<Engine::SpriteRenderer> plant;                // its object is active only while a plant lives
    std::vector<Ref<Engine::SpriteRenderer>> flowers; // flower pictures while growing, items once grown
    Ref<Engine::SpriteRenderer> plantPreview;         // shown by a pressed seed bag
    std::vector<Ref<Engine::SpriteRenderer>> flowersPreview;
    Ref<Engine::SpriteRenderer> dirt; // the ground cover of a closed hole
    Ref<MWClickableObject> clickable; // a tap on it digs a closed hole
    Ref<MWClickableObject> deadPlant; // the withered plant; a tap clears the hole
    Ref<MWEInstantiateParticleSystem> removeDeadPlantPS;
    Ref<Engine::SceneObject> plowingParticle; // copied at the hole when it is dug
    Ref<Engine::AudioClip> digHoleSound, grownSound, removeDeadPlantSound;
    bool isPlowed = false;
    bool hasPlant = false, isGrown = false, isDead = false;
    bool isReceivingSeeds = false; // shows no preview
    std::vector<Ref<Engine::Sprite>> localGrowSprites;
    bool growBySprites = false;
    int currentGrowthSprite = 0;
    int _currentGrowValue = 0;
    int spriteSwitchLimit = 60; // watering steps per growth picture
    float dyingTime = 300;
    float DefaultPlantScale = 0.1f;
    float scaleSpeed = 1; // per second
    Ref<Core::MWClickSpawner> genericFlowerSpawner, genericFoodSpawner;

    // After every planting, when set.
    static inline std::function<void()> OnSeedPlanted;

    // Sows the bag's plant; false when the hole has no flower slots.
    bool PlantSeed(MWESeedBag& bag);
    void ShowSeedHole();
    void HideSeedHole();
    // One growth step; a waterer calls it every frame it waters the hole.
    void Grow();
    void KillPlant();
    void ResetPlant();
    // Clears a withered plant, as a tap on it does.
    void RemoveDeadPlant();
    // Waters the hole for a while, a growth step a frame: a raindrop soaking in.
    void Soak(float seconds);
    bool IsSoaking() const { return soaking.IsRunning(); }
    // The tidy-up never takes an item lying under a hole.
    bool CanDestroy(MWDraggableObject&) override { return false; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESeedHole);
    void OnClicked();
    void OnDeadPlantTapped();
    void ScheduleKill();
    void EndGrowth(float delay);
    void ReturnItems();
    std::vector<Ref<MWDraggableObject>> ItemsBelow(bool food) const;
    Ref<Core::MWClickSpawner> PoolFor(const MWESeedBag& bag) const;
    void EnsurePoolItems(const MWESeedBag& bag, int count);
    Ref<MWDraggableObject> TakeItem(const MWESeedBag& bag);
    static void Dress(MWDraggableObject& item, const MWDraggableObject& example);
    Routine Soaking(float seconds);

    RoutineSlot soaking;
    TimedCall killing;  // the plant dying of thirst
    TimedCall clearing; // the dead plant going
};

} // namespace Mirrowen::Extensions
