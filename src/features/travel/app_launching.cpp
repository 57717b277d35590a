/*
 * Starts other apps of the family by package id and lets the desktop stand in for a device that
 * holds them. StartAsFamilyApp installs a FamilyPlatform, and from then on the queries and
 * launches of GPSAppHandler go to it. A launch passes through OpenApplication, which checks the id
 * and the installation, and then through FamilyPlatform::LaunchApp, which finds the app's table
 * entry and hands it to the launcher. The list that GetInstalledApplications fills is a snapshot
 * for CheckIfGameIsInstalled; OpenApplication asks the platform itself and works without it.
 */
#include "features/travel/app_launching.hpp"

#include <algorithm>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Features {

void GPSAppHandler::GetInstalledApplications() {
    std::vector<std::string> found;
    for (const std::string& name : Engine::Platform::Current().InstalledApps())
        if (name.find(FamilyPackagePrefix) != std::string::npos)
            found.push_back(name);
    _installedApplications = std::move(found);
}

bool GPSAppHandler::CheckIfGameIsInstalled(std::string_view packageId) {
    return std::find(_installedApplications.begin(), _installedApplications.end(), packageId) !=
           _installedApplications.end();
}

bool GPSAppHandler::OpenApplication(std::string_view packageId) {
    if (!IsFamilyPackage(packageId)) {
        // A malformed id is logged as fixed words, so its text stays out of the log; a well-formed
        // id from outside the family is named.
        Engine::LogWarning("no app is launched for \"{}\": it is no package id of the family",
                           IsWellFormedPackageId(packageId) ? packageId : std::string_view("a malformed id"));
        return false;
    }
    if (!Engine::Platform::Current().IsAppInstalled(packageId)) {
        Engine::LogWarning("no app is launched for {}: it is not installed", packageId);
        return false;
    }
    if (!Engine::Platform::Current().LaunchApp(packageId)) {
        Engine::LogWarning("no app is launched for {}: it has no launch entry", packageId);
        return false;
    }
    return true;
}

FamilyPlatform::FamilyPlatform(std::vector<std::string> installed, Launcher launcher, bool opensAddresses)
    : launcher_(std::move(launcher)), opener_(opensAddresses ? std::make_unique<DesktopAddressOpener>() : nullptr) {
    SetInstalledApps(std::move(installed));
}

void FamilyPlatform::OpenAddress(std::string_view address) {
    if (opener_)
        opener_->OpenAddress(address);
    else
        DesktopPlatform::OpenAddress(address);
}

bool FamilyPlatform::LaunchApp(std::string_view id) {
    const FamilyApp* app = IsWellFormedPackageId(id) ? FamilyAppOfPackage(id) : nullptr;
    // The launcher takes a table entry, so a well-formed id without one ends here too. The
    // launcher is tested because calling an empty std::function throws.
    if (!app || !IsAppInstalled(id) || !launcher_)
        return false;
    Engine::LogInfo("launch app {}", id);
    return launcher_(*app);
}

void StartAsFamilyApp(std::string_view location, const std::function<bool(std::string_view location)>& holdsLocation,
                      FamilyPlatform::Launcher launcher, bool opensAddresses, bool withTestPlaces) {
    if (const FamilyApp* app = FamilyAppOfLocation(location))
        Engine::App::SetIdentifier(std::string(app->packageId));
    Engine::Platform::Set(std::make_unique<FamilyPlatform>(BuiltFamilyApps(holdsLocation, withTestPlaces),
                                                           std::move(launcher), opensAddresses));
}

} // namespace Mirrowen::Features
