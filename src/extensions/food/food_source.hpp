// A food source without a picture of its own, such as a pot or a tray drawn with the furniture: cutlery held over it
// takes a portion picture, or a whole portion that its spawner puts out.
#pragma once

#include <vector>

#include "core/sound/mw_sound_manager.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

class MWEFoodItemNoSprite : public MWBehaviour, public MWEIFoodItem {
public:
    Ref<Engine::Sprite> foodSprite;
    Core::GeneralConsumingSound generalConsumeSound = Core::GeneralConsumingSound::Default;
    std::vector<CulteryType> canTakeFoodWith;
    std::vector<CulteryType> canTakeWith;

    bool CheckType(CulteryType type) override;
    bool CheckTypeFood(CulteryType type) override;
    bool SpawnFood() override;
    Ref<Engine::Sprite> GetItem(bool silent) override;
    Ref<Engine::Sprite> GetFoodItem() { return foodSprite; }
    Ref<Engine::SceneObject> GetPrefab() override;
    Ref<Engine::AudioClip> GetFoodSound() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEFoodItemNoSprite);
    Ref<Core::MWClickSpawner> spawner;
};

} // namespace Mirrowen::Extensions
