/*
 * Gives units places in one shared table of load states, reusing those of destroyed units, and
 * collects the networks that static objects declare. A place belongs to one unit from its first
 * MirrorLoadState call until its destructor. Neither the table nor the free list is locked, so
 * both must stay on one thread.
 */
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
    // Reached only by a number cast to the enum that names no state, such as 9.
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

namespace {
// The places of the table that no unit follows any more. Never freed, so that a unit destroyed as the program ends
// still finds them.
std::vector<int>& FreeMirrors() {
    static auto* free = new std::vector<int>;
    return *free;
}
} // namespace

IAd::~IAd() {
    // Only the place is given back; the table never shrinks, so the indexes other units hold stay
    // valid.
    if (mirror_ >= 0)
        FreeMirrors().push_back(mirror_);
}

int IAd::MirrorLoadState() {
    if (!stateKeptHere_ || mirror_ >= 0)
        return mirror_;
    // With units at 0, 1 and 2, destroying the one at 1 lets the next unit take 1, and the table
    // stays at three places.
    if (std::vector<int>& free = FreeMirrors(); !free.empty()) {
        mirror_ = free.back();
        free.pop_back();
    } else {
        mirror_ = static_cast<int>(mirrored_.size());
        mirrored_.push_back(AdLoadState::None);
    }
    // A reused place still holds the former unit's last state, so the current one is written at
    // once; StoreLoadState keeps it up to date from then on.
    mirrored_[static_cast<std::size_t>(mirror_)] = loadState_;
    return mirror_;
}

std::string IAd::Describe() const {
    std::string text(TypeName());
    if (!networkName_.empty())
        text += " (" + networkName_ + ")";
    return text;
}

namespace {
std::vector<AdSystemInitializerAttribute>& Declared() {
    // A local static is built on first call, so the list exists whichever file's static objects
    // are constructed first.
    static std::vector<AdSystemInitializerAttribute> declared;
    return declared;
}
} // namespace

DeclareAdSystem::DeclareAdSystem(AdSystemInitializerAttribute attribute) {
    auto& all = Declared();
    all.push_back(std::move(attribute));
    // Construction order across source files is not fixed, so `order` decides and the list is
    // sorted again after each addition. Networks of equal order stay as they were declared.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
}

std::vector<AdSystemInitializerAttribute> DeclaredAdSystems() {
    return Declared();
}

} // namespace Mirrowen::Ads::Core
