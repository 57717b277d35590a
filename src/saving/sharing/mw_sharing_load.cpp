// The load: the saved state back into the running scene, characters of the other games offered, references bound.
#include <algorithm>
#include <chrono>
#include <exception>
#include <map>

#include "core/json/json.hpp"
#include "core/machines/machine_variable_numbers.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/r_share_item.hpp"
#include "core/objects/shared_character.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sharing/share_information.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/settings/build_info.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/authored_controllers.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "saving/sharing/sharing_detail.hpp"
#include "serialization/assets/asset_providers.hpp"
#include "serialization/assets/runtime_atlas.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Core {

using FileInterface::IFileInterface;
using FileInterface::StorageError;
using namespace TaggedSerialization;
using namespace SharingDetail;

// A thing of a room's authored hierarchy, taken out before the saved one replaces it: where it stood, for when no room
// holds it any more.
struct AuthoredThing {
    // Not owned by this record: while held, the object hangs below the inactive holder, until
    // BringHome either gives it a room again or destroys it.
    Engine::SceneObject* object;
    Ref<MWRoom> room;
    // Names joined with "/" from the outermost parent inward, and empty when the thing hung
    // directly under the room's save hierarchy.
    std::string under; // the path below the room's save hierarchy of the thing's parent
    // Local to that parent, so the values fit again only once the thing hangs under the same
    // place.
    Engine::Vec3 position, scale;
    Engine::Quat rotation;
};

namespace {

// A file of this game whose content cannot be read.
class DamagedSaveFile : public std::runtime_error {
public:
    // The reason goes to what(), while the path travels along so that Load can set aside this one
    // file and leave the rest.
    DamagedSaveFile(std::string path, const std::string& why) : std::runtime_error(why), path(std::move(path)) {}
    std::string path;
};

// The asset store, on which every saved tree depends, cannot be read.
class DamagedStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Installs an atlas builder for the rooms' sprites and completes and removes it on every way out.
class AtlasScope {
public:
    // The global builder pointer refers to the member of this very object, which is why the scope
    // can be neither copied nor assigned.
    AtlasScope() : builder_(1024, 1024) { SpriteProvider::Builder() = &builder_; }
    ~AtlasScope() {
        // Cleared before Complete, so that even when packing fails nothing keeps a pointer to a
        // builder about to be destroyed.
        SpriteProvider::Builder() = nullptr;
        try {
            // An exception leaving a destructor would end the program, and this one may already
            // run while a failed load unwinds. A packing failure is therefore only logged.
            builder_.Complete();
        } catch (const std::exception& e) {
            Engine::LogError("The sprites of the rooms could not be packed: {}", e.what());
        }
    }
    AtlasScope(const AtlasScope&) = delete;
    AtlasScope& operator=(const AtlasScope&) = delete;

private:
    AtlassBuilder builder_;
};

// Callers pass lists in which one item may appear twice, or whose items may be gone by now, so
// null items and those reporting ImDone are passed over.
void ProperDestroy(const Ref<MWShareItem>& item) {
    if (item && !item->ImDone())
        item->ProperDestroy();
}

// Takes the topmost share items out of a room's authored hierarchy before it goes, into a switched-off holder so
// that nothing of theirs runs while they wait.
void HoldAuthoredThings(Engine::SceneObject& hierarchy, const Ref<MWRoom>& room, std::vector<AuthoredThing>& held,
                        Engine::SceneObject*& holder) {
    // One holder serves all rooms of a load: the first room that needs it creates it, and the
    // caller, who owns the pointer, destroys it at the end.
    if (!holder) {
        holder = Engine::SceneObject::Create("Homecoming", hierarchy.GetScene());
        holder->SetActive(false);
    }
    for (const Ref<MWShareItem>& item : hierarchy.GetAllInChildren<MWShareItem>(true)) {
        Engine::Transform& t = item->Owner().GetTransform();
        std::string under;
        bool topmost = true;
        // Climbs from the parent to just below the hierarchy, putting each name in front. For a
        // thing in Box inside Shelf, the path is first "Box", then "Shelf/Box". A thing nested in
        // one that was already moved climbs into the holder instead, but meets its share item on
        // the way and so is not taken as topmost.
        for (Engine::Transform* p = t.Parent(); p && p != &hierarchy.GetTransform(); p = p->Parent()) {
            if (p->Owner().Get<MWShareItem>())
                topmost = false;
            under = p->Owner().Name() + (under.empty() ? "" : "/" + under);
        }
        // Nested share items travel inside their topmost one; a record of their own would tear
        // them out of it.
        if (!topmost)
            continue;
        // Noted before the move to the holder, while the thing still has the parent that the path
        // and the local values refer to.
        held.push_back({&item->Owner(), room, under, t.LocalPosition(), t.LocalScale(), t.LocalRotation()});
        t.SetParent(&holder->GetTransform(), false);
    }
}

std::string ActiveSceneName() {
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    return scene ? scene->Name() : std::string();
}

} // namespace

// Runs one load under the lock and turns each kind of failure into one of two ends: Loaded is
// raised and play goes on, or the scene is reloaded and Loaded is not raised by this pass. Damage
// to one file costs that file, damage to the asset store costs all saves, and other failures cost
// nothing on disk.
void MWSharing::Load() {
    if (!MWSharingHooks::sharingEnabled || !setUp_) {
        MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
        return;
    }
    ++loadsBegun_;
    MWSaveManager* settings = MWSaveManager::Instance.Get();
    // Stays false if TakeLock itself throws, so that the end of the method does not release a lock
    // it did not get.
    bool took = false, reload = false;
    try {
        took = TakeLock();
        if (LoadUnderLock(settings) == LoadEnd::Reloading)
            reload = true;
        else
            MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    } catch (const DamagedSaveFile& e) {
        Engine::LogError("The save file {} is damaged: {}", e.path, e.what());
        // Only that file goes; the room starts as authored.
        if (SetAside(e.path)) {
            // With the flag down, the next load reads every room again and not just those that ask
            // for ForceLoad. homecoming_ tells that load to keep the authored things, since some
            // may have travelled into the room whose file is now gone.
            loadedFirstTime_ = false;
            homecoming_ = true;
            reload = true;
        } else {
            // No reload here: the damaged file still stands in its place, and a reloaded scene
            // would run into it again, over and over.
            loadedFirstTime_ = false;
            MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
        }
    } catch (const DamagedStore& e) {
        Engine::LogError("The asset store is damaged, every save is reset: {}", e.what());
        try {
            // Done while the lock is still held. If it throws, the handler below ends the load
            // without a reload, since the damaged store would be met again.
            DeleteAllSavesOfGames();
            reload = true;
        } catch (const std::exception& again) {
            Engine::LogError("The saves could not be reset: {}", again.what());
            loadedFirstTime_ = false;
            MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
        }
    } catch (const std::exception& e) {
        // Not the content's fault (a full disk, a lost service): nothing is deleted and nothing saved over the good
        // files until a later load succeeds.
        Engine::LogError("The saves could not be loaded and are kept; the next resume tries again: {}", e.what());
        loadedFirstTime_ = false;
        MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    }
    // Reached from every path above, failed ones included. Listeners to Loaded that are called
    // from inside LoadUnderLock's try block still see isLoading as true.
    MWSharingHooks::isLoading = false;
    // The lock is given back before the reload is asked for, so the load that follows in the new
    // scene does not find it held by this one.
    if (took)
        ReleaseLock();
    if (reload) {
        loadedFirstTime_ = false;
        // The hook is optional. Without it no reload happens, and the lowered flag makes the next
        // call of Load a full one.
        if (GameServices::reloadScene)
            GameServices::reloadScene(ActiveSceneName());
    }
}

// The order matters throughout: asset store, settings, the decision to reload or reset, container
// and statics, rooms, handed-back prefabs, characters, and references last, when everything they
// can point to exists. Reloading is returned before any room has been touched.
MWSharing::LoadEnd MWSharing::LoadUnderLock(MWSaveManager* settings) {
    auto stage = Clock::now();
    try {
        // Comes first because saved trees are read against this database. Only damaged content
        // becomes DamagedStore, which wipes the saves; a storage failure passes through as it is
        // and leads to Load's handler that keeps them.
        database_->LoadChanges();
    } catch (const DamagedDataError& e) {
        throw DamagedStore(e.what());
    }
    if (!loadedFirstTime_)
        try {
            // Only a diagnosis for the log, so a storage that fails here does not stop the load.
            ReportLostStore();
        } catch (const StorageError& e) {
            Engine::LogWarning("The saved rooms could not be looked for: {}", e.what());
        }
    if (settings)
        settings->Load();
    // Characters leave the menu before rooms are replaced, and also before a possible reload.
    // Their visibility is reset at the end of the load.
    if (Engine::Scene* active = Engine::World::Current().ActiveScene())
        for (const Ref<MWShareItem>& item : MWShareItem::FindAllCharacters(*active))
            if (item)
                if (ISharedCharacter* character = ISharedCharacter::Of(item->Owner()))
                    character->PullOutFromMenu();
    Engine::LogInfo("Load : MWSaveManager.Instance.Load : {}", MillisecondsSince(stage));

    // Taken and cleared in one go, so that the load after the reload does not see the same
    // replacement and reload once more.
    const bool storeReplaced = storeReplaced_;
    storeReplaced_ = false;
    if (loadedFirstTime_ && settings) {
        MWSaveManager::UpdateInformations& v = settings->versioning;
        // An empty lastAppId means that no app is recorded yet, which does not count as another
        // app having saved.
        const bool otherAppSaved = !v.lastAppId.empty() && v.lastAppId != Engine::App::Identifier();
        if (otherAppSaved || v.lastReset != settings->commonData.lastReset || storeReplaced) {
            // The new lastReset is adopted and written out before the reload. If it were not, the
            // next comparison would differ again and each load would end in another reload.
            v.lastReset = settings->commonData.lastReset;
            settings->Save();
            MWSaveManager::WaitForWrites(); // within the lock, as the load's own files
            loadedFirstTime_ = false;
            return LoadEnd::Reloading;
        }
    } else if (loadedFirstTime_ && storeReplaced) {
        // Without settings there is no reset mark or app to compare, so a replaced store is the
        // one remaining reason to reload.
        loadedFirstTime_ = false;
        return LoadEnd::Reloading;
    }

    // Set only once it is certain that this pass will not end in Reloading, so listeners to
    // Loading are not told of a load that is given up at once.
    MWSharingHooks::isLoading = true;
    MWSharingHooks::Raise(Engine::SaveMoment::Loading);

    // Asked only on a first load. The branch either notes the build and goes on to the normal load
    // below, or resets all saves and returns early with the rooms as authored.
    if (!loadedFirstTime_ && settings && settings->versioning.IsUpdateInstall()) {
        if (ShareFolderRecordsThisBuild()) {
            // Another location of this build ran already and reset then: once per build is enough.
            settings->versioning.AddCurrentGameVersion();
            settings->Save();
            MWSaveManager::WaitForWrites(); // within the lock, as the load's own files
        } else {
            Engine::LogInfo("Last version :{}", settings->versioning.LatestGameBuild());
            if (Ref<BuildInfo> build = BuildInfo::Instance())
                Engine::LogInfo("Current version :{}", build->BuildDate());
            DeleteAllSavesOfGames();
            // Recorded only after the deletion has succeeded: if that throws, the build stays
            // unrecorded and the reset is not taken for done.
            settings->versioning.AddCurrentGameVersion();
            settings->Save();
            MWSaveManager::WaitForWrites(); // within the lock, as the load's own files
            // The authored rooms stay, so only the container is loaded. Statics, rooms and
            // characters are skipped, their saves having just been deleted.
            LoadContainer();
            SpriteProvider::ClearCache();
            loadedFirstTime_ = true;
            return LoadEnd::Applied;
        }
    }

    const auto loadStart = Clock::now();
    if (!loadedFirstTime_) {
        // A first load rebuilds the local container data from nothing: emptied, filled from the
        // container, sprite cache dropped, then statics read. Later loads reuse all of this and
        // start at the rooms.
        database_->ResetLocalContainerDatas();
        stage = Clock::now();
        LoadContainer();
        Engine::LogInfo("Load : LoadContainer : {}", MillisecondsSince(stage));
        SpriteProvider::ClearCache();
        stage = Clock::now();
        LoadStatics();
        Engine::LogInfo("Load : LoadStatics : {}", MillisecondsSince(stage));
    }
    stage = Clock::now();
    {
        // The inner block ends the scope right after the rooms, so the sprites are packed before
        // the next step begins and the packing counts in the logged time.
        AtlasScope atlas;
        LoadGameState();
    }
    Engine::LogInfo("Load : gameState : {}", MillisecondsSince(stage));
    // Raised only when all rooms were read. If a later step throws, Load lowers it again.
    loadedFirstTime_ = true;

    stage = Clock::now();
    std::vector<Ref<MWShareItem>> scene;
    if (Engine::Scene* active = Engine::World::Current().ActiveScene())
        scene = MWShareItem::FindAllShareItems(*active);
    // The same list runs through these steps and is gathered after the rooms, so it holds what
    // they restored. Handed-back things are added first and replace their doubles, then things
    // claimed by other games go, and only then are characters brought for what is still absent.
    LoadPrefabsFromRestore(scene);
    CheckIfSharableBelongsToScene(scene);
    LoadSharableObjects(scene);
    Engine::LogInfo("Load : Loading : {}", MillisecondsSince(stage));

    stage = Clock::now();
    // Built after the last object has come in; a table made earlier would lack the characters just
    // brought, and references to them would stay unbound.
    const auto table = MWIdentifier::GetIdentifierDictionary();
    RGameObject::AssignAllGameObjects(table);
    AssignMachineVariables(table);
    RComponent::AssignAllComponents(table);
    RShareItem::AssignAll(scene);
    Engine::LogInfo("Load : Assign GameObjects : {}", MillisecondsSince(stage));

    // The list can still name items that were destroyed on the way, hence the test of each entry.
    for (const Ref<MWShareItem>& item : scene)
        if (item)
            if (ISharedCharacter* character = ISharedCharacter::Of(item->Owner()))
                character->ResetVisibility();
    stage = Clock::now();
    if (GameServices::releaseUnusedMemory)
        GameServices::releaseUnusedMemory();
    database_->CleanCacheData();
    Engine::LogInfo("Load :  Garbage Collect : {}", MillisecondsSince(stage));
    Engine::LogInfo("Load:{}", std::chrono::duration<double>(Clock::now() - loadStart).count());
    return LoadEnd::Applied;
}

// A yes spares all saves from the reset, a no lets it go ahead. Without build information there is
// nothing to compare, so the answer is no.
bool MWSharing::ShareFolderRecordsThisBuild() {
    Ref<BuildInfo> build = BuildInfo::Instance();
    if (!build)
        return false;
    const std::int64_t current = BinaryDate::Ticks(build->BuildDate());
    const std::shared_ptr<IFileInterface> files = Files();
    for (const std::string& folder : GetOtherGamesPath(true)) {
        const std::string path = folder + "/" + MWSaveManager::FILENAME;
        try {
            if (!files->FileExists(path))
                continue;
            const std::vector<std::string> lines = FileInterface::ReadAllLines(*files, path);
            for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
                if (lines[i] != "versioning")
                    continue;
                const JsonValue record = Json::Deserialize(lines[i + 1]);
                const JsonValue* dates = record.IsMap() ? record.Find("recievedGameUpdates") : nullptr;
                if (!dates || !dates->IsList())
                    continue;
                // A date at or after this build's counts. With the build at tick 100, records of
                // 90 and 120 give a yes because of 120, while 90 alone gives a no.
                for (const JsonValue& date : dates->AsList())
                    if (date.IsInteger() && BinaryDate::Ticks(date.AsInteger()) >= current)
                        return true;
            }
        } catch (const StorageError&) {
            // Not knowing is no answer: a reset on a failed read could wipe what another location of this build made.
            throw;
        } catch (const std::exception& e) {
            // Unreadable content, unlike a failed storage, only rules out this one folder; the
            // others are still asked.
            Engine::LogWarning("The settings {} could not be read: {}", path, e.what());
        }
    }
    return false;
}

void MWSharing::ReportLostStore() {
    // The store is made by the first load of the family and only ever emptied after: one that had to be made while
    // rooms are saved was deleted behind the family's back, and what the rooms show from it is gone.
    if (!database_->CreatedAtLock())
        return;
    const std::shared_ptr<IFileInterface> files = Files();
    const std::string share = ShareFolderDirectory();
    // Only logged. The load goes on, and the rooms are read against the newly made store.
    if (!files->GetFiles(share, std::string(RoomExtension), FileInterface::SearchOption::AllDirectories).empty())
        Engine::LogError("The asset store {}/assetsData.assets was missing while rooms are saved: it was lost", share);
}

void MWSharing::LoadContainer() {
    // Two different absences: no provider was attached at all, or the provider has no container to
    // give. Neither stops the load.
    if (!resourceContainer) {
        Engine::LogWarning("ResourceContainerProvider is not attached to scene!");
        return;
    }
    const ResourcesContainer* container = resourceContainer();
    if (!container) {
        Engine::LogError("Asset is null!");
        return;
    }
    database_->LoadContainerDatas(*container);
    if (GameServices::releaseUnusedMemory)
        GameServices::releaseUnusedMemory();
}

void MWSharing::LoadStatics() {
    const std::shared_ptr<IFileInterface> files = Files();
    const std::string path = myGameDirectory_ + "/" + StaticsName;
    // No file is a normal state, for instance before anything was saved, and leaves the statics as
    // they are.
    if (!files->FileExists(path))
        return;
    auto stream = files->OpenFileReadOnly(path);
    // The reader is shared by all steps of the load and holds only a raw pointer, so it must let
    // go of the stream on every way out, before the local stream is destroyed.
    reader_->SetStream(stream.get());
    try {
        Custom::StaticSaverBase::LoadData(Serialization().Serializer(), *reader_);
    } catch (...) {
        reader_->SetStream(nullptr);
        throw;
    }
    reader_->FinishRead();
    reader_->SetStream(nullptr);
    stream->Close();
}

// Reads one file's tree and promises the caller a first root that is not null. Storage failures
// pass unchanged, and everything else becomes DamagedSaveFile with the path, so callers can tell a
// bad file from a bad disk.
std::vector<Engine::SceneObject*> MWSharing::ReadTree(FileInterface::Stream& stream, const std::string& path,
                                                      Engine::Transform* parent) {
    SharingSerializationHelper& helper = Serialization();
    // 16 shifted left by 20 is 16,777,216 bytes, that is 16 MiB.
    constexpr std::int64_t wholeUpTo = 16 << 20; // a room of tens of thousands of things
    reader_->SetStreamWhole(&stream, wholeUpTo);
    std::vector<Engine::SceneObject*> roots;
    try {
        roots = helper.DeserializationTree().LoadObjects(
            database_.get(), *helper.Serializer().TryGetProvider<ObjectRefProvider>(), *reader_, parent);
    } catch (const StorageError&) {
        reader_->SetStream(nullptr);
        throw;
    } catch (const std::exception& e) {
        // Whatever else a tree's bytes make the reader fail with is the bytes' fault.
        reader_->SetStream(nullptr);
        throw DamagedSaveFile(path, e.what());
    }
    reader_->SetStream(nullptr);
    if (roots.empty() || !roots[0]) {
        // The other roots may exist even if the first is null; they are destroyed here because the
        // caller gets an exception and no list to clean up.
        for (Engine::SceneObject* root : roots)
            if (root)
                Engine::DestroyImmediate(*root);
        throw DamagedSaveFile(path, "The file holds no object");
    }
    return roots;
}

// Moves the damaged content out of the load's way without deleting it. It reports failure as false
// and does not throw, since it is called from handlers; Load reloads the scene only on true.
bool MWSharing::SetAside(const std::string& path) {
    try {
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string aside = path + DamagedExtension;
        // Whatever an earlier incident left under that name, file or folder, makes way, so only
        // the latest damaged copy is kept.
        if (files->FileExists(aside))
            files->DeleteFile(aside);
        else if (files->DirectoryExists(aside))
            files->DeleteDirectory(aside);
        files->ReplaceFile(path, aside);
        Engine::LogWarning("The damaged file {} is kept as {}", path, aside);
        return true;
    } catch (const std::exception& e) {
        Engine::LogError("The damaged file {} could not be put aside: {}", path, e.what());
        return false;
    }
}

void MWSharing::LoadGameState() {
    const std::shared_ptr<IFileInterface> files = Files();
    // A copy, so the loop does not depend on the static list staying unchanged while hierarchies
    // are destroyed and created.
    const std::vector<Ref<MWRoom>> rooms = MWRoom::rooms;
    std::vector<AuthoredThing> held;
    // Its destructor settles the held things on every way out, exceptions included. Being declared
    // after held, it is destroyed first and can still use that list.
    struct Homecoming {
        MWSharing& sharing;
        std::vector<AuthoredThing>& held;
        Engine::SceneObject* holder = nullptr;
        ~Homecoming() {
            try {
                // A load that ends early brings nothing home: the rooms are not all read.
                sharing.BringHome(held, std::uncaught_exceptions() == 0);
            } catch (const std::exception& e) {
                Engine::LogError("The things of a damaged room could not go home: {}", e.what());
            }
            // Only after BringHome: things still hanging below the holder would be destroyed with
            // it before they could go back.
            if (holder)
                Engine::DestroyImmediate(*holder);
        }
    } homecoming{*this, held};
    if (!loadedFirstTime_)
        restoredRooms_ = false;
    for (const Ref<MWRoom>& room : rooms) {
        // The first load reads every room; later ones read only rooms that ask for it and leave
        // the others as they stand in the running scene.
        if (!room || (loadedFirstTime_ && !room->ForceLoad()))
            continue;
        const std::string& name = room->RoomTag.RoomName;
        // The name becomes part of a path, so one that does not pass as a single path part is not
        // used for file access at all.
        if (!ShareInformation::IsSafePathPart(name))
            continue;
        const std::string path =
            (room->SharedRoom() ? ShareFolderDirectory() : myGameDirectory_) + "/" + name + RoomExtension;
        // A folder in the file's place (which the service's test of existence does not tell from a file) is damage:
        // it is set aside, and the room, not yet touched, stays as it was made.
        const auto folderInPlace = [&] {
            Engine::LogError("A folder stands where the room's file {} should be", path);
            SetAside(path);
        };
        // Without a file the room simply keeps its authored hierarchy.
        if (!files->FileExists(path)) {
            if (files->DirectoryExists(path))
                folderInPlace();
            continue;
        }
        // Read whole first: a storage that fails while the file is read leaves the room as it stands.
        std::unique_ptr<FileInterface::Stream> stream;
        try {
            stream = std::make_unique<FileInterface::MemoryStream>(FileInterface::ReadAllBytes(*files, path));
        } catch (const StorageError&) {
            // The read can fail because a folder passed the test of existence. If there is no
            // folder, it is a true storage failure and ends the load with this room untouched.
            if (!files->DirectoryExists(path))
                throw;
            folderInPlace();
            continue;
        }
        if (Engine::SceneObject* old = room->SaveHierarchy.Get()) {
            // The controllers must be noted while the authored hierarchy still exists; Restore
            // below puts them to use on the saved tree that replaces it.
            authoredControllers_.Note(*old);
            if (homecoming_)
                HoldAuthoredThings(*old, room, held, homecoming.holder);
            // Freed at once, so that the saved tree is read into the memory the old one leaves.
            Engine::World::Current().DestroyAndFree(*old);
        }
        // Emptied before the read, so that a damaged file, which makes ReadTree throw, does not
        // leave the room pointing at the destroyed hierarchy.
        room->SaveHierarchy = nullptr;
        const std::vector<Engine::SceneObject*> roots = ReadTree(*stream, path, &room->Owner().GetTransform());
        // A room has one save hierarchy, the first root. Further roots would otherwise stay in the
        // scene with no room knowing of them.
        for (std::size_t i = 1; i < roots.size(); ++i)
            if (roots[i])
                Engine::DestroyImmediate(*roots[i]);
        room->SaveHierarchy = Ref<Engine::SceneObject>(roots[0]);
        authoredControllers_.Restore(*roots[0]);
        // Whatever position was saved, the hierarchy sits at its room's own origin.
        roots[0]->GetTransform().SetLocalPosition({0, 0, 0});
        stream->Close();
        // Told only now that the new hierarchy is in place and its controllers are restored.
        room->NotifyLoaded();
        restoredRooms_ = true;
    }
}

// Decides for each held thing whether it returns to its room or is destroyed. An incomplete load
// destroys them all but leaves homecoming_ set, so that a later complete load can still bring
// things home.
void MWSharing::BringHome(std::vector<AuthoredThing>& held, bool complete) {
    const bool homecoming = homecoming_ && complete;
    if (complete)
        homecoming_ = false;
    std::vector<Engine::SceneObject*> away;
    if (homecoming) {
        // What the last save held and no room holds now had travelled into the damaged room: it goes back to where
        // its home room was made to hold it.
        const ListOfSharedItems saved = ReadListOrEmpty(myGameSharableList_, false);
        ListOfSharedItems present;
        if (Engine::Scene* active = Engine::World::Current().ActiveScene())
            for (const Ref<MWShareItem>& item : MWShareItem::FindAllShareItems(*active)) {
                // The holder is part of the scene too, so held things must be left out; counted as
                // present, none of them would ever go home.
                const bool isHeld = std::any_of(held.begin(), held.end(), [&](const AuthoredThing& h) {
                    return item->Owner().GetTransform().IsChildOf(&h.object->GetTransform()) ||
                           &item->Owner() == h.object;
                });
                if (item && !item->ImDone() && !isHeld)
                    present.Add(item->shareInformations);
            }
        for (AuthoredThing& thing : held) {
            const Ref<MWShareItem> item = thing.object->Get<MWShareItem>();
            Engine::SceneObject* hierarchy = thing.room ? thing.room->SaveHierarchy.Get() : nullptr;
            // Say the last save lists A and B, and A stands in some room while B is in none. The
            // held A is destroyed as a double, the held B goes home, and a held C that the save
            // does not list is destroyed, as it was no longer part of this game's saved state.
            if (!item || !hierarchy || !saved.ContainsPrefab(item->shareInformations) ||
                present.ContainsPrefab(item->shareInformations)) {
                away.push_back(thing.object);
                continue;
            }
            Engine::Transform* parent = &hierarchy->GetTransform();
            // The saved hierarchy may lack the authored parent; the thing then goes directly under
            // the room's hierarchy.
            if (!thing.under.empty())
                if (Engine::Transform* found = parent->Find(thing.under))
                    parent = found;
            Engine::Transform& t = thing.object->GetTransform();
            t.SetParent(parent, false);
            // The local values are set after the new parent, to which they refer.
            t.SetLocalPosition(thing.position);
            t.SetLocalRotation(thing.rotation);
            t.SetLocalScale(thing.scale);
            // Counts from now on, so a second held thing with the same share information is not
            // brought home as well.
            present.Add(item->shareInformations);
            Engine::LogWarning("{} was in a damaged room and goes back to {}", thing.object->Name(),
                               thing.room->RoomTag.RoomName);
        }
    } else {
        for (AuthoredThing& thing : held)
            away.push_back(thing.object);
    }
    // Emptied before the objects go, so no record is left pointing at a destroyed one.
    held.clear();
    for (Engine::SceneObject* object : away)
        Engine::DestroyImmediate(*object);
}

// Brings in the things handed back to this game, one file at a time. A damaged or incomplete file
// is set aside and the next one tried, while a storage failure ends the whole load.
void MWSharing::LoadPrefabsFromRestore(std::vector<Ref<MWShareItem>>& scene) {
    const std::shared_ptr<IFileInterface> files = Files();
    const std::string name = GameName();
    for (const std::string& path : GetPrefabsToRestore()) {
        std::vector<Engine::SceneObject*> roots;
        {
            auto stream = files->OpenFileReadOnly(path);
            try {
                roots = ReadTree(*stream, path, nullptr);
            } catch (const DamagedSaveFile& e) {
                Engine::LogError("The restore file {} is damaged: {}", path, e.what());
                SetAside(path);
                continue;
            }
            stream->Close();
        }
        Engine::SceneObject& root = *roots[0];
        // The two extra components are demanded of characters only; any other object passes
        // without them.
        if (ISharedCharacter::Of(root) && (!root.Get<MWShareItem>() || !root.Get<MWDraggableObject>())) {
            // A character that cannot be shared or picked up is not what was handed back.
            Engine::LogError("The restore file {} holds an incomplete character", path);
            for (Engine::SceneObject* r : roots)
                if (r)
                    Engine::DestroyImmediate(*r);
            SetAside(path);
            continue;
        }
        // Noted only after the tree was read and accepted; a file set aside above does not enter
        // this list.
        restoredFilesRead_.push_back(path);
        authoredControllers_.Restore(root);
        root.GetTransform().SetLocalScale({1, 1, 1});
        const std::vector<Ref<MWShareItem>> restored = root.GetAllInChildren<MWShareItem>(true);
        std::vector<Ref<MWShareItem>> duplicates;
        // Taken anew for each file, so things from files read earlier are compared too. What this
        // file brings is appended only after its doubles are gone.
        const std::size_t count = scene.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Ref<MWShareItem>& item = scene[i];
            if (!item || std::find(restored.begin(), restored.end(), item) != restored.end())
                continue;
            // The copy handed back wins: an item of the scene with the same share information is
            // marked to go.
            for (const Ref<MWShareItem>& back : restored)
                if (back->shareInformations == item->shareInformations)
                    duplicates.push_back(item);
        }
        for (const Ref<MWShareItem>& duplicate : duplicates)
            ProperDestroy(duplicate);
        // The things belong to this game from now on, nested ones included, whatever game their
        // saved information names.
        for (const Ref<MWShareItem>& back : restored)
            back->shareInformations.currentGame = name;
        if (ISharedCharacter* character = ISharedCharacter::Of(root))
            character->ForceAddToMenu(true, false, false);
        else if (Ref<MWDraggableObject> draggable = root.Get<MWDraggableObject>())
            draggable->ResetToInitialPosition(true);
        // A tree may hold no share item at all; it stays in the scene, but there is nothing to
        // list or to announce.
        if (!restored.empty()) {
            scene.insert(scene.end(), restored.begin(), restored.end());
            MWSharingHooks::onLoadedFromRestore.Raise(restored.front());
        }
    }
}

// Removes what another game now has. An item goes only if our own list lacks it and another's
// names it: one in both lists stays, one only in another's goes, and one in neither stays, such as
// a newly authored thing.
void MWSharing::CheckIfSharableBelongsToScene(const std::vector<Ref<MWShareItem>>& scene) {
    const ListOfSharedItems own = ReadListOrEmpty(myGameSharableList_, true);
    ListOfSharedItems others;
    for (const std::string& folder : GetOtherGamesPath(false)) {
        const ListOfSharedItems list = ReadListOrEmpty(folder + "/" + SharedListName, false);
        if (!list.IsEmpty())
            others.Add(list);
    }
    // A character in another game's shared-characters file is that game's too, so one damaged list cannot make
    // a character appear in two games.
    const std::string name = GameName();
    // Records that name this game as current are left out, or our own characters would count as
    // claimed by others.
    for (const auto& [indexPath, records] : GetSharablesMetaData(false))
        for (const SharedCharacterRecord& record : records)
            if (record.infos.currentGame != name)
                others.Add(record.infos);
    if (others.IsEmpty())
        return;
    std::vector<Ref<MWShareItem>> claimed;
    for (const Ref<MWShareItem>& item : scene)
        if (item && !own.ContainsPrefab(item->shareInformations) && others.ContainsPrefab(item->shareInformations))
            claimed.push_back(item);
    for (const Ref<MWShareItem>& item : claimed)
        ProperDestroy(item);
}

void MWSharing::ReportDamagedCharacters(const std::string& dataPath,
                                        const std::vector<SharedCharacterRecord>& records) {
    try {
        LookAtCharacters(dataPath, records);
    } catch (const StorageError& e) {
        // Only a look: a storage that fails now fails the load's own steps, which say so.
        Engine::LogWarning("The characters file {} could not be looked at: {}", dataPath, e.what());
    }
}

// Checks the records of one data file without building any object, and stops at the first damage
// it logs. Nothing is changed or skipped because of it.
void MWSharing::LookAtCharacters(const std::string& dataPath, const std::vector<SharedCharacterRecord>& records) {
    const std::shared_ptr<IFileInterface> files = Files();
    std::unique_ptr<FileInterface::Stream> stream;
    std::int64_t length = 0;
    for (const SharedCharacterRecord& record : records) {
        if (record.targetFile != dataPath)
            continue;
        // Opened at the first record that names the file, so a missing file is an error only when
        // some record expects it.
        if (!stream) {
            if (!files->FileExists(dataPath)) {
                Engine::LogError("The characters file {} is missing while its index names {}", dataPath,
                                 record.infos.ToString());
                return;
            }
            stream = files->OpenFileReadOnly(dataPath);
            length = stream->Length();
        }
        // A record is a tree's size, then the tree: a size of nothing or past the end is a zeroed or cut file.
        std::uint8_t size[4] = {};
        std::size_t got = 0;
        // With a length of 100, position 96 is the last that leaves room for the four size bytes.
        // Subtracting from the length avoids an overflow that adding to a huge damaged position
        // could cause.
        if (record.position >= 0 && record.position <= length - 4) {
            stream->SetPosition(record.position);
            // A stream may give fewer bytes than asked for, so reading goes on until four are
            // there or nothing more comes.
            while (got < sizeof size)
                if (const std::size_t n = stream->Read(std::span(size).subspan(got)); n > 0)
                    got += n;
                else
                    break;
        }
        // The size is little-endian: bytes 16, 1, 0, 0 give 16 + 256 = 272. An incomplete size
        // counts as 0 and so as damage.
        const std::int64_t tree =
            got == sizeof size ? static_cast<std::int32_t>(size[0] | size[1] << 8 | size[2] << 16 | size[3] << 24) : 0;
        // With a length of 100 and a record at 20, at most 76 bytes can follow the size. If the
        // position itself was bad, the size is 0 and the first test already decides.
        if (tree <= 0 || tree > length - record.position - 4) {
            Engine::LogError("The characters file {} is damaged: the record of {} holds no whole tree", dataPath,
                             record.infos.ToString());
            return;
        }
    }
}

// Brings in each recorded character that the scene does not hold yet, adds its share items to the
// caller's list and returns the new roots. A damaged record costs only itself; a storage failure
// ends the load.
std::vector<Engine::SceneObject*> MWSharing::LoadSharableObjects(std::vector<Ref<MWShareItem>>& scene) {
    const std::shared_ptr<IFileInterface> files = Files();
    const std::string name = GameName();
    const std::string ownData = sharedContentPath_ + "/" + name + SharedCharactersFile::DataExtension;
    std::vector<SharedCharacterRecord> records;
    for (const auto& [indexPath, fileRecords] : GetSharablesMetaData(true))
        records.insert(records.end(), fileRecords.begin(), fileRecords.end());

    ReportDamagedCharacters(ownData, records);
    ListOfSharedItems present(scene);
    // Where brought characters wait: looked for before the first one is read, so that a load that brings none
    // spares the search of the scene.
    Engine::Transform* home = nullptr;
    bool homeFound = false;
    // Several records can share a file, so each file is opened once and its stream kept until the
    // method ends, with the position set anew for every record.
    std::map<std::string, std::unique_ptr<FileInterface::Stream>> opened;
    std::vector<Engine::SceneObject*> loaded;
    SharingSerializationHelper& helper = Serialization();
    for (const SharedCharacterRecord& record : records) {
        const bool ours = record.infos.currentGame == name;
        // A character already here is never brought twice. One of ours that no room holds (it waited in the
        // bottom menu when the game saved) comes back from our own file.
        if (present.ContainsPrefab(record.infos))
            continue;
        if (!homeFound) {
            homeFound = true;
            if (Ref<MWGameManager> manager = MWGameManager::Instance())
                home = &manager->Owner().GetTransform();
        }
        auto found = opened.find(record.targetFile);
        if (found == opened.end()) {
            if (!files->FileExists(record.targetFile)) {
                Engine::LogError("Invalid target file, this should never happen. Aborting");
                continue;
            }
            found = opened.emplace(record.targetFile, files->OpenFileReadOnly(record.targetFile)).first;
        }
        FileInterface::Stream& stream = *found->second;
        std::vector<Engine::SceneObject*> roots;
        try {
            // A position exactly at the end passes this test, and it is then the size read that
            // has to find no tree there.
            if (record.position > stream.Length())
                throw DamagedDataError("The record lies past the end of its file");
            stream.SetPosition(record.position);
            reader_->SetStream(&stream);
            EndObject end;
            std::int32_t length = 0;
            if (!reader_->BeginReadSize(end, length))
                throw DamagedDataError("The record has no tree");
            roots = helper.DeserializationTree().LoadObjects(
                database_.get(), *helper.Serializer().TryGetProvider<ObjectRefProvider>(), *reader_, nullptr);
            reader_->FinishRead();
            reader_->SetStream(nullptr);
        } catch (const StorageError&) {
            // Not handled like damage: if the storage fails, the characters are not to blame, and
            // skipping them would make the load look complete.
            reader_->SetStream(nullptr);
            throw;
        } catch (const std::exception& e) {
            // Another game's file is that game's to mend: this record is skipped and the file left as it is.
            reader_->SetStream(nullptr);
            Engine::LogError("The character {} in {} is damaged and skipped: {}", record.infos.ToString(),
                             record.targetFile, e.what());
            continue;
        }
        Engine::SceneObject* root = roots.empty() ? nullptr : roots[0];
        ISharedCharacter* character = root ? ISharedCharacter::Of(*root) : nullptr;
        Ref<MWShareItem> share = root ? root->Get<MWShareItem>() : Ref<MWShareItem>();
        Ref<MWDraggableObject> draggable = root ? root->Get<MWDraggableObject>() : Ref<MWDraggableObject>();
        // A record whose tree is not the character it names (a damaged offset) is damage too.
        if (!character || !share || !draggable || !(share->shareInformations == record.infos)) {
            Engine::LogError("The character {} in {} is incomplete and skipped", record.infos.ToString(),
                             record.targetFile);
            // The tree was already built in the scene, so it has to be removed again with all its
            // roots.
            for (Engine::SceneObject* r : roots)
                if (r)
                    Engine::DestroyImmediate(*r);
            continue;
        }
        for (std::size_t i = 1; i < roots.size(); ++i)
            if (roots[i])
                Engine::DestroyImmediate(*roots[i]);
        authoredControllers_.Restore(*root);
        // The placement parent saved with the character is dropped before it gets its new parent
        // here.
        draggable->SetCurrentPlacementParent(nullptr);
        // Without a game manager home is null, and the character then has no parent.
        root->GetTransform().SetParent(home, false);
        // Set in world space after the parent, so that the manager's own transform does not shift
        // it: ten units below the origin, turned to the default rotation.
        root->GetTransform().SetPosition({0, -10, 0});
        root->GetTransform().SetRotation(Engine::Quat());
        // Only a character with an enabled controller has its positions updated and may enter the
        // menu.
        if (character->ControllerEnabled()) {
            character->ForceUpdatePositions();
            if (character->AddToMenu())
                character->ForceAddToMenu(false, true, false);
        }
        loaded.push_back(root);
        // A record in our own data file may still name another game as current. Since the
        // character came from our file, it is marked as ours.
        if (record.targetFile == ownData && !ours)
            share->shareInformations.currentGame = name;
        // Nested share items count as well. Adding them to present at once keeps a later record
        // with the same information from bringing a second copy.
        for (const Ref<MWShareItem>& item : root->GetAllInChildren<MWShareItem>(false)) {
            scene.push_back(item);
            present.Add(item->shareInformations);
        }
    }
    return loaded;
}

} // namespace Mirrowen::Core
