/*
 * Checks package ids and looks lines up in the FamilyApps table by a plain walk. The lookups hand
 * out pointers into that constant table, so they stay valid for the whole run and nobody frees
 * them.
 */
#include "features/travel/family_apps.hpp"

#include <algorithm>

namespace Mirrowen::Features {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool IsWellFormedPackageId(std::string_view id) {
    if (id.empty() || id.size() > 100)
        return false;
    int parts = 0;
    std::size_t start = 0;
    while (start <= id.size()) {
        // The last part has no point after it; find then gives npos, which min cuts down to the
        // size. For "a.b" the parts are [0, 1) and [2, 3), and start becomes 4, past the size. For
        // "a." start becomes 2, equal to the size, so the loop runs once more and refuses the
        // empty part.
        const std::size_t end = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        if (part.empty() || !IsLower(part.front()))
            return false;
        if (!std::all_of(part.begin(), part.end(), [](char c) { return IsLower(c) || IsDigit(c) || c == '_'; }))
            return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

const FamilyApp* FamilyAppOfPackage(std::string_view packageId) {
    for (const FamilyApp& app : FamilyApps)
        if (app.packageId == packageId)
            return &app;
    return nullptr;
}

const FamilyApp* FamilyAppOfLocation(std::string_view location) {
    for (const FamilyApp& app : FamilyApps)
        if (app.location == location)
            return &app;
    return nullptr;
}

bool IsFamilyPackage(std::string_view id) {
    return IsWellFormedPackageId(id) && id.starts_with(FamilyPackagePrefix) && FamilyAppOfPackage(id) != nullptr;
}

// An empty holdsLocation gives an empty list.
std::vector<std::string> BuiltFamilyApps(const std::function<bool(std::string_view location)>& holdsLocation,
                                         bool withTestPlaces) {
    std::vector<std::string> built;
    for (const FamilyApp& app : FamilyApps)
        if ((withTestPlaces || !app.forTests) && holdsLocation && holdsLocation(app.location))
            built.emplace_back(app.packageId);
    return built;
}

} // namespace Mirrowen::Features
