// The list of the family's apps a device is known to hold, kept as "Ids.json" ({"gameIds": [...]}) in a folder the
// caller names. The game does not keep one: its two components take themselves away as soon as they come.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Features {

struct InstalledGamesList {
    InstalledGamesList() = default;
    explicit InstalledGamesList(std::string first) { gameIds.push_back(std::move(first)); }
    std::vector<std::string> gameIds; // in the order added; a second of one id is kept
    void AddIdInList(std::string id) { gameIds.push_back(std::move(id)); }
    bool CheckIdInList(const std::string& id) const;
};

class IHandleSaveLoadIds {
public:
    virtual ~IHandleSaveLoadIds() = default;
    virtual void Save(const InstalledGamesList& list, const std::string& fileName) = 0;
    virtual std::optional<InstalledGamesList> Load(const std::string& fileName) = 0;
};

// The list in a folder of this device. A failing write or read is logged; a missing file is no list, quietly.
class EditorSaveLoadIds : public IHandleSaveLoadIds {
public:
    explicit EditorSaveLoadIds(std::string basePath) : _basePath(std::move(basePath)) {}
    void Save(const InstalledGamesList& list, const std::string& fileName) override;
    std::optional<InstalledGamesList> Load(const std::string& fileName) override;

private:
    std::string _basePath;
};

class InstalledGamesTracker : public Core::MWBehaviour {
public:
    static constexpr const char* FileName = "Ids.json";
    std::shared_ptr<IHandleSaveLoadIds> saveLoadIdsLogic;
    std::string _appId;
    std::optional<InstalledGamesList> _info;

    void AddAndSaveGameId(InstalledGamesList list);
    bool IsApplicationInstalled(const std::string& id) const { return _info && _info->CheckIdInList(id); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(InstalledGamesTracker);
};

class AssignInstalledGamesTracker : public Core::MWBehaviour {
public:
    Engine::Ref<InstalledGamesTracker> installedGamesTracker;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(AssignInstalledGamesTracker);
};

} // namespace Mirrowen::Features
