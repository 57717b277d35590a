/*
 * Loads stored values into their holders at start and writes the entries back to the same JSON
 * file after changes. Change events reach OnValueChanged, which drops them while stored values are
 * being applied, remembers them while a load runs, and otherwise starts a write or a delayed one.
 * Each snapshot gets a number, and a SavedFile shared by path uses it to keep worker writes and
 * direct writes in order. WhenStarted has to come first, as it sets the path and the file handle
 * the writes use.
 */
#include "core/values/scriptable_value_saver.hpp"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using Saver = ScriptableValueSaver;

MW_STRUCT(ScriptableValueSaver::Entry, SaveKey, ValueBase);
MW_COMPONENT(ScriptableValueSaver, Engine::Behaviour, _saveKey, _saveDirectory, _delayedSave, _entries, _asyncLoad);

// One file's writes, shared by every saver of that path and by the writes still running for a saver that is gone.
// Each text is numbered when it is taken; a write whose number is older than the one on disk is skipped.
class ScriptableValueSaver::SavedFile {
public:
    explicit SavedFile(std::filesystem::path path) : path_(std::move(path)) {}

    static std::shared_ptr<SavedFile> For(const std::filesystem::path& path) {
        static std::mutex registryMutex;
        // Weak pointers let a SavedFile go once its last saver or running write releases it; the
        // next call for that path fills the slot again. One lock covers lookup and creation, so
        // two callers cannot make two objects for one path.
        static std::map<std::filesystem::path, std::weak_ptr<SavedFile>> registry;
        std::lock_guard lock(registryMutex);
        std::weak_ptr<SavedFile>& slot = registry[path];
        std::shared_ptr<SavedFile> file = slot.lock();
        if (!file)
            slot = file = std::make_shared<SavedFile>(path);
        return file;
    }

    // The first number is 1, which leaves 0 in written_ to mean that nothing has been written.
    std::uint64_t Number() { return ++taken_; }

    // Any thread.
    void Write(std::uint64_t number, const std::string& text) {
        std::lock_guard lock(mutex_);
        // If texts 4 and 5 run on two workers and 5 gets the lock first, 4 finds written_ at 5 and
        // is dropped.
        if (number <= written_)
            return;
        try {
            std::filesystem::create_directories(path_.parent_path());
            Engine::WriteFileAtomically(path_, std::as_bytes(std::span(text.data(), text.size())));
            // Set after the write succeeds, so a failed write does not block a text that is still
            // waiting.
            written_ = number;
        } catch (const std::exception& e) {
            Engine::LogError("Failed to save {}: {}", path_.string(), e.what());
        }
    }

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    std::uint64_t written_ = 0;
    std::atomic<std::uint64_t> taken_ = 0;
};

namespace {
// Worker jobs are made outside the coroutines that wait for them.
Engine::Task<std::optional<JsonMap>> ReadOnWorker(std::filesystem::path path) {
    return Engine::RunOnWorker([path = std::move(path)] { return ScriptableValueSaver::LoadDictionary(path); });
}
Engine::Task<void> WriteOnWorker(std::shared_ptr<ScriptableValueSaver::SavedFile> file, std::uint64_t number,
                                 std::string text) {
    // The job owns its text and a share of the file, so it needs nothing from the saver while it
    // runs.
    return Engine::RunOnWorker([file = std::move(file), number, text = std::move(text)] { file->Write(number, text); });
}
} // namespace

void Saver::WhenStarted() {
    _filePath = Engine::Folders::Persistent() / _saveDirectory / (_saveKey + ".json");
    file_ = SavedFile::For(_filePath);
    LoadState();
    std::error_code ec;
    std::filesystem::create_directories(_filePath.parent_path(), ec);
    if (ec)
        Engine::LogError("Failed to create {}: {}", _filePath.parent_path().string(), ec.message());
    // Subscribing follows LoadState, but a worker load is still running at this point, so changes
    // can arrive before the stored values do; loading_ covers that gap.
    for (const Entry& e : _entries)
        if (ScriptableValueBase* v = e.ValueBase.Get())
            v->BaseValueChanged.Add<&Saver::OnValueChanged>(this);
    subscribed_ = true;
}

void Saver::WhenDisabled() {
    // A deactivated saver's routines end; the save they waited for is made now.
    if (delayedPending_ && !loading_) {
        // The flag and the routine are cleared first, so the delayed save cannot run a second time
        // after this one.
        delayedPending_ = false;
        _saveCoroutine.Stop();
        SaveState();
    }
}

// A departing saver hears no more changes: the final save below is the last thing it does.
void Saver::WhenDestroyed() {
    subscribed_ = false;
    // SaveLoop makes no further pass once destruction is pending, so a change noted in resave_ has
    // to be written here. During a load nothing is written, since that would replace stored values
    // not yet applied.
    if (!loading_ && (delayedPending_ || resave_)) {
        delayedPending_ = resave_ = false;
        SaveState();
    }
}

// Uses nothing but the path, which lets it run on a worker. A missing, unreadable or malformed
// file gives none, and Apply then leaves the holders as they are.
std::optional<JsonMap> Saver::LoadDictionary(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    try {
        const std::vector<std::byte> bytes = Engine::ReadWholeFile(path);
        JsonValue parsed =
            Json::Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (parsed.IsMap())
            return std::move(parsed.AsMap());
    } catch (const std::exception& e) {
        Engine::LogError("Failed to read {}: {}", path.string(), e.what());
    }
    return std::nullopt;
}

void Saver::LoadState() {
    if (!_asyncLoad) {
        Apply(LoadDictionary(_filePath));
        return;
    }
    // Raised before the task starts, because LoadOnWorker is what lowers it.
    loading_ = true;
    load_ = LoadOnWorker();
}

Engine::Task<void> Saver::LoadOnWorker() {
    std::optional<JsonMap> stored = co_await ReadOnWorker(_filePath);
    loading_ = false;
    if (IsDestroyed())
        co_return;
    Apply(stored);
    // However many changes came during the load, they lead to one call. loading_ is already down,
    // otherwise the call would only be held back again.
    if (std::exchange(changedWhileLoading_, false))
        OnValueChanged(nullptr);
}

void Saver::Apply(const std::optional<JsonMap>& stored) {
    if (!stored)
        return;
    // Setting the holders raises the event this saver listens to; without the flag, loading would
    // trigger a save of what was just read.
    _ignoreChange = true;
    for (const auto& [key, value] : *stored) {
        ScriptableValueBase* holder = TryGetValue(key);
        if (holder && !ScriptableValueExtensions::TrySetValue(*holder, value))
            Engine::LogError("Failed to set {} ({}) to {}", holder->Name(), holder->Type().Name(),
                             value.IsString() ? value.AsString() : Json::Serialize(value));
    }
    _ignoreChange = false;
}

ScriptableValueBase* Saver::TryGetValue(std::string_view key) const {
    for (const Entry& e : _entries)
        if (e.SaveKey == key)
            return e.ValueBase.Get();
    return nullptr;
}

void Saver::OnValueChanged(ScriptableValueBase*) {
    if (_ignoreChange)
        return;
    if (loading_) {
        changedWhileLoading_ = true;
        return;
    }
    if (_delayedSave <= 0) {
        // With a delay of 2 seconds, changes at 0, 1 and 1.5 seconds give one save at 2: later
        // changes do not restart the wait.
        TrySaveAsync();
    } else if (!delayedPending_) {
        delayedPending_ = true;
        _saveCoroutine.Restart(this, DelayedSave());
    }
}

Engine::Routine Saver::DelayedSave() {
    co_await Engine::Seconds(_delayedSave);
    delayedPending_ = false;
    TrySaveAsync();
}

std::string Saver::Snapshot() const {
    JsonValue map{JsonMap{}};
    for (const Entry& e : _entries) {
        const ScriptableValueBase* v = e.ValueBase.Get();
        // An entry without a holder is stored as none, so its key stays in the file.
        map.Set(e.SaveKey, v ? v->GetValue() : JsonValue());
    }
    return Json::Serialize(map);
}

void Saver::SaveState() {
    if (!file_)
        file_ = SavedFile::For(_filePath);
    // This number is higher than those of worker writes already begun, so one that is still
    // waiting is skipped afterwards.
    file_->Write(file_->Number(), Snapshot());
}

void Saver::TrySaveAsync() {
    if (IsSaving()) {
        resave_ = true;
        return;
    }
    _save = SaveLoop();
}

Engine::Task<void> Saver::SaveLoop() {
    do {
        // Lowered before the snapshot is taken: changes during the write raise it again, and
        // several of them share one further pass.
        resave_ = false;
        const std::uint64_t number = file_->Number();
        co_await WriteOnWorker(file_, number, Snapshot());
    } while (resave_ && !IsDestroyPending());
}

} // namespace Mirrowen::Core
