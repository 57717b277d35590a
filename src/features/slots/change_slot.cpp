#include "features/slots/change_slot.hpp"
#include "engine/log/log.hpp"

#include <atomic>
#include <exception>
#include <stdexcept>

#include "core/runtime/game_services.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "features/slots/continue_game.hpp"
#include "features/slots/family_player.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Features {

void ReloadSceneChangeSlot::KeepRooms(SaveSlot& leaving) {
    if (auto* family = dynamic_cast<Core::MWSharing*>(Core::GameServices::sharing))
        leaving.SetLocalFile(FamilyPlayers::RoomsFile, family->ReadPlayerSaves().Serialize());
    FamilyPlayers::KeepGifts(leaving);
}

void ReloadSceneChangeSlot::BringRooms(const SaveSlot& entering) {
    if (Core::ISharingService* sharing = Core::GameServices::sharing)
        sharing->BringPlayer(FamilyPlayers::Of(entering), entering.TryGetLocalFile(FamilyPlayers::RoomsFile));
}

namespace {

// Storage work handed to the commit's thread, after every save handed over before it, and awaited across frames. It
// is counted as a thread's job, so that a runner pacing the frames itself lets it end before the next frame.
struct OffTheFrame {
    std::atomic<bool> ended = false;
    std::exception_ptr failure;
};

std::shared_ptr<OffTheFrame> Hand(std::function<void()> work) {
    auto job = std::make_shared<OffTheFrame>();
    Engine::CountThreadJobQueued();
    FileInterface::FileInterfaceSandbox::RunInTurn([job, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            job->failure = std::current_exception();
        }
        job->ended = true;
        Engine::CountThreadJobDone();
    });
    return job;
}

} // namespace

Engine::Task<> ReloadSceneChangeSlot::SaveRooms() {
    Core::ISharingService* sharing = Core::GameServices::sharing;
    auto* family = dynamic_cast<Core::MWSharing*>(sharing);
    if (!family) {
        if (sharing)
            sharing->SaveWhilePlaying();
        co_return;
    }
    const std::uint64_t failed = family->SavesFailed();
    family->SaveWhilePlaying();
    // The commit's thread has passed the save once this has run; the save ends in the frame after.
    const std::shared_ptr<OffTheFrame> passed = Hand([] {});
    while (!passed->ended || family->SaveInFlight())
        co_await NextFrame();
    if (family->SavesFailed() != failed)
        throw std::runtime_error("the rooms could not be saved");
}

Engine::Task<> ReloadSceneChangeSlot::ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) {
    Engine::LogInfo("Changing slot.");
    const std::shared_ptr<SaveSlot> current = _saveSlotVar ? _saveSlotVar->Value() : nullptr;
    const bool another = !current || current->SlotId != slot->SlotId;
    // The rooms as they stand now, and with them the room and the characters' places in the slot itself: the save is
    // made while playing and the frames go on until it is on disk. No frame of the change touches the storage.
    Engine::Task<> saving = SaveRooms();
    co_await saving;
    auto* family = dynamic_cast<Core::MWSharing*>(Core::GameServices::sharing);
    if (another) {
        if (family)
            family->BeginPlayerChange();
        bool roomsReplaced = false;
        try {
            // What the player leaves is kept first, whole; when that fails the change fails and nothing else happens.
            if (current) {
                const std::shared_ptr<OffTheFrame> keeping = Hand([current, slot] {
                    KeepRooms(*current);
                    FamilyPlayers::Describe(*slot);
                    FamilyPlayers::BeginChange(current->SlotId, slot->SlotId, false);
                });
                while (!keeping->ended)
                    co_await NextFrame();
                if (keeping->failure)
                    std::rethrow_exception(keeping->failure);
            }
            ContinueGameBehaviour::SetPlaying(*slot);
            roomsReplaced = true;
            const std::shared_ptr<OffTheFrame> bringing = Hand([current, slot] {
                // The slot to continue with is on disk before the rooms are replaced: a start after a kill that
                // found the change ended but the leaving slot still the one to continue with would keep the incoming
                // player's gifts as the leaving player's.
                Engine::Preferences::WaitForWrites();
                BringRooms(*slot);
                if (current)
                    FamilyPlayers::BeginChange(current->SlotId, slot->SlotId, true);
                FamilyPlayers::BringGifts(*slot);
                FamilyPlayers::EndChange();
            });
            while (!bringing->ended)
                co_await NextFrame();
            if (bringing->failure)
                std::rethrow_exception(bringing->failure);
        } catch (...) {
            if (family)
                family->EndPlayerChange(roomsReplaced);
            throw;
        }
        if (family)
            family->EndPlayerChange(true);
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
