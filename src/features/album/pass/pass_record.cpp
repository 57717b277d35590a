#include "features/album/pass/pass_record.hpp"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features::Quillpass {

namespace {

struct Kept {
    std::shared_ptr<FileInterface::IFileInterface> storage; // set by a test or a host; else the local folder
    bool tried = false; // whether the stored record was looked for since the last Forget
    bool read = false;  // and found, or found missing
    nlohmann::json record = nlohmann::json::object();
    std::uint64_t changes = 0; // grows whenever the record is read afresh, written or forgotten
    // The answer of the last look for a key, with the counts of changes to the record and to the preferences it was
    // found at: a look for the same key while both stand, as a frame makes, gives it without a search of either.
    struct {
        bool known = false, answer = false;
        std::string key;
        std::uint64_t record = 0, preferences = 0;
    } looked;
};

Kept& kept() {
    static Kept k;
    return k;
}

std::string PathIn(FileInterface::IFileInterface& files) {
    return files.RootPath() + "/" + Record::FileName;
}

// Reads the stored record under what was changed since (which wins). A record that cannot be read is said in the
// log and tried again at the next change: until it reads, nothing is written over it.
void TryRead() {
    Kept& k = kept();
    k.tried = true;
    try {
        const std::shared_ptr<FileInterface::IFileInterface> files = Record::Storage();
        const std::string path = PathIn(*files);
        nlohmann::json stored = nlohmann::json::object();
        if (files->FileExists(path)) {
            stored = nlohmann::json::parse(FileInterface::ReadAllText(*files, path));
            if (!stored.is_object())
                throw std::runtime_error("not an object");
        }
        stored.update(k.record);
        k.record = std::move(stored);
        k.read = true;
        ++k.changes;
    } catch (const std::exception& e) {
        Engine::LogError("The reward pass's record could not be read: {}", e.what());
    }
}

const nlohmann::json& Read() {
    if (!kept().tried)
        TryRead();
    return kept().record;
}

template <class T>
void Set(const std::string& key, const T& value) {
    Kept& k = kept();
    if (!k.read)
        TryRead();
    k.record[key] = value;
    ++k.changes;
    if (!k.read) {
        Engine::LogError("The reward pass's {} was not saved: its record could not be read", key);
        return;
    }
    try {
        const std::shared_ptr<FileInterface::IFileInterface> files = Record::Storage();
        FileInterface::WriteAllText(*files, PathIn(*files), k.record.dump());
    } catch (const std::exception& e) {
        Engine::LogError("The reward pass's {} was not saved: {}", key, e.what());
    }
}

} // namespace

std::shared_ptr<FileInterface::IFileInterface> Record::Storage() {
    if (kept().storage)
        return kept().storage;
    return std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string());
}

void Record::SetStorage(std::shared_ptr<FileInterface::IFileInterface> storage) {
    kept().storage = std::move(storage);
    Forget();
}

void Record::Forget() {
    kept().tried = kept().read = false;
    kept().record = nlohmann::json::object();
    ++kept().changes;
}

bool Record::Has(std::string_view key) {
    Kept& k = kept();
    const Engine::Preferences& preferences = Engine::Preferences::App();
    if (k.tried && k.looked.known && k.looked.record == k.changes && k.looked.preferences == preferences.Changes() &&
        k.looked.key == key)
        return k.looked.answer;
    const bool answer = Read().contains(key) || preferences.HasKey(key);
    k.looked.known = true;
    k.looked.answer = answer;
    k.looked.key.assign(key);
    k.looked.record = k.changes;
    k.looked.preferences = preferences.Changes();
    return answer;
}

int Record::GetInt(std::string_view key, int fallback) {
    const nlohmann::json& record = Read();
    if (const auto it = record.find(key); it != record.end())
        return it->is_number_integer() ? it->get<int>() : fallback;
    return Engine::Preferences::App().GetInt(key, fallback);
}

std::string Record::GetString(std::string_view key, const std::string& fallback) {
    const nlohmann::json& record = Read();
    if (const auto it = record.find(key); it != record.end())
        return it->is_string() ? it->get<std::string>() : fallback;
    return Engine::Preferences::App().GetString(key, fallback);
}

void Record::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Record::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

} // namespace Mirrowen::Features::Quillpass
