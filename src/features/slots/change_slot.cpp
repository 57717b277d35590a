#include "features/slots/change_slot.hpp"
#include "engine/log/log.hpp"

#include "core/runtime/game_services.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/slots/continue_game.hpp"
#include "features/slots/family_player.hpp"
#include "saving/sharing/mw_sharing.hpp"

namespace Mirrowen::Features {

void ReloadSceneChangeSlot::KeepRooms(SaveSlot& leaving) {
    Core::ISharingService* sharing = Core::GameServices::sharing;
    if (!sharing)
        return;
    // The rooms as they stand now, and with them the room and the characters' places in the slot itself.
    sharing->Save();
    if (auto* family = dynamic_cast<Core::MWSharing*>(sharing))
        leaving.SetLocalFile(FamilyPlayers::RoomsFile, family->ReadPlayerSaves().Serialize());
    FamilyPlayers::KeepGifts(leaving);
}

void ReloadSceneChangeSlot::BringRooms(const SaveSlot& entering) {
    if (Core::ISharingService* sharing = Core::GameServices::sharing)
        sharing->BringPlayer(FamilyPlayers::Of(entering), entering.TryGetLocalFile(FamilyPlayers::RoomsFile));
}

Engine::Task<> ReloadSceneChangeSlot::ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) {
    Engine::LogInfo("Changing slot.");
    const std::shared_ptr<SaveSlot> current = _saveSlotVar ? _saveSlotVar->Value() : nullptr;
    const bool another = !current || current->SlotId != slot->SlotId;
    // What the player leaves is kept first, whole; when that fails the change fails and nothing else happens.
    if (another && current) {
        KeepRooms(*current);
        FamilyPlayers::Describe(*slot);
        FamilyPlayers::BeginChange(current->SlotId, slot->SlotId, false);
    }
    ContinueGameBehaviour::SetPlaying(*slot);
    if (another) {
        BringRooms(*slot);
        if (current)
            FamilyPlayers::BeginChange(current->SlotId, slot->SlotId, true);
        FamilyPlayers::BringGifts(*slot);
        FamilyPlayers::EndChange();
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
