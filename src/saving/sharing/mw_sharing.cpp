// The service itself, its folders and lock, and the save.
#include "saving/sharing/mw_sharing.hpp"
#include "saving/sharing/sharing_detail.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/shared_character.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sharing/share_information.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/hold.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/assets.hpp"
#include "engine/time/main_thread.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/shipped_assets.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/storage_error.hpp"

namespace Mirrowen::Core {

using FileInterface::AppFileInterface;
using FileInterface::FileInterfaceSandbox;
using FileInterface::IFileInterface;
using FileInterface::StorageError;
using namespace TaggedSerialization;
using namespace SharingDetail;

namespace {

// The storage below a save's sandbox.
std::shared_ptr<IFileInterface> Unwrapped(std::shared_ptr<IFileInterface> files) {
    if (const auto* sandbox = dynamic_cast<const FileInterfaceSandbox*>(files.get()))
        return sandbox->Wrapped();
    return files;
}

std::weak_ptr<IFileInterface>& LastRealStorage() {
    static std::weak_ptr<IFileInterface> last;
    return last;
}

// Takes the lock file of the save lock, retrying every 15 ms while another app holds it; any other failure is thrown.
std::unique_ptr<FileInterface::ILockFile> TakeLockFile(IFileInterface& files, const std::string& path) {
    std::unique_ptr<FileInterface::ILockFile> lock = files.CreateLockFile(path);
    // Another app of the family holds it for the length of its save; one that holds it far longer is told of once.
    const auto since = std::chrono::steady_clock::now();
    bool told = false;
    for (;;) {
        try {
            lock->Lock();
            if (told)
                Engine::LogInfo(
                    "The save lock was let go after {} ms",
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
                        .count());
            return lock;
        } catch (const FileInterface::LockHeldError&) {
            if (!told && std::chrono::steady_clock::now() - since > std::chrono::seconds(3)) {
                told = true;
                Engine::LogWarning("The save lock {} has been held by another for 3 seconds; still waiting for it",
                                   path);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
}

void LetGo(std::unique_ptr<FileInterface::ILockFile>& lock) {
    if (!lock)
        return;
    try {
        lock->Dispose();
    } catch (const std::exception& e) {
        Engine::LogWarning("The save lock closed with an error: {}", e.what());
    }
    lock.reset();
}

// The asset store as a save while playing sees it: its lookups as they stand, without the lock. A picture made in play
// that the store does not hold yet is taken, its pixels copied, to be stored beside the frames, and this save writes
// it as none: it is made again once the store has counted the picture's entries and given it its ids, so that no
// save names an entry the store does not count. A picture whose storing found the store damaged is written as none.
class PicturesForLater final : public IAssetDatabase {
public:
    PicturesForLater(RuntimeAssetDatabase& store, const std::unordered_set<Engine::ObjectId>& refused)
        : store_(store), refused_(refused) {}

    std::int32_t GetUniqueIdForAsset(Engine::ObjectId instanceId) const override {
        return store_.GetUniqueIdForAsset(instanceId);
    }
    Engine::Object* GetLocalAsset(std::int32_t runtimeId) const override { return store_.GetLocalAsset(runtimeId); }
    void SetInstanceId(std::int32_t runtimeId, Engine::ObjectId instanceId) override {
        store_.SetInstanceId(runtimeId, instanceId);
    }
    Engine::Object* GetCachedObject(std::int32_t runtimeId) override { return store_.GetCachedObject(runtimeId); }
    std::int32_t StoreMadeSprite(Engine::Object& picture) override {
        if (const std::int32_t known = store_.GetUniqueIdForAsset(picture.Id()))
            return known;
        const bool taken = std::any_of(taken_.begin(), taken_.end(), [&](const RuntimeAssetDatabase::MadePicture& p) {
            return p.sprite == picture.Id();
        });
        RuntimeAssetDatabase::MadePicture made;
        if (!taken && !refused_.contains(picture.Id()) && store_.TakeMadeSprite(picture, made))
            taken_.push_back(std::move(made));
        return 0;
    }

    std::vector<RuntimeAssetDatabase::MadePicture>& Taken() { return taken_; }

private:
    RuntimeAssetDatabase& store_;
    const std::unordered_set<Engine::ObjectId>& refused_;
    std::vector<RuntimeAssetDatabase::MadePicture> taken_;
};

struct Installer {
    Installer() {
        GameServices::sharing = &MWSharing::Instance();
        MWSharing::Instance().resourceContainer = &ShippedAssets;
    }
};
const Installer installer;

} // namespace

MWSharing& MWSharing::Instance() {
    static MWSharing* instance = [] {
        auto* sharing = new MWSharing();
        sharing->resourceContainer = &ShippedAssets;
        // A swap of storage (the service came or went) makes the next load a first one: the scene that is
        // reloaded then reads the new storage, and nothing of the old scene is saved over it meanwhile.
        AppFileInterface::AddFileInterfaceChanged([sharing](const std::shared_ptr<IFileInterface>& files) {
            const std::shared_ptr<IFileInterface> real = Unwrapped(files);
            if (!real)
                return;
            const std::shared_ptr<IFileInterface> last = LastRealStorage().lock();
            if (last && last != real)
                sharing->loadedFirstTime_ = false;
            LastRealStorage() = real;
            // The settings are read before the set-up, so they learn the share folder here.
            MWSaveManager::SetShareFolderDirectory(real->RootPath() + "/" + SharingVersionPrefix + SharingVersion);
        });
        return sharing;
    }();
    return *instance;
}

SharingSerializationHelper& MWSharing::Serialization() {
    static SharingSerializationHelper helper;
    helper.InitializeSerializer();
    return helper;
}

std::shared_ptr<IFileInterface> MWSharing::Files() const {
    std::shared_ptr<IFileInterface> files = AppFileInterface::FileInterface();
    if (!files)
        throw StorageError("No storage interface is installed");
    return files;
}

std::string MWSharing::GameName() const {
    return SaveFolderNameBehaviour::SaveFolderName();
}

std::string MWSharing::ShareFolderDirectory() {
    const std::shared_ptr<IFileInterface> files = AppFileInterface::FileInterface();
    if (!files)
        return shareFolder_;
    if (shareFolderOf_.lock() == files)
        return shareFolder_;
    const std::string path = files->RootPath() + "/" + SharingVersionPrefix + SharingVersion;
    FileInterface::EnsureFolder(*files, path);
    shareFolder_ = path;
    shareFolderOf_ = files;
    MWSaveManager::SetShareFolderDirectory(path);
    return path;
}

void MWSharing::SetupSharing() {
    // A commit of the last scene's save holds the lock that the set-up lets go.
    WaitForCommit();
    reader_ = std::make_unique<SerializerInput>(8192);
    writer_ = std::make_unique<SerializerOutput>(409600);
    loadedFirstTime_ = false;
    setUp_ = false;
    restoredFilesRead_.clear();
    refusedPictures_.clear();
    Serialization();
    try {
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string share = ShareFolderDirectory();
        const std::string name = GameName();
        if (!ShareInformation::IsSafePathPart(name)) {
            Engine::LogError("The save folder name \"{}\" cannot be a folder; sharing stays off", name);
            return;
        }
        myGameDirectory_ = share + "/" + name;
        FileInterface::EnsureFolder(*files, myGameDirectory_);
        myGameSharableList_ = myGameDirectory_ + "/" + SharedListName;
        othersGameSharableList_ = myGameDirectory_ + "/" + ImportedListName;
        sharedContentPath_ = share + "/" + SharedObjectsFolder;
        if (database_ && database_->IsLocked())
            database_->UnlockDatabaseFile();
        const std::string store = share + "/assetsData.assets", lock = share + "/" + LockName;
        FileInterface::ClearWayForFile(*files, store);
        FileInterface::ClearWayForFile(*files, lock);
        database_ = std::make_unique<RuntimeAssetDatabase>(
            store, lock, [] { return Unwrapped(AppFileInterface::FileInterface()).get(); });
        database_->StoreReplaced.Add(&MWSharing::NoteStoreReplaced);
        database_->localFallback = &ShippedPictureOfHash;
        FileInterface::EnsureFolder(*files, sharedContentPath_);
        restorePath_ = myGameDirectory_ + "/" + RestoreFolder;
        FileInterface::EnsureFolder(*files, restorePath_);
        setUp_ = true;
    } catch (const std::exception& e) {
        Engine::LogError("Sharing could not be set up: {}", e.what());
    }
}

void MWSharing::NoteStoreReplaced() {
    Instance().storeReplaced_ = true;
}

bool MWSharing::TakeLock() {
    // The commit of the last save holds the lock until it ends; whoever takes it next waits for that.
    WaitForCommit();
    if (!database_)
        throw StorageError("Sharing is not set up");
    if (database_->IsLocked())
        return false;
    while (!database_->TryLockDatabaseFile())
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    try {
        RecoverUnderLock(*Unwrapped(Files()));
    } catch (...) {
        database_->UnlockDatabaseFile();
        throw;
    }
    return true;
}

void MWSharing::UnderAnyLock(const std::function<void()>& work) {
    if (database_) {
        UnderLock(work);
        return;
    }
    const std::shared_ptr<IFileInterface> files = Unwrapped(Files());
    std::unique_ptr<FileInterface::ILockFile> lock = TakeLockFile(*files, ShareFolderDirectory() + "/" + LockName);
    try {
        FileInterfaceSandbox::Recover(*files);
        work();
    } catch (...) {
        lock->Dispose();
        throw;
    }
    lock->Dispose();
}

void MWSharing::ReleaseLock() {
    // The lock goes whatever the close of the data file reports.
    try {
        if (database_ && database_->IsLocked())
            database_->UnlockDatabaseFile();
    } catch (const std::exception& e) {
        Engine::LogWarning("The asset store closed with an error: {}", e.what());
    }
}

// Save.

struct MWSharing::Commit {
    // The pictures a save while playing met for the first time, stored before that save is made again; none for a
    // save's own commit.
    struct Pictures {
        std::vector<RuntimeAssetDatabase::MadePicture> made;
        std::vector<TaggedSerialization::AssetMetadata> entries;
        bool damaged = false; // the store could not be read: the save is made without them
    };
    std::unique_ptr<Pictures> pictures;
    bool took = false;
    bool waited = false; // made within the call (the pause's, the quit's), which the game waited for
    Clock::time_point start;
    std::exception_ptr failure;      // written by the commit's thread before it ends
    std::atomic<bool> ended = false; // set once the files' work is over, on whichever thread
};

void MWSharing::Save() {
    Save(true);
}

void MWSharing::SaveWhilePlaying() {
    Save(false);
}

void MWSharing::WaitForCommit() {
    // The settings' and the album's writes handed over meanwhile end too.
    FileInterfaceSandbox::WaitForCommit();
    // A copy: the end lets go of the service's own.
    if (const std::shared_ptr<Commit> commit = commit_)
        EndCommit(commit, false);
    // A save asked for meanwhile is made now, and whoever waits gets it on disk too.
    if (savePending_) {
        savePending_ = false;
        try {
            Save(true);
        } catch (const std::exception& e) {
            Engine::LogError("The game could not be saved: {}", e.what());
        }
    }
}

void MWSharing::EndCommitInFrame(const std::shared_ptr<Commit>& commit) {
    EndCommit(commit, false);
    // The save that came while this one was written is made now that the files are free, in this frame.
    if (savePending_ && !commit_) {
        savePending_ = false;
        try {
            Save(false);
        } catch (const std::exception& e) {
            Engine::LogError("The game could not be saved: {}", e.what());
        }
    }
}

void MWSharing::EndCommit(const std::shared_ptr<Commit>& commit, bool passFailureOn) {
    if (!commit || commit_ != commit)
        return; // ended already
    // Only a commit still running is waited for, not the writes handed over after it.
    if (!commit->ended)
        FileInterfaceSandbox::WaitForCommit();
    commit_.reset();
    if (commit->took)
        ReleaseLock();
    if (commit->pictures && !commit->failure) {
        Commit::Pictures& pictures = *commit->pictures;
        if (pictures.damaged) {
            for (const RuntimeAssetDatabase::MadePicture& picture : pictures.made)
                refusedPictures_.insert(picture.sprite);
        } else if (database_) {
            database_->AdoptPictures(std::move(pictures.entries), pictures.made);
        }
        return; // the save that waited for them follows
    }
    if (commit->failure) {
        ++savesFailed_;
        // A save put off for its pictures is not made without them.
        if (commit->pictures)
            savePending_ = false;
        if (passFailureOn)
            std::rethrow_exception(commit->failure);
        try {
            std::rethrow_exception(commit->failure);
        } catch (const std::exception& e) {
            Engine::LogError("The game could not be saved: {}", e.what());
        } catch (...) {
            Engine::LogError("The game could not be saved");
        }
        return;
    }
    restoredFilesRead_.clear();
    Engine::LogInfo("Saved in {} milliseconds.", MillisecondsSince(commit->start));
    if (commit->waited)
        Engine::LogInfo("The game waited for this save to be on disk before it went on.");
}

void MWSharing::Save(bool wait) {
    if (!MWSharingHooks::sharingEnabled || !setUp_)
        return;
    if (!loadedFirstTime_) {
        // Before the first load (or between a reset or reload and the new scene) the scene holds no saved state;
        // writing it would replace good saves with a stale one.
        Engine::LogInfo("Not saved: the saves have not been loaded into this scene");
        return;
    }
    if (!wait && commit_ && FileInterfaceSandbox::CommitInFlight()) {
        // The last save is still being written. Waiting for it would hold up this frame, and writing beside it would
        // tear it: this one is made in the frame after that commit ends, from the scene as it stands then.
        savePending_ = true;
        return;
    }
    // A commit that has ended, and whose frame has not come yet, is ended before the next save begins.
    if (const std::shared_ptr<Commit> last = commit_; last && !wait)
        EndCommit(last, false);
    // This save supersedes one that waited for the files.
    savePending_ = false;
    ++savesBegun_;
    if (wait)
        ++waitingSavesBegun_;
    const auto start = Clock::now();
    // A save that waits holds the lock from here; a save while playing touches no storage in its frame and takes the
    // lock on the commit's thread.
    const bool took = wait && TakeLock();
    const std::shared_ptr<IFileInterface> original = Files();
    const std::shared_ptr<IFileInterface> real = Unwrapped(original);
    const std::string share = ShareFolderDirectory();
    auto sandbox = std::make_shared<FileInterfaceSandbox>(real, FileInterfaceSandbox::RecoverAtCommit{});
    SaveMerge merge;
    std::optional<PicturesForLater> later;
    try {
        // Staged in memory: the scene is written within the frame, and the files' work goes with the commit.
        AppFileInterface::SetFileInterface(sandbox);
        Engine::Scene* active = Engine::World::Current().ActiveScene();
        std::vector<Ref<MWShareItem>> scene;
        if (active)
            for (const Ref<MWShareItem>& item : MWShareItem::FindAllCharacters(*active))
                if (item)
                    if (ISharedCharacter* character = ISharedCharacter::Of(item->Owner()))
                        character->PullOutFromMenu();
        MWSharingHooks::beforeSave = true;
        MWSharingHooks::Raise(Engine::SaveMoment::Saving);
        MWSharingHooks::beforeSave = false;
        if (active)
            scene = MWShareItem::FindAllShareItems(*active);
        {
            // Whatever an animation holds untouchable is written as it normally stands.
            const Engine::HoldsSuspended normal;
            // A save that waits holds the lock and stores new pictures as it meets them; one while playing puts
            // them off.
            if (wait) {
                merge = WriteScene(scene, MWSaveManager::Instance.Get(), share, *database_);
            } else {
                later.emplace(*database_, refusedPictures_);
                merge = WriteScene(scene, MWSaveManager::Instance.Get(), share, *later);
            }
        }
    } catch (...) {
        MWSharingHooks::beforeSave = false;
        AppFileInterface::SetFileInterface(original);
        if (took)
            ReleaseLock();
        throw;
    }
    AppFileInterface::SetFileInterface(original);
    if (later && !later->Taken().empty()) {
        // What was written is dropped: the save is made again from the scene as it stands once its pictures are
        // counted in the store.
        StorePicturesFirst(std::move(later->Taken()), real, share, start);
        return;
    }
    // Pictures the scene stored in the asset store are counted there before the saves that name them are committed.
    std::function<void()> countPictures = took ? database_->TakeCountWrite() : nullptr;
    auto commit = std::make_shared<Commit>();
    commit->took = took;
    commit->waited = wait;
    commit->start = start;
    commit_ = commit;
    // Everything that touches the storage, in one order on either thread: the lock and the recovery of a journal
    // left behind, the pictures' count, the reads the merge needs and its writes, and the commit.
    auto work = [sandbox = std::move(sandbox), merge = std::move(merge), countPictures = std::move(countPictures), real,
                 lockPath = share + "/" + LockName, took] {
        std::unique_ptr<FileInterface::ILockFile> lock;
        try {
            if (!took) {
                lock = TakeLockFile(*real, lockPath);
                RecoverUnderLock(*real);
            }
            if (countPictures)
                countPictures();
            MergeSave(*sandbox, merge);
            sandbox->Finish();
        } catch (...) {
            LetGo(lock);
            throw;
        }
        LetGo(lock);
    };
    if (wait) {
        // A save that waits for its commit makes it here, on the main thread, as it always did.
        try {
            work();
        } catch (...) {
            commit->failure = std::current_exception();
        }
        commit->ended = true;
        EndCommit(commit, true);
        return;
    }
    // The scene is written; the files' work goes on beside the game, after whatever was handed over before it.
    FileInterfaceSandbox::RunInTurn([work = std::move(work), commit] {
        try {
            work();
        } catch (...) {
            commit->failure = std::current_exception();
        }
        commit->ended = true;
        Engine::PostToMainThread([commit] { Instance().EndCommitInFrame(commit); });
    });
}

void MWSharing::StorePicturesFirst(std::vector<RuntimeAssetDatabase::MadePicture> made,
                                   std::shared_ptr<IFileInterface> real, const std::string& share,
                                   Clock::time_point start) {
    auto commit = std::make_shared<Commit>();
    commit->start = start;
    commit->pictures = std::make_unique<Commit::Pictures>();
    commit->pictures->made = std::move(made);
    commit_ = commit;
    savePending_ = true;
    FileInterfaceSandbox::RunInTurn(
        [commit, real = std::move(real), lockPath = share + "/" + LockName, storePath = database_->DatabaseFile()] {
            std::unique_ptr<FileInterface::ILockFile> lock;
            Commit::Pictures& pictures = *commit->pictures;
            try {
                lock = TakeLockFile(*real, lockPath);
                RecoverUnderLock(*real);
                pictures.entries = RuntimeAssetDatabase::StorePictures(*real, storePath, pictures.made);
            } catch (const DamagedDataError& e) {
                Engine::LogError("The pictures made in play could not be stored, and are saved as none: {}", e.what());
                pictures.damaged = true;
            } catch (...) {
                commit->failure = std::current_exception();
            }
            LetGo(lock);
            commit->ended = true;
            Engine::PostToMainThread([commit] { Instance().EndCommitInFrame(commit); });
        });
}

void MWSharing::UnderLockFile(IFileInterface& files, const std::string& share, const std::function<void()>& work) {
    std::unique_ptr<FileInterface::ILockFile> lock = TakeLockFile(files, share + "/" + LockName);
    try {
        RecoverUnderLock(files);
        work();
    } catch (...) {
        LetGo(lock);
        throw;
    }
    LetGo(lock);
}

void MWSharing::RecoverUnderLock(IFileInterface& files) {
    try {
        FileInterfaceSandbox::Recover(files);
    } catch (const FileInterface::JournalStepError& e) {
        // A step of the last save's journal cannot be carried out now. Every file is whole, the old or the new,
        // so the saves are read as they stand; the next save supersedes the journal.
        Engine::LogError("{}; the saves are read as they stand", e.what());
    }
}

MWSharing::SaveMerge MWSharing::WriteScene(std::vector<Ref<MWShareItem>>& scene, MWSaveManager* settings,
                                           const std::string& share, IAssetDatabase& pictures) {
    SaveMerge merge;
    merge.game = GameName();
    merge.share = share;
    merge.sharedContent = sharedContentPath_;
    merge.importedList = othersGameSharableList_;
    merge.restored = restoredFilesRead_;
    assets_ = &pictures;
    SerializationCache cache(20480, SerializerContainers::Allocator::Temp);
    try {
        SaveSharableObjects(cache, scene, merge);
        SaveGameState(cache, scene, merge);
        SaveStatics();
    } catch (...) {
        assets_ = nullptr;
        cache.Dispose();
        throw;
    }
    assets_ = nullptr;
    cache.Dispose();
    MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    if (settings) {
        settings->versioning.lastAppId = Engine::App::Identifier();
        merge.settings = settings->TakeWrite();
    }
    return merge;
}

void MWSharing::MergeSave(IFileInterface& files, const SaveMerge& merge) {
    // The other games no longer hold what this scene holds now.
    DeleteFromSharableIn(
        files, merge.sharedContent, merge.game,
        [&](const auto& identity) { return merge.characters.ContainsPrefab(identity); }, false);
    DeleteFromListsIn(
        files, merge.share, merge.game, [&](const auto& identity) { return merge.scene.ContainsPrefab(identity); },
        false);
    // This game's list of what came from others keeps what is still here and gains what came since.
    ListOfSharedItems imported;
    try {
        ListOfSharedItems::TryLoad(files, Serialization().Serializer(), merge.importedList, imported);
    } catch (const DamagedDataError& e) {
        Engine::LogError("The list {} is damaged and read as empty: {}", merge.importedList, e.what());
        imported = {};
    }
    imported.RemoveIf([&](const MWShareItem::ShareInformation& i) { return !merge.scene.ContainsPrefab(i); });
    ListOfSharedItems added;
    for (const MWShareItem::ShareInformation& identity : merge.arrived.Items())
        if (!imported.ContainsPrefab(identity))
            added.Add(identity);
    imported.Add(added);
    ListOfSharedItems::Save(files, Serialization().Serializer(), merge.importedList, imported);
    // Only what the last load brought in: a file handed back since then has not been restored yet.
    for (const std::string& path : merge.restored) {
        try {
            if (files.FileExists(path))
                files.DeleteFile(path);
        } catch (const FileInterface::StorageError& e) {
            Engine::LogError("{}", e.what());
        }
    }
    if (merge.settings)
        merge.settings(files);
}

void MWSharing::WriteTree(IFileInterface& files, const std::string& path, SerializationCache& cache,
                          Engine::SceneObject& root) {
    SharingSerializationHelper& helper = Serialization();
    auto stream = files.CreateFile(path);
    writer_->SetStream(stream.get());
    try {
        Engine::SceneObject* roots[] = {&root};
        helper.SerializationTree().WriteObjects(
            cache, assets_, *helper.Serializer().TryGetProvider<ObjectRefProvider>(), *writer_, roots);
        writer_->Flush();
    } catch (...) {
        writer_->Clear();
        writer_->SetStream(nullptr);
        throw;
    }
    writer_->SetStream(nullptr);
    stream->Close();
}

std::vector<Ref<MWShareItem>> MWSharing::SaveSharableObjects(SerializationCache& cache,
                                                             std::vector<Ref<MWShareItem>>& scene, SaveMerge& merge) {
    const auto start = Clock::now();
    const std::string name = GameName();
    std::vector<Ref<MWShareItem>> characters;
    for (const Ref<MWShareItem>& item : scene)
        if (item && ISharedCharacter::Of(item->Owner()))
            characters.push_back(item);
    for (std::size_t i = 0; i < characters.size();) {
        MWShareItem& item = *characters[i];
        ISharedCharacter& character = *ISharedCharacter::Of(item.Owner());
        if (item.shareInformations.currentGame != name) {
            // Only shown here: it stays with its game.
            character.RemoveFromMenu();
            Engine::DestroyImmediate(item.Owner());
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (character.ForcedHidden()) {
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        for (const Ref<MWShareItem>& part : item.Owner().GetAllInChildren<MWShareItem>(true)) {
            Ref<MWDraggableObject> draggable = part->Owner().Get<MWDraggableObject>();
            if (part.Get() != &item && !part->enabledSharing && draggable) {
                // Things that may not travel are taken off before the character is written.
                if (Ref<MWSocket> socket = draggable->CurrentSocketParent())
                    socket->ForceRemove(*draggable);
                draggable->BeginDrop();
            } else {
                part->shareInformations.currentGame = name;
            }
        }
        ++i;
    }
    for (const Ref<MWShareItem>& item : scene)
        if (item && !item->ImDone())
            item->shareInformations.currentGame = name;

    merge.scene = ListOfSharedItems(scene);
    merge.characters = ListOfSharedItems(characters);

    const std::shared_ptr<IFileInterface> files = Files();
    const std::string dataPath = sharedContentPath_ + "/" + name + SharedCharactersFile::DataExtension;
    const std::string indexPath = sharedContentPath_ + "/" + name + SharedCharactersFile::IndexExtension;
    SharingSerializationHelper& helper = Serialization();
    ObjectRefProvider& refs = *helper.Serializer().TryGetProvider<ObjectRefProvider>();
    std::vector<std::uint8_t> index;
    auto data = files->CreateFile(dataPath);
    writer_->SetStream(data.get());
    try {
        for (const Ref<MWShareItem>& item : characters) {
            const std::int64_t offset = writer_->StreamPosition();
            const SizeTracker size = writer_->BeginSizeTrack();
            Engine::SceneObject* roots[] = {&item->Owner()};
            helper.SerializationTree().WriteObjects(cache, assets_, refs, *writer_, roots);
            writer_->WriteSizeTrack(size);
            SharedCharactersFile::AppendIndexRecord(index, offset, item->shareInformations);
        }
        writer_->Flush();
    } catch (...) {
        writer_->Clear();
        writer_->SetStream(nullptr);
        throw;
    }
    writer_->SetStream(nullptr);
    data->Close();
    auto meta = files->CreateFile(indexPath);
    meta->Write(index);
    meta->Close();
    Engine::LogInfo("Write shareables {} milliseconds!", MillisecondsSince(start));
    return characters;
}

void MWSharing::SaveGameState(SerializationCache& cache, std::vector<Ref<MWShareItem>>& scene, SaveMerge& merge) {
    const auto start = Clock::now();
    const std::string game = GameName();
    for (const Ref<MWShareItem>& item : scene)
        if (item && item->shareInformations.originGame != game && !ISharedCharacter::Of(item->Owner()))
            merge.arrived.Add(item->shareInformations);
    const std::shared_ptr<IFileInterface> files = Files();
    ListOfSharedItems::Save(*files, Serialization().Serializer(), myGameSharableList_, ListOfSharedItems(scene));
    const std::vector<Ref<MWRoom>> rooms = MWRoom::rooms;
    for (const Ref<MWRoom>& room : rooms) {
        if (!room || !room->SaveHierarchy)
            continue;
        const std::string& name = room->RoomTag.RoomName;
        if (!ShareInformation::IsSafePathPart(name)) {
            Engine::LogError("The room name \"{}\" cannot be a file name; the room is not saved", name);
            continue;
        }
        if (beforeRoomSave.HasHandlers())
            beforeRoomSave.Raise(room);
        const std::string path = (room->SharedRoom() ? merge.share : myGameDirectory_) + "/" + name + RoomExtension;
        WriteTree(*files, path, cache, *room->SaveHierarchy);
        if (afterRoomSave.HasHandlers())
            afterRoomSave.Raise(room, path);
    }
    Engine::LogInfo("Write rooms {} milliseconds!", MillisecondsSince(start));
}

void MWSharing::SaveStatics() {
    const auto start = Clock::now();
    const std::shared_ptr<IFileInterface> files = Files();
    auto stream = files->CreateFile(myGameDirectory_ + "/" + StaticsName);
    writer_->SetStream(stream.get());
    try {
        Custom::StaticSaverBase::SaveData(Serialization().Serializer(), *writer_);
        writer_->Flush();
    } catch (...) {
        writer_->Clear();
        writer_->SetStream(nullptr);
        throw;
    }
    writer_->SetStream(nullptr);
    stream->Close();
    Engine::LogInfo("Save static data {} milliseconds!", MillisecondsSince(start));
}

// Index files and the compaction of other games' shared-characters files.

std::vector<std::string> MWSharing::GetObjectMetas(const std::string& folder, bool includeOwn) {
    return ObjectMetasIn(*Files(), folder, GameName(), includeOwn);
}

std::vector<std::string> MWSharing::ObjectMetasIn(IFileInterface& files, const std::string& folder,
                                                  const std::string& game, bool includeOwn) {
    std::vector<std::string> paths = files.GetFiles(folder, std::string(SharedCharactersFile::IndexExtension),
                                                    FileInterface::SearchOption::TopDirectoryOnly);
    if (!includeOwn) {
        const std::string own = game + SharedCharactersFile::IndexExtension;
        std::erase_if(paths, [&](const std::string& p) { return LastComponent(p) == own; });
    }
    return paths;
}

std::vector<std::pair<std::string, std::vector<SharedCharacterRecord>>>
MWSharing::GetSharablesMetaData(bool includeOwn) {
    return SharablesIn(*Files(), sharedContentPath_, GameName(), includeOwn);
}

std::vector<std::pair<std::string, std::vector<SharedCharacterRecord>>>
MWSharing::SharablesIn(IFileInterface& files, const std::string& folder, const std::string& game, bool includeOwn) {
    std::vector<std::pair<std::string, std::vector<SharedCharacterRecord>>> result;
    for (const std::string& path : ObjectMetasIn(files, folder, game, includeOwn)) {
        const std::vector<std::uint8_t> bytes = FileInterface::ReadAllBytes(files, path);
        result.emplace_back(path, SharedCharactersFile::DecodeIndex(bytes, path));
    }
    return result;
}

void MWSharing::DeleteItemsFromSharable(const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                        bool includeOwn) {
    DeleteFromSharableIn(*Files(), sharedContentPath_, GameName(), accept, includeOwn);
}

void MWSharing::DeleteFromSharableIn(IFileInterface& files, const std::string& folder, const std::string& game,
                                     const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                     bool includeOwn) {
    for (auto& [indexPath, records] : SharablesIn(files, folder, game, includeOwn)) {
        const std::size_t before = records.size();
        std::erase_if(records, [&](const SharedCharacterRecord& r) { return accept(r.infos); });
        if (records.size() == before)
            continue;
        const std::string dataPath = SharedCharactersFile::DataFileOf(indexPath);
        const std::vector<std::uint8_t> data =
            files.FileExists(dataPath) ? FileInterface::ReadAllBytes(files, dataPath) : std::vector<std::uint8_t>{};
        std::vector<std::uint8_t> newData, newIndex;
        SharedCharactersFile::Compact(data, records, indexPath, newData, newIndex);
        auto index = files.CreateFile(indexPath);
        index->Write(newIndex);
        index->Close();
        auto objects = files.CreateFile(dataPath);
        objects->Write(newData);
        objects->Close();
    }
}

} // namespace Mirrowen::Core
