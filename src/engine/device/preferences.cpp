#include "engine/device/preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        // Something else in the file's place (a folder) would also stop every later write of the preferences.
        std::filesystem::path aside = file_;
        aside += ".bad";
        std::filesystem::remove_all(aside, ec);
        std::filesystem::rename(file_, aside, ec);
        LogError("the preferences in {} are not a file, starting afresh; what stood there is kept as {}",
                 file_.string(), aside.string());
        return;
    }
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
    static Preferences prefs(Folders::Persistent() / "preferences.json");
    return prefs;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isText ? static_cast<int>(it->second.number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isText ? it->second.text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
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
    nlohmann::json json = {{"ints", nlohmann::json::object()}, {"texts", nlohmann::json::object()}};
    for (auto& [key, v] : values_)
        if (v.isText)
            json["texts"][key] = v.text;
        else
            json["ints"][key] = v.number;
    const std::string text = json.dump(1);
    std::filesystem::create_directories(file_.parent_path());
    WriteFileAtomically(file_, std::as_bytes(std::span(text)));
    dirty_ = false;
}

} // namespace Mirrowen::Engine
