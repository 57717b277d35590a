/*
 * Finds the text file that an asset name stands for and returns its bytes in a new object, or null
 * with the reason in `error`.
 */
#include "engine/scene/text_asset.hpp"

#include <fstream>
#include <sstream>

#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(TextAsset, Object) {}

namespace {

Object* LoadTextAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                      std::string& error) {
    std::error_code ec;
    // Order matters: where both `data/table.json` and `data/table.txt` exist, the .json file wins.
    for (const char* extension : {".json", ".txt"}) {
        const auto file = content / (std::string(name) + extension);
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file leaves `in` good and loads as empty text; a file that cannot be opened
        // ends here.
        if (!in && !in.eof()) {
            error = "the text " + file.string() + " cannot be read";
            return nullptr;
        }
        auto* asset = new TextAsset(text.str());
        asset->SetName(std::string(name));
        return asset;
    }
    error = "no text " + std::string(name) + " (.json or .txt)";
    return nullptr;
}
const AssetLoaderRegistration textLoader{typeid(TextAsset), &LoadTextAsset};

} // namespace

} // namespace Mirrowen::Engine
