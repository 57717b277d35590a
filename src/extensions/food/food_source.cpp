/*
 * Answers cutlery from fixed settings and a spawner found among its children at start. It keeps no
 * count of portions, so unlike MWEFoodItem it never runs out of pictures.
 */
#include "extensions/food/food_source.hpp"

#include <algorithm>

#include "core/sound/sounds.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {

bool Lists(const std::vector<CulteryType>& list, CulteryType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

void MWEFoodItemNoSprite::WhenStarted() {
    // Without a spawner the picture portions still work; SpawnFood returns false and GetPrefab
    // none.
    spawner = GetInChildren<Core::MWClickSpawner>(true);
}

bool MWEFoodItemNoSprite::CheckType(CulteryType type) {
    return Lists(canTakeWith, type);
}

bool MWEFoodItemNoSprite::CheckTypeFood(CulteryType type) {
    return Lists(canTakeFoodWith, type);
}

bool MWEFoodItemNoSprite::SpawnFood() {
    return spawner && spawner->GenerateNewItem();
}

Ref<Engine::Sprite> MWEFoodItemNoSprite::GetItem(bool) {
    return foodSprite;
}

// Returns the object now standing first under the spawner's target, without making one; an empty
// target gives none.
Ref<Engine::SceneObject> MWEFoodItemNoSprite::GetPrefab() {
    if (!spawner || !spawner->spawnTarget || spawner->spawnTarget->ChildCount() == 0)
        return {};
    return Ref<Engine::SceneObject>(&spawner->spawnTarget->Child(0)->Owner());
}

// There is no custom clip here, so the Custom kind is looked up by its name like the others.
Ref<Engine::AudioClip> MWEFoodItemNoSprite::GetFoodSound() {
    const Core::SoundData* sound = Core::FoodSound(EatingSoundName(generalConsumeSound));
    return sound ? sound->audio : Ref<Engine::AudioClip>();
}

MW_COMPONENT(MWEFoodItemNoSprite, MWBehaviour, foodSprite, generalConsumeSound, canTakeFoodWith, canTakeWith);

} // namespace Mirrowen::Extensions
