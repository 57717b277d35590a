// The family's apps on this device: which are installed, and starting one.
//
// GPSAppHandler keeps the list of installed apps of the family and launches one. A launch is given only a package
// id of the plain form that is one of the family's installed apps, and is never read by a shell; the platform starts
// nothing when it has no launch entry for it.
//
// FamilyPlatform is the desktop answering as a phone that holds the family's apps: the installed apps are the
// locations this build's content holds, and launching one hands its location to the launcher the program sets (the
// game starts that location in a new process on the same data and ends this one, as an app switch does).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/services/store.hpp"
#include "features/travel/family_apps.hpp"

namespace Mirrowen::Features {

class GPSAppHandler {
public:
    // Replaces the list with the installed packages whose name contains the family's prefix.
    static void GetInstalledApplications();
    static const std::vector<std::string>& InstalledApplications() { return _installedApplications; }
    // Exactly one of the listed names; the list must have been filled once.
    static bool CheckIfGameIsInstalled(std::string_view packageId);
    // Launches an installed app of the family. False, with the reason logged, for a malformed or foreign package
    // id, one that is not installed, or one the platform cannot start.
    static bool OpenApplication(std::string_view packageId);

    // The travel car that the next launch sends to the app it opens, and the car that this app was opened to
    // receive. The launch carries the car's name, as a phone's launch carries its extras: without the family's file
    // service that is all the other app learns of the trip, so the car drives into its car room there, though
    // nobody who rode in it comes along.
    static const std::string& CarSent() { return _carSent; }
    static void SetCarSent(std::string car) { _carSent = std::move(car); }
    static const std::string& ArrivingCar() { return _arrivingCar; }
    static void SetArrivingCar(std::string car) { _arrivingCar = std::move(car); }

private:
    static inline std::vector<std::string> _installedApplications;
    static inline std::string _carSent, _arrivingCar;
};

class FamilyPlatform : public Engine::DesktopPlatform {
public:
    // Starts the location of the app; false when it could not.
    using Launcher = std::function<bool(const FamilyApp& app)>;

    // With opensAddresses, addresses go to the desktop's opener; without, they are only logged and kept.
    FamilyPlatform(std::vector<std::string> installed, Launcher launcher, bool opensAddresses);
    bool LaunchApp(std::string_view id) override;
    void OpenAddress(std::string_view address) override;

private:
    Launcher launcher_;
    std::unique_ptr<DesktopAddressOpener> opener_;
};

// Plays the location as the family's app: this app's identifier becomes the location's package id (a location
// outside the table keeps the identifier it had), and the platform becomes the family's, whose installed apps are
// the locations for which holdsLocation answers true; the places for the tests only with `withTestPlaces`.
void StartAsFamilyApp(std::string_view location, const std::function<bool(std::string_view location)>& holdsLocation,
                      FamilyPlatform::Launcher launcher, bool opensAddresses, bool withTestPlaces = false);

} // namespace Mirrowen::Features
