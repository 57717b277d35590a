// Unlock tags: one data asset per thing that can be won (a hidden figure or object, a costume, a gift box, a
// minigame, a wheel prize). Objects of the game follow their tag and show or hide themselves. The unlock service
// remembers which tags are unlocked, for good or until a moment, in one small file per tag, kept in the app's own
// folder and in the storage the whole game uses, so that an unlock made in one app of the family unlocks the same
// tag in the others. Every ten seconds it locks again the tags whose time has run out.
//
// A tag's file: empty, unlocked for good; eight bytes, unlocked until that moment (a packed date, little-endian).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/pools/object_databases.hpp"
#include "engine/device/date_time.hpp"
#include "engine/object/event.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/asset_identity.hpp"
#include "features/services/storage_changes.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
class SimpleFileInterface;
} // namespace Mirrowen::FileInterface

namespace Mirrowen::Features {

class ObjectUniqueTag : public DataAssetWithID {
public:
    bool _isUnlocked = false;

    // After each change of the status, with the new one.
    Engine::Event<bool> OnUnlockedStatusChanged;

    // Every tag that is loaded.
    static Core::WeakObjectDatabase<ObjectUniqueTag>& Database();
    // The loaded tag of the same identity: a room brought back from a save refers to a copy of the tag, which
    // nothing unlocks. The tag itself when it is the loaded one, or when none has its identity.
    static Ref<ObjectUniqueTag> Live(Ref<ObjectUniqueTag> tag);

    bool IsUnlocked() const { return _isUnlocked; }
    // In memory only: nothing is stored. Writing the status it has does nothing.
    void SetIsUnlocked(bool value);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

class PersistentUnlockTagsBehaviour : public Engine::Behaviour {
public:
    static constexpr const char* StoreDirectoryName = "UnlockTagsBehaviour";
    static constexpr float CheckDelay = 10;

    static PersistentUnlockTagsBehaviour* Instance();
    // Makes the service, kept across scene loads, unless there is one.
    static void AutoInitialize();

    // For good without a duration, else until now plus the duration in seconds. A permanent unlock is never shortened.
    void Unlock(ObjectUniqueTag& tag, std::optional<double> durationSeconds = std::nullopt);
    // Locks the tag and deletes every stored unlock of it.
    void Lock(ObjectUniqueTag& tag);

    bool PermanentlyUnlocked(const std::string& guid) const { return _permUnlocked.contains(guid); }
    std::optional<Engine::DateTime> UnlockedUntil(const std::string& guid) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(PersistentUnlockTagsBehaviour);
    struct Found {
        bool found = false;
        std::optional<Engine::DateTime> until; // none: for good
    };

    void LoadTag(Ref<ObjectUniqueTag> tag);
    void UnloadTag(Ref<ObjectUniqueTag> tag);
    void LoadAll();
    void StorageChanged(const std::shared_ptr<FileInterface::IFileInterface>& files);
    void Sweep();
    void CopyUnlockTagfToCoreApp(FileInterface::IFileInterface& files);

    Found Lookup(FileInterface::IFileInterface* files, const std::string& guid) const;
    void Write(FileInterface::IFileInterface* files, const std::string& guid,
               std::optional<Engine::DateTime> until) const;
    void Delete(FileInterface::IFileInterface* files, const std::string& guid) const;
    // Whether the tag's file in this storage is present and empty.
    bool PermanentFile(FileInterface::IFileInterface* files, const std::string& guid) const;

    std::set<std::string> _permUnlocked;
    std::map<std::string, Engine::DateTime> _tempUnlocked;
    TimedCall _sweeps;
    std::shared_ptr<FileInterface::SimpleFileInterface> _localFileInterface;
    std::weak_ptr<FileInterface::IFileInterface> _oldFileInterface;
    StorageChanges _storageChanges;
};

} // namespace Mirrowen::Features
