// The little state that must survive between runs and between the apps of the family outside the object files,
// kept as text in two "Save.json" files: a general one in the share folder, common to every game there, and a local
// one in this game's folder.
//
// Each file is pairs of lines, a saved field's name and its record's compact JSON, joined by "\n" with none after the
// last. The local file holds "versioning", the general one "commonData"; the general file is read last, so its
// common record wins over a stray copy in the local one.
//
// Settings are written only to the storage they were read from (or a save sandbox over it): after a change of
// storage, a scene that is going away cannot carry the old store's settings into the new one. The common reset
// counter is never written lower than the file holds, so an app closing with stale settings cannot undo another
// app's reset.
#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/runtime/game_services.hpp"
#include "core/singletons/manager_singleton.hpp"
#include "core/values/scriptable_value.hpp"
#include "saving/settings/build_info.hpp"
#include "storage/file_interface.hpp"

namespace Mirrowen::Core {

class MWSaveManager : public ManagerSingleton<MWSaveManager>, public ILastRoom, public IRememberedRoom {
public:
    static constexpr const char* FILENAME = "Save.json";

    struct CommonData {
        int lastReset = 0;       // the reset counter of the whole share folder
        std::string showInFront; // an app that must start in its first room at its next resume, or empty
    };

    struct UpdateInformations {
        std::vector<std::int64_t> recievedGameUpdates; // build dates that have run, oldest first, binary form
        std::string lastAppId;                         // the app that saved this game's folder last
        std::string gameName;                          // the save-folder name of the game the file belongs to
        int lastReset = 0;                             // the common counter this game has last taken into account

        // Appends the current build date; nothing without build information.
        void AddCurrentGameVersion();
        // The last entry, or the smallest date when there is none.
        std::int64_t LatestGameBuild() const;
        // Whether the current build is later than the latest that ran; never without build information.
        bool IsUpdateInstall() const;
    };

    // A saved field: its name in the files and whether it lives in the local file.
    struct SavedField {
        std::string name;
        bool isLocal = false;
    };

    CommonData commonData;
    UpdateInformations versioning;
    Ref<ScriptableStringValue> _lastRoom;
    Ref<ScriptableFloatValue> _lastRoomPercent;
    // The release's build information: holding the asset loads it, which makes it the one BuildInfo::Instance gives.
    Ref<BuildInfo> buildInfo;

    // The share folder S, set by the sharing service when it sets up; the files lie in S and S/<save folder>.
    static void SetShareFolderDirectory(std::string path) { shareFolder_ = std::move(path); }
    static const std::string& ShareFolderDirectory() { return shareFolder_; }

    // Waits for the writes handed over before it (as every read here does first).
    void Load();
    // Takes the text now and writes it on the commit's thread, in turn with the saves' commits and the writes
    // handed over before it; within a save's sandbox it is written there at once.
    void Save();
    // Returns once every write handed over has ended: for the pause, and for whoever reads the files directly.
    static void WaitForWrites();
    // The settings' write as they stand now, for whoever writes it later and elsewhere (a save's commit): it merges
    // the reset counter of the general file then and writes both files whole; a storage failure is logged. None
    // without storage, or when the storage changed since the settings were read. Raising the reset, the write sets
    // the counter one above the general file's value then (or this run's, when higher), as RaiseResetCounter does
    // now, so that the frame that takes it reads no file.
    using SettingsWrite = std::function<void(FileInterface::IFileInterface&)>;
    SettingsWrite TakeWrite(bool raiseReset = false);
    // The reset: the counter becomes one above the general file's value (or this run's, when higher), and this game
    // takes it into account. Written by the next Save.
    void RaiseResetCounter();

    // S/<save folder>/"Save.json", creating the folder when missing; S/"Save.json".
    static std::string LocalPath();
    static std::string GeneralPath();
    static bool SaveExists();
    static void CreateSave();
    static void DeleteSave();

    const std::vector<SavedField>& GetGoodFields() const;
    const SavedField* GetCachedField(const std::string& name) const;

    int Order() const override { return 15; }
    void HandleAwake() override;
    void HandleDisable() override;
    void ForgetLastRoom() override;
    // The values of _lastRoom and _lastRoomPercent; empty and 0 without them.
    std::string LastRoomName() const override;
    float LastRoomPercent() const override;
    // The game manager's resume (before the sharing load) and pause (before the sharing save).
    void HandleFocus(Ref<MWBehaviour> sender);
    void HandleUnfocus(Ref<MWBehaviour> sender);

private:
    // Reads one file's pairs into the records; answers whether it held a valid pair of that field.
    bool ReadFile(FileInterface::IFileInterface& files, const std::string& path, const std::string& wanted);
    bool MayWriteTo(const std::shared_ptr<FileInterface::IFileInterface>& files) const;

    std::weak_ptr<FileInterface::IFileInterface> readFrom_;
    bool hasReadFrom_ = false;
    static inline std::string shareFolder_;
};

} // namespace Mirrowen::Core
