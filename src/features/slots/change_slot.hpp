// Changing the slot being played, and reloading it after newer data came from the cloud, by loading the game scene
// anew: its savers then start again from the slot.
#pragma once

#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/slots/slot_controller.hpp"

namespace Mirrowen::Features {

class ChangeSlotLogic : public Engine::DataAsset {
public:
    virtual Engine::Task<> ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) = 0;

private:
    MW_REFLECTED(ChangeSlotLogic);
};

class ReloadSceneChangeSlot : public ChangeSlotLogic {
public:
    Ref<SaveSlotVar> _saveSlotVar;
    std::string _sceneName; // empty: the scene being played

    // Records the slot as the one to continue with; another slot deletes the room saves (the rooms start fresh
    // and take only what the slot holds), the same one saves them first; then the scene loads and the slot
    // becomes the current one.
    Engine::Task<> ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) override;

private:
    MW_REFLECTED(ReloadSceneChangeSlot);
};

} // namespace Mirrowen::Features
