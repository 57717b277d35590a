// Preferences: small named integers and texts kept in one file of the persistent folder. Changes are in memory until
// Flush, which hands the file's text to the preferences' writer thread: the file is written whole there (a crash
// keeps the old or the new one), one file at a time, and the last text handed for a file is the one it ends with.
// The pause and the quit wait for the writes with WaitForWrites, since the app may be killed after them.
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
    // Takes the values as they stand and returns at once; nothing is read or written on the calling thread.
    void Flush();
    // Returns once every text handed by a flush, of any preferences, is written (or its failure logged).
    static void WaitForWrites();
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
