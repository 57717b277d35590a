/*
 * Keeps a list of app ids as a small JSON file and answers whether an id is in it.
 * InstalledGamesTracker adds its own id to a list it is given and hands the result to a save
 * handler, of which EditorSaveLoadIds is the one that works on a folder.
 */
#include "features/cross_promo/installed_games.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

bool InstalledGamesList::CheckIdInList(const std::string& id) const {
    return std::find(gameIds.begin(), gameIds.end(), id) != gameIds.end();
}

void EditorSaveLoadIds::Save(const InstalledGamesList& list, const std::string& fileName) {
    const std::filesystem::path path = std::filesystem::path(_basePath) / fileName;
    // Replaces the whole file. The folder must exist already, since opening a stream does not
    // create it; a failed open is caught by the same test as a failed write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"gameIds", list.gameIds}}.dump();
    if (!out)
        Engine::LogError("Installed games: {} was not written", path.string());
}

std::optional<InstalledGamesList> EditorSaveLoadIds::Load(const std::string& fileName) {
    const std::filesystem::path path = std::filesystem::path(_basePath) / fileName;
    std::error_code error;
    // The error code form does not throw, so a path that cannot be examined counts as a missing
    // file.
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    const auto ids = json.is_object() ? json.find("gameIds") : json.end();
    if (json.is_discarded() || !json.is_object() || ids == json.end() || !ids->is_array()) {
        Engine::LogError("Installed games: {} does not read", path.string());
        return std::nullopt;
    }
    InstalledGamesList list;
    // Entries that are not strings are dropped and the rest kept: ["a", 5, "b"] loads as a and b.
    for (const nlohmann::json& id : *ids)
        if (id.is_string())
            list.gameIds.push_back(id.get<std::string>());
    return list;
}

// Works on its own copy: neither the caller's list nor _info changes, and without a handler
// nothing is saved.
void InstalledGamesTracker::AddAndSaveGameId(InstalledGamesList list) {
    list.AddIdInList(_appId);
    if (saveLoadIdsLogic)
        saveLoadIdsLogic->Save(list, FileName);
}

void InstalledGamesTracker::WhenStarted() {
    Engine::Destroy(*this);
}

void AssignInstalledGamesTracker::WhenCreated() {
    Engine::Destroy(*this);
}

MW_COMPONENT(InstalledGamesTracker, Core::MWBehaviour, _appId);
MW_COMPONENT(AssignInstalledGamesTracker, Core::MWBehaviour, installedGamesTracker);

} // namespace Mirrowen::Features
