/*
 * Keeps the goat's coat picture in step with the wool taken from and given back to its spawner.
 * The spawner's two events move index down or up by one, and ShowStage puts the matching picture
 * on the goat; a press on the goat plays a random bleat. WhenStarted finds the spawner and the
 * draggable, and either may be absent.
 */
#include "locations/farm/yard/goat.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr int BleatChoices = 3;
} // namespace

void MWCFarmHouseGoat::WhenStarted() {
    spawner = GetInChildren<Core::MWClickSpawner>(true);
    sheepDraggable = Get<MWDraggableObject>();
    if (sheepDraggable)
        sheepDraggable->OnPointerDown.Add<&MWCFarmHouseGoat::SheepDraggable_OnPointerDown>(this);
    if (spawner) {
        spawner->OnDraggableSpawned.Add<&MWCFarmHouseGoat::Spawner_OnDraggableSpawned>(this);
        spawner->OnDraggableAdded.Add<&MWCFarmHouseGoat::Spawner_OnDraggableAdded>(this);
    }
}

void MWCFarmHouseGoat::SheepDraggable_OnPointerDown() {
    // An empty list gives 0 choices, which skips both the draw and the access to the list.
    const int choices = std::min(BleatChoices, static_cast<int>(sheepSounds.size()));
    if (choices > 0)
        PlayOnce(*this, sheepSounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, choices))]);
}

void MWCFarmHouseGoat::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    // Without a parent the tuft no longer follows the goat when it is dragged about.
    draggable->GetTransform().SetParent(nullptr, true);
    draggable->BeginDrop();
    index = std::max(0, index - 1);
    ShowStage();
}

void MWCFarmHouseGoat::Spawner_OnDraggableAdded() {
    // The returned tuft is credited to the spawner's stock, so it can be given out again.
    if (spawner)
        ++spawner->itemsLeft;
    // With four stages, index 1 becomes 2 and index 3 stays 3. With no stages the result is -1,
    // which ShowStage turns away.
    index = std::min(static_cast<int>(stages.size()) - 1, index + 1);
    ShowStage();
}

void MWCFarmHouseGoat::ShowStage() {
    if (index < 0 || index >= static_cast<int>(stages.size()) || !sheepDraggable)
        return;
    if (Ref<MWSprites> sprites = sheepDraggable->Sprites())
        if (Ref<Engine::SpriteRenderer> look = sprites->Owner().GetInChildren<Engine::SpriteRenderer>(true))
            look->SetSprite(stages[static_cast<std::size_t>(index)]);
}

MW_COMPONENT(MWCFarmHouseGoat, MWBehaviour, stages, index, sheepSounds);

} // namespace Mirrowen::Locations
