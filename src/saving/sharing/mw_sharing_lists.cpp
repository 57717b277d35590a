// The lists of held objects, the restore folders and the reset.
#include <chrono>

#include "core/objects/shared_character.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sharing/share_information.hpp"
#include "engine/log/log.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "saving/sharing/sharing_detail.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Core {

using FileInterface::IFileInterface;
using FileInterface::SearchOption;
using namespace TaggedSerialization;
using namespace SharingDetail;

ListOfSharedItems MWSharing::ReadListOrEmpty(const std::string& path, bool setAside) {
    ListOfSharedItems list;
    try {
        ListOfSharedItems::TryLoad(*Files(), Serialization().Serializer(), path, list);
    } catch (const DamagedDataError& e) {
        Engine::LogError("The list {} is damaged and read as empty: {}", path, e.what());
        if (setAside)
            SetAside(path);
        return {};
    }
    return list;
}

std::vector<std::string> MWSharing::GetOtherGamesPath(bool includeOwn) {
    std::vector<std::string> folders =
        Files()->GetDirectories(ShareFolderDirectory(), std::nullopt, SearchOption::TopDirectoryOnly);
    if (!includeOwn) {
        const std::string own = GameName();
        std::erase_if(folders, [&](const std::string& p) { return LastComponent(p) == own; });
    }
    return folders;
}

void MWSharing::AddObjectsToSharableList(const std::string& gameFolder, const MWShareItem::ShareInformation& identity) {
    const std::string path = gameFolder + "/" + SharedListName;
    const std::shared_ptr<IFileInterface> files = Files();
    ListOfSharedItems list;
    try {
        if (!ListOfSharedItems::TryLoad(*files, Serialization().Serializer(), path, list))
            return;
    } catch (const DamagedDataError& e) {
        Engine::LogError("The list {} is damaged and left as it is: {}", path, e.what());
        return;
    }
    list.Add(identity);
    ListOfSharedItems::Save(*files, Serialization().Serializer(), path, list);
}

void MWSharing::DeleteItemFromLists(const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                    bool includeOwn) {
    const std::shared_ptr<IFileInterface> files = Files();
    for (const std::string& folder : GetOtherGamesPath(includeOwn)) {
        const std::string path = folder + "/" + SharedListName;
        ListOfSharedItems list;
        try {
            if (!ListOfSharedItems::TryLoad(*files, Serialization().Serializer(), path, list))
                continue;
        } catch (const DamagedDataError& e) {
            // Another game's file: it is that game's to mend.
            Engine::LogError("The list {} is damaged and left as it is: {}", path, e.what());
            continue;
        }
        if (list.RemoveIf([&](const MWShareItem::ShareInformation& i) { return accept(i); }) > 0)
            ListOfSharedItems::Save(*files, Serialization().Serializer(), path, list);
    }
}

void MWSharing::UpdateOtherObjectsList(const std::vector<Ref<MWShareItem>>& scene) {
    ListOfSharedItems imported = ReadListOrEmpty(othersGameSharableList_, false);
    const ListOfSharedItems present(scene);
    imported.RemoveIf([&](const MWShareItem::ShareInformation& i) { return !present.ContainsPrefab(i); });
    const std::string name = GameName();
    ListOfSharedItems added;
    for (const Ref<MWShareItem>& item : scene) {
        if (!item || item->shareInformations.originGame == name || ISharedCharacter::Of(item->Owner()))
            continue;
        if (!imported.ContainsPrefab(item->shareInformations))
            added.Add(item->shareInformations);
    }
    imported.Add(added);
    ListOfSharedItems::Save(*Files(), Serialization().Serializer(), othersGameSharableList_, imported);
}

// Restore folders.

bool MWSharing::SaveToRestoreFolder(MWShareItem& item) {
    if (!setUp_) {
        Engine::LogError("Sharing is not set up; {} is not handed back", item.shareInformations.ToString());
        return false;
    }
    const MWShareItem::ShareInformation identity = item.shareInformations;
    const std::optional<std::string> fileName = identity.RestoreFileName();
    if (!fileName) {
        Engine::LogError("The origin \"{}\" cannot be a folder name; the object is not handed back",
                         identity.originGame);
        return false;
    }
    const bool took = TakeLock();
    try {
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string folder = ShareFolderDirectory() + "/" + identity.originGame;
        const std::string restore = folder + "/" + RestoreFolder;
        FileInterface::EnsureFolder(*files, restore);
        FileInterface::MemoryStream memory;
        SerializerOutput output(65536, &memory);
        SerializationCache cache(2048, SerializerContainers::Allocator::Temp);
        try {
            SharingSerializationHelper& helper = Serialization();
            Engine::SceneObject* roots[] = {&item.Owner()};
            helper.SerializationTree().WriteObjects(
                cache, database_.get(), *helper.Serializer().TryGetProvider<ObjectRefProvider>(), output, roots);
            output.Flush();
        } catch (...) {
            cache.Dispose();
            throw;
        }
        cache.Dispose();
        // The file first: a failure afterwards leaves the object in the restore folder and in the lists, never in
        // neither.
        FileInterface::WriteAllBytes(*files, restore + "/" + *fileName, memory.Bytes());
        DeleteItemFromLists([&](const MWShareItem::ShareInformation& i) { return i == identity; }, false);
        AddObjectsToSharableList(folder, identity);
    } catch (...) {
        if (took)
            ReleaseLock();
        throw;
    }
    if (took)
        ReleaseLock();
    return true;
}

std::vector<std::string> MWSharing::GetPrefabsToRestore() {
    const std::shared_ptr<IFileInterface> files = Files();
    if (restorePath_.empty() || !files->DirectoryExists(restorePath_))
        return {};
    return files->GetFiles(restorePath_, std::string(".prefab"), SearchOption::TopDirectoryOnly);
}

void MWSharing::DeletePrefabsInRestoreFolder() {
    const std::shared_ptr<IFileInterface> files = Files();
    // Only what the last load brought in: a file handed back since then has not been restored yet.
    for (const std::string& path : restoredFilesRead_) {
        try {
            if (files->FileExists(path))
                files->DeleteFile(path);
        } catch (const FileInterface::StorageError& e) {
            Engine::LogError("{}", e.what());
        }
    }
}

// The reset.

void MWSharing::DeleteAllSavesOfGames() {
    if (!database_)
        return;
    const bool took = TakeLock();
    try {
        loadedFirstTime_ = false;
        restoredFilesRead_.clear();
        if (MWSaveManager* settings = MWSaveManager::Instance.Get()) {
            settings->RaiseResetCounter();
            settings->Save();
        }
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string share = ShareFolderDirectory();
        bool everyDeleteWorked = true;
        for (const std::string& path : files->GetFiles(share, std::nullopt, SearchOption::AllDirectories)) {
            const std::string below = path.size() > share.size() ? path.substr(share.size()) : path;
            const bool keep = below.ends_with("Save.json") || below.ends_with(".lock") || below.ends_with(".assets") ||
                              below.ends_with(".mgi") || below.find("fkg_") != std::string::npos;
            if (keep)
                continue;
            try {
                files->DeleteFile(path);
            } catch (const FileInterface::StorageError& e) {
                Engine::LogError("Error while deleting all datas{}", e.what());
                everyDeleteWorked = false;
            }
        }
        // The store goes last: rooms that still exist must never name assets of an emptied store.
        if (everyDeleteWorked)
            database_->DeleteExistingDataAndReset();
    } catch (...) {
        if (took)
            ReleaseLock();
        throw;
    }
    if (took)
        ReleaseLock();
}

} // namespace Mirrowen::Core
