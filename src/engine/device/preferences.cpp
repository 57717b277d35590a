/*
 * Keeps integers and texts by key in memory and saves them as JSON on a background thread. Setters
 * change the map and mark it dirty; Flush turns a dirty map into text and hands it to a writer
 * shared by all preferences objects. Loading first waits for that writer, so a new object sees
 * what was flushed before it.
 */
#include "engine/device/preferences.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Engine {

namespace {

// The thread that writes the preferences' files. A text handed while an older one for the same file still waits
// takes its place; one handed while its file is being written waits its turn, so the file is never torn and always
// ends with the last text. Joined at exit once everything handed is written.
class PreferencesWriter {
public:
    static PreferencesWriter& Get() {
        static PreferencesWriter writer;
        return writer;
    }

    ~PreferencesWriter() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that Run cannot miss it between testing its condition and
            // going to sleep. The lock is released before the join, since Run needs it to finish.
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    void Hand(const std::filesystem::path& file, std::string text) {
        {
            std::lock_guard lock(mutex_);
            // The text being written has already left the queue and is not touched. If three texts
            // come for one file and the first is being written, the third replaces the second: two
            // writes in all.
            auto waiting =
                std::find_if(pending_.begin(), pending_.end(), [&](const Write& w) { return w.file == file; });
            if (waiting != pending_.end())
                waiting->text = std::move(text);
            else
                pending_.push_back({file, std::move(text)});
            // The thread starts with the first text; testing under the lock keeps two callers from
            // both starting one.
            if (!thread_.joinable())
                thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        // Both tests are needed: a text taken from the queue but not yet on disk shows only in
        // writing_.
        written_.wait(lock, [&] { return pending_.empty() && !writing_; });
    }

private:
    struct Write {
        std::filesystem::path file;
        std::string text;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            // Waking with an empty queue means stopping. While texts remain the loop goes on, so a
            // stop still writes them all.
            if (pending_.empty())
                return;
            Write next = std::move(pending_.front());
            pending_.pop_front();
            // Set before unlocking, so Wait never sees an empty queue with a write still to come.
            // The disk work then runs unlocked and does not hold up Hand.
            writing_ = true;
            lock.unlock();
            // An exception leaving the thread would end the program, so a failed write is logged
            // and the loop goes on to the next text.
            try {
                std::filesystem::create_directories(next.file.parent_path());
                WriteFileAtomically(next.file, std::as_bytes(std::span(next.text)));
            } catch (const std::exception& e) {
                LogError("the preferences could not be written to {}: {}", next.file.string(), e.what());
            }
            lock.lock();
            writing_ = false;
            written_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Write> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    // What a flush of this file handed is read back, not what stood before it.
    PreferencesWriter::Get().Wait();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        // Something else in the file's place (a folder) would also stop every later write of the preferences.
        std::filesystem::path aside = file_;
        aside += ".bad";
        // Clears an older set-aside copy, which could otherwise block the rename.
        std::filesystem::remove_all(aside, ec);
        std::filesystem::rename(file_, aside, ec);
        LogError("the preferences in {} are not a file, starting afresh; what stood there is kept as {}",
                 file_.string(), aside.string());
        return;
    }
    // A missing section or a value of the wrong type throws as well as broken JSON. The catch then
    // drops what was already loaded: good ints with bad texts leave neither.
    try {
        const std::vector<std::byte> bytes = ReadWholeFile(file_);
        const auto json = nlohmann::json::parse(reinterpret_cast<const char*>(bytes.data()),
                                                reinterpret_cast<const char*>(bytes.data() + bytes.size()));
        for (auto& [key, v] : json.at("ints").items())
            values_[key] = {false, v.get<std::int64_t>(), {}};
        for (auto& [key, v] : json.at("texts").items())
            values_[key] = {true, 0, v.get<std::string>()};
    } catch (const std::exception& e) {
        LogError("the preferences in {} cannot be read, starting afresh: {}", file_.string(), e.what());
        values_.clear();
    }
}

Preferences& Preferences::App() {
    // The constructor calls the writer's Get(), so the writer is complete before this object is
    // and is destroyed after it.
    static Preferences prefs(Folders::Persistent() / "preferences.json");
    return prefs;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    // A key that holds a text gives the fallback, the same as a missing one.
    return it != values_.end() && !it->second.isText ? static_cast<int>(it->second.number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isText ? it->second.text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    // A key has one kind at a time: setting a number drops a text stored under it, and SetString
    // does the reverse.
    values_[std::string(key)] = {false, value, {}};
    dirty_ = true;
    ++changes_;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = {true, 0, std::string(value)};
    dirty_ = true;
    ++changes_;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves dirty_ alone, so it causes no write.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
        ++changes_;
    }
}

void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
    ++changes_;
}

void Preferences::Flush() {
    if (!dirty_)
        return;
    // Both sections are made even when empty, because loading requires both. One number and one
    // text give {"ints":{"level":3},"texts":{"name":"x"}}.
    nlohmann::json json = {{"ints", nlohmann::json::object()}, {"texts", nlohmann::json::object()}};
    for (auto& [key, v] : values_)
        if (v.isText)
            json["texts"][key] = v.text;
        else
            json["ints"][key] = v.number;
    // The text is built on the calling thread, so the writer never reads values_. dump throws on
    // text that is not valid UTF-8, and dirty_ then stays set.
    PreferencesWriter::Get().Hand(file_, json.dump(1));
    // Clean means handed over, not yet on disk; WaitForWrites covers the rest.
    dirty_ = false;
}

// Waits for every file in the queue, not just this object's; changes not yet flushed are not
// included.
void Preferences::WaitForWrites() {
    PreferencesWriter::Get().Wait();
}

} // namespace Mirrowen::Engine
