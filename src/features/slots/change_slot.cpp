#include "features/slots/change_slot.hpp"
#include "engine/log/log.hpp"

#include "core/runtime/game_services.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/slots/continue_game.hpp"

namespace Mirrowen::Features {

Engine::Task<> ReloadSceneChangeSlot::ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) {
    Engine::LogInfo("Changing slot.");
    ContinueGameBehaviour::SetPlaying(*slot);
    const std::shared_ptr<SaveSlot> current = _saveSlotVar ? _saveSlotVar->Value() : nullptr;
    if (!current || current->SlotId != slot->SlotId) {
        if (Core::GameServices::sharing)
            Core::GameServices::sharing->DeleteAllSavesOfGames();
        RevealedGiftsSaver::ForgetAll();
    } else if (Core::GameServices::sharing) {
        Core::GameServices::sharing->Save();
    }
    std::string scene = _sceneName;
    if (scene.empty())
        if (const Engine::Scene* active = Engine::World::Current().ActiveScene())
            scene = active->Name();
    if (Core::GameServices::reloadScene && !scene.empty())
        Core::GameServices::reloadScene(scene);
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
