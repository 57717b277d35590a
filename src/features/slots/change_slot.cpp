#include "engine/log/log.hpp"
#include "features/slots/change_slot.hpp"

#include "core/runtime/game_services.hpp"
#include "engine/reflect/register.hpp"
#include "features/slots/continue_game.hpp"

namespace Mirrowen::Features {

Engine::Task<> ReloadSceneChangeSlot::ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) {
    Engine::LogInfo("Changing slot.");
    ContinueGameBehaviour::SetPlaying(*slot);
    const std::shared_ptr<SaveSlot> current = _saveSlotVar ? _saveSlotVar->Value() : nullptr;
    if (Core::GameServices::sharing) {
        if (!current || current->SlotId != slot->SlotId)
            Core::GameServices::sharing->DeleteAllSavesOfGames();
        else
            Core::GameServices::sharing->Save();
    }
    if (Core::GameServices::reloadScene)
        Core::GameServices::reloadScene(_sceneName);
    else
        Engine::LogWarning("No scene can be reloaded here; the slot changes without a reload");
    if (_saveSlotVar)
        _saveSlotVar->SetValue(slot);
    co_await NextFrame();
    co_await NextFrame();
}

MW_COMPONENT(ChangeSlotLogic, Engine::DataAsset);
MW_COMPONENT(ReloadSceneChangeSlot, ChangeSlotLogic, _saveSlotVar, _sceneName);

} // namespace Mirrowen::Features
