// What the reward pass keeps between visits: the day its button was first met and the instant it ends, the levels
// and diamonds of the last visit, the rewards claimed and the free spin. It is one small JSON object in the pass's
// storage ("RewardPass.json"), written whole beside the old one and put in its place at every change, so that a
// crash at any call of the storage leaves the old record or the new one. A value that the game kept in its
// preferences before the record held it is read from there, so a pass that was running goes on.
//
//   Quillpass::Record::SetInt(Quillpass::UnlockedLevelsKey, 3);
//   if (Quillpass::Record::Has(Quillpass::ExpireKey)) ...
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Mirrowen::FileInterface {
class IFileInterface;
}

namespace Mirrowen::Features::Quillpass {

class Record {
public:
    static constexpr const char* FileName = "RewardPass.json";

    // The local persistent folder unless another storage was set; setting one forgets what was read.
    static std::shared_ptr<FileInterface::IFileInterface> Storage();
    static void SetStorage(std::shared_ptr<FileInterface::IFileInterface> storage);
    // Forgets what was read: the next look reads the storage again, as a new start of the game does.
    static void Forget();

    // Asked every frame: a look allocates nothing.
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    // Each writes the whole record; a write that fails is logged, and the value holds until the game ends. While the
    // stored record cannot be read nothing is written over it.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
};

} // namespace Mirrowen::Features::Quillpass
