// The family's locations as apps: one line per location, in the order their pins stand on the travel map. Each is an
// app of its own with a package id, a save folder named after the location, and the family's file service between
// them. A location whose scene this build holds is installed; a published one that is not built shows its pin and
// opens its store page; a line that is neither shows nothing. A line for the tests counts as built only where the
// tests ask for it (the driver): the game never shows its pin. A new location adds its line here and the map grows.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirrowen::Features {

struct FamilyApp {
    std::string_view location;  // "house": its game scene is locations/house/house
    std::string_view packageId; // "org.mirrowen.house"
    std::string_view name;      // the pin's name on the map
    bool published = false;     // on the store, so a pin opens its page when the location is not built
    bool forTests = false;      // a place the tests travel to: no child's map shows it
};

// Every package id of the family begins so.
inline constexpr std::string_view FamilyPackagePrefix = "org.mirrowen.";

inline constexpr std::array FamilyApps = {
    FamilyApp{"house", "org.mirrowen.house", "House", true},
    FamilyApp{"airport", "org.mirrowen.airport", "Airport", true},
    FamilyApp{"firestation", "org.mirrowen.firestation", "Fire station", true},
    FamilyApp{"street", "org.mirrowen.street", "Street", true},
    FamilyApp{"bakery", "org.mirrowen.bakery", "Bakery", true},
    FamilyApp{"park", "org.mirrowen.park", "Amusement park", true},
    FamilyApp{"garage", "org.mirrowen.garage", "Garage", true},
    FamilyApp{"beach", "org.mirrowen.beach", "Beach", true},
    FamilyApp{"police", "org.mirrowen.police", "Police station", true},
    FamilyApp{"stores", "org.mirrowen.stores", "Stores", true},
    FamilyApp{"spa", "org.mirrowen.spa", "Spa", true},
    FamilyApp{"mall", "org.mirrowen.mall", "Mall", true},
    FamilyApp{"hotel", "org.mirrowen.hotel", "Hotel", true},
    FamilyApp{"hospital", "org.mirrowen.hospital", "Hospital", true},
    FamilyApp{"school", "org.mirrowen.school", "School", true},
    FamilyApp{"preschool", "org.mirrowen.preschool", "Preschool", true},
    FamilyApp{"beautycontest", "org.mirrowen.beautycontest", "Beauty contest", true},
    FamilyApp{"danceschool", "org.mirrowen.danceschool", "Dance school", true},
    FamilyApp{"fashionshow", "org.mirrowen.fashionshow", "Fashion show", true},
    FamilyApp{"weddinghall", "org.mirrowen.weddinghall", "Wedding hall", true},
    FamilyApp{"apartment", "org.mirrowen.apartment", "Apartment", true},
    FamilyApp{"farm", "org.mirrowen.farm", "Farm", true},
    FamilyApp{"petstore", "org.mirrowen.petstore", "Pet store", true},
    FamilyApp{"grandparents", "org.mirrowen.grandparents", "Grandparents", true},
    FamilyApp{"hauntedhouse", "org.mirrowen.hauntedhouse", "Haunted house", true},
    FamilyApp{"museum", "org.mirrowen.museum", "Museum", true},
    FamilyApp{"daycare", "org.mirrowen.daycare", "Daycare", true},
    FamilyApp{"cinema", "org.mirrowen.cinema", "Cinema", true},
    // The small town of the tests, which no shipped build holds: never published.
    FamilyApp{"trip_town", "org.mirrowen.triptown", "Trip town", false, true},
};

// Lowercase letters, digits and "_" in two or more parts joined by single points, each part starting with a letter,
// at most 100 characters: the form of a package id, which is all a launch or a store address may be given.
bool IsWellFormedPackageId(std::string_view id);
// Well formed, of the family's prefix and a line of the table.
bool IsFamilyPackage(std::string_view id);

// The line of a package id or of a location; none when the table has no such line.
const FamilyApp* FamilyAppOfPackage(std::string_view packageId);
const FamilyApp* FamilyAppOfLocation(std::string_view location);

// The package ids of the lines whose location this build holds, in table order; the lines for the tests only with
// `withTestPlaces`.
std::vector<std::string> BuiltFamilyApps(const std::function<bool(std::string_view location)>& holdsLocation,
                                         bool withTestPlaces = false);

} // namespace Mirrowen::Features
