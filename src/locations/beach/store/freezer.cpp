/*
 * Ties the shelves' visibility to the two ends of the door's animation. A routine started with the
 * object resolves the door, subscribes to it, then resolves the shelves, and only then reports
 * ready.
 */
#include "locations/beach/store/freezer.hpp"

#include <algorithm>

#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBeachStoreFreezerShelves::WhenStarted() {
    bind.Restart(this, Bind());
}

// The door and the shelves are bound by identifier after a load: each is waited for, a frame at a time.
Routine MWCBeachStoreFreezerShelves::Bind() {
    co_await Until([this] { return static_cast<bool>(rAnim.GetTarget<Extensions::MWEClickObjectAnimation>()); });
    anim = rAnim.GetTarget<Extensions::MWEClickObjectAnimation>();
    anim->onEndAnimReached.Add<&MWCBeachStoreFreezerShelves::ShowShelves>(this);
    anim->onStartAnimReached.Add<&MWCBeachStoreFreezerShelves::HideShelves>(this);
    co_await Until([this] {
        // An empty list passes at once, so a freezer without shelves still becomes ready.
        return std::all_of(shelves.begin(), shelves.end(),
                           [](const Core::RGameObject& shelf) { return static_cast<bool>(shelf.Target()); });
    });
    // Emptied first so that a second run of the routine does not list shelves twice.
    myShelves.clear();
    for (const Core::RGameObject& shelf : shelves)
        myShelves.emplace_back(shelf.Target());
    ready = true;
}

void MWCBeachStoreFreezerShelves::SetShelves(bool shown) {
    // The references are kept across frames, so one that has since become empty is skipped.
    for (const Ref<Engine::SceneObject>& shelf : myShelves)
        if (shelf)
            shelf->SetActive(shown);
}

MW_COMPONENT(MWCBeachStoreFreezerShelves, MWBehaviour, rAnim, shelves);

} // namespace Mirrowen::Locations
