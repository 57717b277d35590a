#include "features/slots/change_slot.hpp"
#include "engine/log/log.hpp"

#include "core/runtime/game_services.hpp"
#include "engine/device/files.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/slots/continue_game.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

namespace FI = FileInterface;

namespace {

// The files of a slot's folder that hold the player's rooms and revealed gifts while another plays.
constexpr const char* RoomsFile = "Rooms.saves";
constexpr const char* GiftsFile = "Gifts.saves";

std::string GiftsFolder() {
    return Engine::Folders::Persistent().generic_string() + "/" + RevealedGiftsSaver::Folder;
}

// The revealed gifts of every scene, one file each, in the form the rooms are kept in.
Core::MWSharing::PlayerSaves ReadGifts() {
    RevealedGiftsSaver::FinishCutChange();
    Core::MWSharing::PlayerSaves gifts;
    FI::SimpleFileInterface files(Engine::Folders::Persistent().generic_string());
    const std::string folder = GiftsFolder();
    if (!files.DirectoryExists(folder))
        return gifts;
    for (const std::string& path : files.GetFiles(folder, std::nullopt, FI::SearchOption::TopDirectoryOnly))
        gifts.files.emplace_back(path.substr(path.find_last_of('/') + 1), FI::ReadAllText(files, path));
    return gifts;
}

// What the slot keeps under the name, read back; none when it keeps nothing or what it keeps is damaged (logged).
std::optional<Core::MWSharing::PlayerSaves> Kept(const SaveSlot& slot, const char* name) {
    try {
        if (const std::optional<std::string> bytes = slot.TryGetLocalFile(name))
            return Core::MWSharing::PlayerSaves::Parse(*bytes);
    } catch (const std::exception& e) {
        Engine::LogError("The player's {} in slot {} cannot be read, so that part starts afresh: {}", name, slot.SlotId,
                         e.what());
    }
    return std::nullopt;
}

} // namespace

void ReloadSceneChangeSlot::PutGiftsInPlace(std::shared_ptr<FI::IFileInterface> device,
                                            const std::vector<std::pair<std::string, std::string>>& gifts) {
    const std::string root = device->RootPath();
    FI::FileInterfaceSandbox change(device, FI::FileInterfaceSandbox::StageInMemory,
                                    root + "/" + RevealedGiftsSaver::Journal);
    const std::string folder = root + "/" + RevealedGiftsSaver::Folder;
    if (change.DirectoryExists(folder))
        for (const std::string& path : change.GetFiles(folder, std::nullopt, FI::SearchOption::AllDirectories))
            change.DeleteFile(path);
    for (const auto& [name, lines] : gifts) {
        if (!IsPlainSlotWord(name)) {
            Engine::LogError("The player's revealed gifts name \"{}\", which is no scene: they are left out",
                             name.substr(0, 80));
            continue;
        }
        FI::EnsureFolder(change, folder);
        FI::WriteAllText(change, folder + "/" + name, lines);
    }
    change.Finish();
}

void ReloadSceneChangeSlot::KeepRooms(SaveSlot& leaving) {
    Core::ISharingService* sharing = Core::GameServices::sharing;
    if (!sharing)
        return;
    // The rooms as they stand now, and with them the room and the characters' places in the slot itself.
    sharing->Save();
    if (auto* family = dynamic_cast<Core::MWSharing*>(sharing))
        leaving.SetLocalFile(RoomsFile, family->ReadPlayerSaves().Serialize());
    leaving.SetLocalFile(GiftsFile, ReadGifts().Serialize());
}

void ReloadSceneChangeSlot::BringRooms(const SaveSlot& entering) {
    if (Core::ISharingService* sharing = Core::GameServices::sharing) {
        auto* family = dynamic_cast<Core::MWSharing*>(sharing);
        const std::optional<Core::MWSharing::PlayerSaves> rooms = Kept(entering, RoomsFile);
        if (family)
            family->SwapPlayerSaves(rooms ? &*rooms : nullptr);
        else
            sharing->DeleteAllSavesOfGames();
    }
    const std::optional<Core::MWSharing::PlayerSaves> gifts = Kept(entering, GiftsFile);
    PutGiftsInPlace(std::make_shared<FI::SimpleFileInterface>(Engine::Folders::Persistent().generic_string()),
                    gifts ? gifts->files : decltype(gifts->files){});
}

Engine::Task<> ReloadSceneChangeSlot::ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) {
    Engine::LogInfo("Changing slot.");
    const std::shared_ptr<SaveSlot> current = _saveSlotVar ? _saveSlotVar->Value() : nullptr;
    const bool another = !current || current->SlotId != slot->SlotId;
    // What the player leaves is kept first, whole; when that fails the change fails and nothing else happens.
    if (another && current)
        KeepRooms(*current);
    ContinueGameBehaviour::SetPlaying(*slot);
    if (another)
        BringRooms(*slot);
    else if (Core::GameServices::sharing)
        Core::GameServices::sharing->Save();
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
