// The room pictures that are not part of any scene ship as a folder of files (the bundle). At the first start of
// each version of it they are packed into one file in the cache folder, which is what the game opens and reads from.
//
// The packed file: the line "MWBUNDLE 1", one line per asset "<type> <size in bytes> <name>", the line "--", and then
// the assets' bytes one after the other in the same order. A name is the file's path in the folder without its
// extension ("kitchen/poster"); the type follows from the extension (.svg, .png and .jpg are sprites; .mp4, .webm,
// .mkv and .ogv are video clips).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Core {

class ResourceBundle {
public:
    struct Entry {
        std::string type;
        std::uint64_t offset = 0, size = 0;
    };

    // Packs a bundle folder into one file; false with the reason when it cannot. Runs on any thread.
    static bool Pack(const std::filesystem::path& folder, const std::filesystem::path& file, std::string& why);
    // A text that changes whenever a file of the folder is added, removed or changed in size or time.
    static std::string FolderHash(const std::filesystem::path& folder);
    // Null when the file is missing, cut short or not a packed bundle. Runs on any thread.
    static std::shared_ptr<ResourceBundle> Open(const std::filesystem::path& file);

    const std::map<std::string, Entry>& Entries() const { return entries_; }
    // The asset of that name and type, made on first use and kept for the run; none when there is no such asset
    // or its bytes cannot be read. Main thread.
    Engine::Ref<Engine::Object> LoadAsset(const std::string& name, const std::string& type);

private:
    Engine::Object* UnpackVideo(const std::string& name, const std::string& bytes);

    std::filesystem::path file_;
    std::map<std::string, Entry> entries_;
    std::map<std::string, Engine::Ref<Engine::Object>> loaded_;
};

} // namespace Mirrowen::Core
