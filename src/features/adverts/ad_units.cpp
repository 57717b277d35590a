#include "features/adverts/ad_units.hpp"

#include <algorithm>

namespace Mirrowen::Ads::Core {

std::string_view ToString(AdLoadState state) {
    switch (state) {
    case AdLoadState::None:
        return "None";
    case AdLoadState::Loading:
        return "Loading";
    case AdLoadState::Loaded:
        return "Loaded";
    case AdLoadState::FailedToLoad:
        return "FailedToLoad";
    case AdLoadState::LoadCanceled:
        return "LoadCanceled";
    }
    return "?";
}

std::string_view ToString(AdShowState state) {
    switch (state) {
    case AdShowState::Shown:
        return "Shown";
    case AdShowState::Waiting:
        return "Waiting";
    case AdShowState::Opening:
        return "Opening";
    case AdShowState::Showing:
        return "Showing";
    case AdShowState::Closed:
        return "Closed";
    case AdShowState::FailedToShow:
        return "FailedToShow";
    }
    return "?";
}

std::string IAd::Describe() const {
    std::string text(TypeName());
    if (!networkName_.empty())
        text += " (" + networkName_ + ")";
    return text;
}

namespace {
std::vector<AdSystemInitializerAttribute>& Declared() {
    static std::vector<AdSystemInitializerAttribute> declared;
    return declared;
}
} // namespace

DeclareAdSystem::DeclareAdSystem(AdSystemInitializerAttribute attribute) {
    auto& all = Declared();
    all.push_back(std::move(attribute));
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
}

std::vector<AdSystemInitializerAttribute> DeclaredAdSystems() {
    return Declared();
}

} // namespace Mirrowen::Ads::Core
