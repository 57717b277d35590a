// A plant in a pot or a bed, sown by a seed packet. Each watering step grows it: by scale (the stem part `growThis`
// first, then the flower slots below `flowers`), or through a row of growth pictures with a little punch at each new
// one. Once grown, every flower slot turns into a flower a finger can pick. Left dry for `dyingTime` seconds after its
// last step it withers; a withered or fully picked plant is tapped away. A grown bush can be cut by scissors and shows
// one of its cut looks. Times are seconds of game time.
#pragma once

#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWESprout : public MWBehaviour {
public:
    Ref<Engine::Transform> growThis;  // grown by scale
    Ref<Engine::Transform> flowers;   // parent of the flower slots (sprite renderers)
    Ref<Engine::Transform> state;     // renderers of the living and the withered look; withering toggles each
    Vec3 growSpeed{0.005f, 0.01f, 0}; // added to growThis's scale per step; flower slots grow by its y
    int spriteSwitchLimit = 60;       // steps per growth picture
    float dyingTime = 0;              // seconds without a step before it withers
    bool allGrown = false, isDead = false, hasBeenCut = false;
    Ref<Engine::AudioClip> grownSound;
    bool isBush = false;             // no flowers; can be cut
    Ref<Engine::Transform> cutState; // its children are the cut looks
    int growSpriteSpeed = 1;
    bool growBySprite = false;
    int currentGrowthSprite = -1;
    int currentGrowValue = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer; // the plant's own renderer, showing the growth picture
    Ref<MWClickableObject> destroyClickable;    // the tap that removes the plant

    // Setting a non-empty row switches growth by picture on.
    const std::vector<Ref<Engine::Sprite>>& GrowSprites() const { return growSprites; }
    void SetGrowSprites(std::vector<Ref<Engine::Sprite>> sprites);
    // The pickable flower template copied into each flower slot when grown.
    Ref<Engine::SceneObject> Draggable() const { return draggable; }
    void SetDraggable(Ref<Engine::SceneObject> d) { draggable = d; }

    void SetFlowerSprites(Ref<Engine::Sprite> sprite);
    void SetFlowerScaleToOne();
    void SetFlowerMaterial(Ref<Engine::Material> material);

    // One growth step; a watering can calls it every frame it waters the plant.
    void Grow();
    // Scissors call it on a grown bush.
    void Cut();
    // Withers the plant; runs dyingTime after the last step.
    void Dying();

    int GeneratedDraggables() const { return _generatedDraggables; }
    int RequiredDraggables() const { return _requiredDraggables; }
    bool IsPunching() const { return punching; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESprout);
    void GrowBySprite();
    void GrowByScale();
    void MakeDraggable(Engine::SpriteRenderer& slot);
    std::vector<Ref<Engine::SpriteRenderer>> FlowerSlots() const;
    bool HasActiveDraggableBelow() const;
    void UpdateRemovalTarget();
    void OnRemoveTapped();
    void OnFlowerPicked(Ref<MWBehaviour> sender, Vec2 position);
    void PlayGrownSound();
    Routine Punch(Ref<Engine::Transform> target, Vec2 amount, float duration, bool endsGrowthPunch);
    Routine RemoveLater();

    std::vector<Ref<Engine::Sprite>> growSprites;
    Ref<Engine::SceneObject> draggable;
    int _generatedDraggables = 0, _requiredDraggables = 0;
    bool _countedDraggables = false;
    bool punching = false;
    RoutineSlot punchRoutine;
    TimedCall dying; // the plant dying of thirst
};

} // namespace Mirrowen::Extensions
