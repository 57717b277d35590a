// Preferences: small named integers and texts kept in one file of the persistent folder. Changes are in memory until
// Flush, which writes the file whole (a crash keeps the old or the new one).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Mirrowen::Engine {

class Preferences {
public:
    // Reads the file when it is there; an unreadable one is logged and starts empty.
    explicit Preferences(std::filesystem::path file);
    // The app's own preferences, in the persistent folder.
    static Preferences& App();

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Flush();
    // Grows whenever a key is set or deleted: what was read of the preferences stands while it does.
    std::uint64_t Changes() const { return changes_; }

private:
    struct Value {
        bool isText = false;
        std::int64_t number = 0;
        std::string text;
    };
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::uint64_t changes_ = 0;
    bool dirty_ = false;
};

} // namespace Mirrowen::Engine
