// Writes a chosen set of scriptable values to one small JSON file whenever one of them changes, and reads them back
// when it starts: one object of save key to value, in the folder `_saveDirectory` under the persistent folder, named
// `_saveKey` + ".json".
//
// The values are read on the main thread and the text is written on a worker, one write at a time, through a
// temporary file: a change while a write runs is written when it ends, and an older write never lands over a newer
// one. Until stored values are applied (also when they are read on a worker), changes are held back rather than
// written over them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.hpp"
#include "core/values/scriptable_value.hpp"
#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Core {

class ScriptableValueSaver : public Engine::Behaviour {
public:
    struct Entry {
        std::string SaveKey;
        Engine::Ref<ScriptableValueBase> ValueBase;
        bool operator==(const Entry&) const = default;
    };

    std::string _saveKey;
    std::string _saveDirectory = "ScriptableValues";
    float _delayedSave = 0;      // seconds after a change; 0 or less saves at once
    std::vector<Entry> _entries; // a later entry with the same key wins in the file
    bool _asyncLoad = false;     // read the file on a worker instead of inside the start hook

    // Reads the file and applies it; with `_asyncLoad` the values arrive in a later frame.
    void LoadState();
    // Writes the file now, on this thread. A failure is logged.
    void SaveState();
    // Starts a write on a worker, or, while one runs, asks for another when it ends.
    void TrySaveAsync();
    // The value of the first entry with exactly this key.
    ScriptableValueBase* TryGetValue(std::string_view key) const;
    // The file's top-level object, or none when there is no file or it holds no object.
    static std::optional<JsonMap> LoadDictionary(const std::filesystem::path& path);

    const std::filesystem::path& FilePath() const { return _filePath; }
    bool IsSaving() const { return !_save.IsDone(); }
    bool IsLoading() const { return loading_; }

    class SavedFile;

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnValueChanged(ScriptableValueBase* value);
    void Apply(const std::optional<JsonMap>& stored);
    std::string Snapshot() const;
    Engine::Routine DelayedSave();
    Engine::Task<void> SaveLoop();
    Engine::Task<void> LoadOnWorker();

    Engine::RoutineSlot _saveCoroutine;
    bool _ignoreChange = false;
    std::filesystem::path _filePath;
    Engine::Task<void> _save;
    Engine::Task<void> load_;
    std::shared_ptr<SavedFile> file_;
    bool delayedPending_ = false; // a delayed save waits
    bool resave_ = false;         // a change came while a write ran
    bool loading_ = false;        // stored values are not applied yet
    bool changedWhileLoading_ = false;
    bool subscribed_ = false;
};

} // namespace Mirrowen::Core
