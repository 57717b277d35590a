/*
 * Keeps unlock tags unlocked across runs, for good or until a set moment. A tag joins the database
 * when enabled, and the service then looks for its unlock in memory, in the game's storage and in
 * the local folder, in that order. Unlock and Lock change the tag, the two in-memory collections
 * and both storages together, and a repeated sweep ends timed unlocks that have run out. Each
 * unlock is one file named by the tag's GUID: empty means for good, eight bytes give the end
 * moment.
 */
#include "features/rewards/unlock_tag.hpp"

#include <cstring>
#include <vector>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/core_app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

using FileInterface::AppFileInterface;
using FileInterface::IFileInterface;

MW_COMPONENT(ObjectUniqueTag, DataAssetWithID, _isUnlocked);
MW_COMPONENT(PersistentUnlockTagsBehaviour, Engine::Behaviour);

namespace {
Ref<PersistentUnlockTagsBehaviour> instance;

std::string FolderOf(IFileInterface& files) {
    return files.RootPath() + "/" + PersistentUnlockTagsBehaviour::StoreDirectoryName;
}

std::string TextOf(const ObjectUniqueTag& tag) {
    return tag.Name() + " (" + tag.GUID() + ")";
}

// Asked for at each use, because the storage can be replaced while the app runs. The result may be
// null, which Lookup, PermanentFile, Write and Delete accept.
IFileInterface* GameFiles() {
    return AppFileInterface::FileInterface().get();
}
} // namespace

// A local static is built on first use, so a tag may arrive here before other globals are set up.
Core::WeakObjectDatabase<ObjectUniqueTag>& ObjectUniqueTag::Database() {
    static Core::WeakObjectDatabase<ObjectUniqueTag> database;
    return database;
}

// Returns the loaded tag that has the same GUID, or the given one when none is loaded. An empty
// GUID is sent back at once, as it would otherwise match any other tag with an empty one.
Ref<ObjectUniqueTag> ObjectUniqueTag::Live(Ref<ObjectUniqueTag> tag) {
    if (!tag || tag->GUID().empty())
        return tag;
    for (const Ref<ObjectUniqueTag>& loaded : Database().GetObjects())
        if (loaded == tag || loaded->GUID() == tag->GUID())
            return loaded;
    return tag;
}

void ObjectUniqueTag::SetIsUnlocked(bool value) {
    if (value == _isUnlocked)
        return;
    // Set before the event is raised, so that listeners who read the tag see the new state.
    // Setting the same value again raises nothing.
    _isUnlocked = value;
    Engine::Guarded(this, "OnUnlockedStatusChanged", [&] { OnUnlockedStatusChanged.Raise(value); });
}

// The service is asked for first so that it can be listening when the tag is added. If no world
// exists yet, none is made, and the tag waits in the database for the LoadAll in WhenCreated.
void ObjectUniqueTag::WhenEnabled() {
    PersistentUnlockTagsBehaviour::AutoInitialize();
    Database().Add(this);
}

void ObjectUniqueTag::WhenDisabled() {
    Database().Remove(this);
}

PersistentUnlockTagsBehaviour* PersistentUnlockTagsBehaviour::Instance() {
    return instance.Get();
}

void PersistentUnlockTagsBehaviour::AutoInitialize() {
    if (instance || !Engine::World::Exists())
        return;
    auto* holder = Engine::SceneObject::Create("PersistentUnlockTagsBehaviour");
    Engine::World::Current().KeepAcrossLoads(*holder);
    holder->Add<PersistentUnlockTagsBehaviour>();
}

// Empty both for a tag unlocked for good and for one that is not unlocked, so the result alone
// does not tell these apart.
std::optional<Engine::DateTime> PersistentUnlockTagsBehaviour::UnlockedUntil(const std::string& guid) const {
    const auto it = _tempUnlocked.find(guid);
    return it == _tempUnlocked.end() ? std::nullopt : std::optional(it->second);
}

void PersistentUnlockTagsBehaviour::WhenCreated() {
    // A second service leaves before it subscribes to anything, so tags are not handled twice.
    if (instance && instance != this) {
        Engine::Destroy(*this);
        return;
    }
    instance = this;
    // Must exist before StorageChanged and LoadAll run, since both lead to code that uses the
    // local files.
    _localFileInterface =
        std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string());
    ObjectUniqueTag::Database().ObjectAdded.Add<&PersistentUnlockTagsBehaviour::LoadTag>(this);
    ObjectUniqueTag::Database().ObjectRemoved.Add<&PersistentUnlockTagsBehaviour::UnloadTag>(this);
    _storageChanges.Listen<&PersistentUnlockTagsBehaviour::StorageChanged>(*this);
    // The storage in place now is handled as a change would be: the tags are read, and the local files reach the
    // family's file service when that is the storage.
    StorageChanged(AppFileInterface::FileInterface());
    // StorageChanged returns early when there is no storage or only a sandbox, and the tags must
    // still be read from the local files then. Tags it has already unlocked are passed over
    // quickly.
    LoadAll();
    // The sweeps count from the moment the service is made, not from its first frame.
    _sweeps = Every(*this, CheckDelay, [this] { Engine::Guarded(this, "Sweep", [&] { Sweep(); }); });
}

void PersistentUnlockTagsBehaviour::WhenDestroyed() {
    _storageChanges.Stop();
    // A duplicate that destroys itself also comes through here; the comparison keeps it from
    // clearing the real service.
    if (instance == this)
        instance = nullptr;
}

void PersistentUnlockTagsBehaviour::WhenLoaded() {
    LoadAll();
}

void PersistentUnlockTagsBehaviour::LoadAll() {
    for (const Ref<ObjectUniqueTag>& tag : ObjectUniqueTag::Database().GetObjects())
        LoadTag(tag);
}

// Does nothing for a tag that is already unlocked. The end moment is not compared with the clock
// here: a tag whose time has passed is unlocked first and then handled by the next sweep.
void PersistentUnlockTagsBehaviour::LoadTag(Ref<ObjectUniqueTag> tag) {
    Engine::Guarded(this, "LoadTag", [&] {
        if (!tag->ValidGuid()) {
            Engine::LogError("Tag {} have invalid guid!", TextOf(*tag));
            return;
        }
        if (tag->IsUnlocked())
            return;
        const std::string& guid = tag->GUID();
        if (_permUnlocked.contains(guid) || _tempUnlocked.contains(guid)) {
            tag->SetIsUnlocked(true);
            return;
        }
        // The game's storage wins over the local folder, which is read only when the first lookup
        // finds nothing or fails.
        Found found = Lookup(GameFiles(), guid);
        if (!found.found)
            found = Lookup(_localFileInterface.get(), guid);
        if (!found.found)
            return;
        if (found.until)
            _tempUnlocked[guid] = *found.until;
        else
            _permUnlocked.insert(guid);
        tag->SetIsUnlocked(true);
    });
}

// Forgets the memory entries but leaves the files, so the tag gets its unlock back when it is
// loaded again. Until then the sweep does not see it.
void PersistentUnlockTagsBehaviour::UnloadTag(Ref<ObjectUniqueTag> tag) {
    if (!tag->ValidGuid())
        return;
    _permUnlocked.erase(tag->GUID());
    _tempUnlocked.erase(tag->GUID());
}

void PersistentUnlockTagsBehaviour::Unlock(ObjectUniqueTag& tag, std::optional<double> durationSeconds) {
    // Comes before the GUID check, so a tag without a valid GUID still unlocks, but nothing is
    // stored for it.
    tag.SetIsUnlocked(true);
    Engine::Guarded(this, "Unlock", [&] {
        if (!tag.ValidGuid()) {
            Engine::Log(Engine::LogLevel::Error, "Invalid guid for " + TextOf(tag) + "!", &tag);
            return;
        }
        const std::string& guid = tag.GUID();
        // An unlock for good is never cut down to a timed one.
        if (_permUnlocked.contains(guid))
            return;
        if (durationSeconds) {
            // Time counts from now and replaces what was left: with 60 seconds remaining, a new
            // unlock of 300 ends in 300 seconds, not 360.
            const Engine::DateTime until = Engine::DateTime::Now().AddSeconds(*durationSeconds);
            _tempUnlocked[guid] = until;
            Write(GameFiles(), guid, until);
            Write(_localFileInterface.get(), guid, until);
        } else {
            // A GUID is in at most one of the two collections. If it stayed here, the sweep would
            // treat the lasting unlock as one that runs out.
            _tempUnlocked.erase(guid);
            _permUnlocked.insert(guid);
            Write(GameFiles(), guid, std::nullopt);
            Write(_localFileInterface.get(), guid, std::nullopt);
        }
    });
}

void PersistentUnlockTagsBehaviour::Lock(ObjectUniqueTag& tag) {
    tag.SetIsUnlocked(false);
    Engine::Guarded(this, "Lock", [&] {
        if (!tag.ValidGuid()) {
            Engine::Log(Engine::LogLevel::Error, "Invalid guid for " + TextOf(tag) + "!", &tag);
            return;
        }
        _tempUnlocked.erase(tag.GUID());
        _permUnlocked.erase(tag.GUID());
        // Both files have to go, or the one left would unlock the tag again at the next load.
        Delete(GameFiles(), tag.GUID());
        Delete(_localFileInterface.get(), tag.GUID());
    });
}

void PersistentUnlockTagsBehaviour::Sweep() {
    const Engine::DateTime now = Engine::DateTime::Now();
    std::vector<std::string> expired;
    // Expired GUIDs are collected first because erasing from the map inside this loop would
    // invalidate its iterator. An unlock ends at its exact moment, not after it.
    for (const auto& [guid, until] : _tempUnlocked)
        if (until <= now)
            expired.push_back(guid);
    if (expired.empty())
        return;
    std::map<std::string, Ref<ObjectUniqueTag>> tags;
    for (const Ref<ObjectUniqueTag>& tag : ObjectUniqueTag::Database().GetObjects())
        if (tag->ValidGuid())
            tags[tag->GUID()] = tag;
    for (const std::string& guid : expired) {
        _tempUnlocked.erase(guid);
        // An empty file is an unlock for good, which another app of the family may have written meanwhile, or
        // which lay in the local storage behind a timed shared file: it is kept, and the tag stays unlocked.
        if (PermanentFile(GameFiles(), guid) || PermanentFile(_localFileInterface.get(), guid)) {
            _permUnlocked.insert(guid);
            continue;
        }
        // Memory and files are cleared before the tag locks, so a listener that causes a reload
        // finds no trace of the old unlock. The files go even when no loaded tag has this GUID.
        Delete(GameFiles(), guid);
        Delete(_localFileInterface.get(), guid);
        if (const auto it = tags.find(guid); it != tags.end() && it->second)
            it->second->SetIsUnlocked(false);
    }
}

// Ignores a missing storage, a sandbox and the storage handled last. That one is held weakly, so
// remembering it does not keep it alive.
void PersistentUnlockTagsBehaviour::StorageChanged(const std::shared_ptr<IFileInterface>& files) {
    if (!files || dynamic_cast<const FileInterface::FileInterfaceSandbox*>(files.get()) ||
        files == _oldFileInterface.lock())
        return;
    _oldFileInterface = files;
    LoadAll();
    CopyUnlockTagfToCoreApp(*files);
}

// Copies local unlocks into the shared storage, for the core app's file service only. A file
// already there is kept, even if the local one differs.
void PersistentUnlockTagsBehaviour::CopyUnlockTagfToCoreApp(IFileInterface& files) {
    if (!dynamic_cast<FileInterface::CoreAppFileInterface*>(&files))
        return;
    Engine::Guarded(this, "CopyUnlockTagfToCoreApp", [&] {
        IFileInterface& local = *_localFileInterface;
        const std::string localFolder = FolderOf(local);
        if (!local.DirectoryExists(localFolder))
            return;
        const std::string sharedFolder = FolderOf(files);
        if (!files.DirectoryExists(sharedFolder))
            files.CreateDirectory(sharedFolder);
        for (const std::string& path :
             local.GetFiles(localFolder, std::nullopt, FileInterface::SearchOption::TopDirectoryOnly)) {
            // Keeps what follows the last slash: "a/b/c" gives "c". Without a slash, npos + 1
            // wraps to 0 and the whole path is the name.
            const std::string name = path.substr(path.find_last_of('/') + 1);
            const std::string target = sharedFolder + "/" + name;
            if (files.FileExists(target))
                continue;
            const std::vector<std::uint8_t> bytes = FileInterface::ReadAllBytes(local, path);
            FileInterface::WriteAllBytes(files, target, bytes);
        }
    });
}

// Tells three results apart: not found, found without a moment (for good), and found with one. An
// error is logged and counts as not found, so LoadTag can go on to the other storage.
PersistentUnlockTagsBehaviour::Found PersistentUnlockTagsBehaviour::Lookup(IFileInterface* files,
                                                                           const std::string& guid) const {
    if (!files)
        return {};
    try {
        const std::string folder = FolderOf(*files);
        if (!files->DirectoryExists(folder))
            return {};
        const std::string path = folder + "/" + guid;
        if (!files->FileExists(path))
            return {};
        const std::vector<std::uint8_t> bytes = FileInterface::ReadAllBytes(*files, path);
        if (bytes.empty())
            return {true, std::nullopt};
        if (bytes.size() < 8)
            throw std::runtime_error("the unlock file " + path + " holds " + std::to_string(bytes.size()) +
                                     " bytes, too few for a moment");
        // The lowest byte is stored first, so the loop runs from the last byte down. Bytes 1, 2
        // and six zeros give 2 after i = 1, then 2 * 256 + 1 = 513. Bytes after the eighth are
        // ignored.
        std::uint64_t packed = 0;
        for (int i = 7; i >= 0; --i)
            packed = packed << 8 | bytes[static_cast<std::size_t>(i)];
        return {true, Engine::DateTime::FromBinary(static_cast<std::int64_t>(packed))};
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
        return {};
    }
}

// A missing storage, a missing file and a failed read all count as not permanent.
bool PersistentUnlockTagsBehaviour::PermanentFile(IFileInterface* files, const std::string& guid) const {
    if (!files)
        return false;
    try {
        const std::string path = FolderOf(*files) + "/" + guid;
        return files->FileExists(path) && FileInterface::ReadAllBytes(*files, path).empty();
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
        return false;
    }
}

// Without a moment it writes an empty file, the sign of an unlock for good. Errors end here, so a
// failure in one storage does not stop the caller from writing to the other.
void PersistentUnlockTagsBehaviour::Write(IFileInterface* files, const std::string& guid,
                                          std::optional<Engine::DateTime> until) const {
    if (!files)
        return;
    try {
        const std::string folder = FolderOf(*files);
        if (!files->DirectoryExists(folder))
            files->CreateDirectory(folder);
        std::vector<std::uint8_t> bytes;
        if (until) {
            const auto packed = static_cast<std::uint64_t>(until->ToBinary());
            // Writes the lowest byte first whatever the machine's byte order, matching Lookup: 513
            // becomes 1, 2 and six zeros.
            for (int i = 0; i < 8; ++i)
                bytes.push_back(static_cast<std::uint8_t>(packed >> (8 * i)));
        }
        FileInterface::WriteAllBytes(*files, folder + "/" + guid, bytes);
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
    }
}

// A file that is already gone is no error, and a failure is only logged, so the caller still
// reaches the second storage.
void PersistentUnlockTagsBehaviour::Delete(IFileInterface* files, const std::string& guid) const {
    if (!files)
        return;
    try {
        const std::string path = FolderOf(*files) + "/" + guid;
        if (files->DirectoryExists(FolderOf(*files)) && files->FileExists(path))
            files->DeleteFile(path);
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
    }
}

} // namespace Mirrowen::Features
