/*
 * A single routine steps currentState through the list of pictures, down while the pile is blown
 * and up otherwise. Setting the flag raises OnBoolChanged, and BlowStep answers by replacing the
 * running routine with the one the flag asks for. The blowing place only turns its region's enter,
 * leave and drop events into that flag.
 */
#include "locations/grandparents/yard/leaf_pile.hpp"

#include <algorithm>

#include "core/sockets/mw_hovering.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsLeafPile::WhenStarted() {
    spriteRenderer = Get<Engine::SpriteRenderer>();
    OnBoolChanged.Add<&MWCGrandparentsLeafPile::BlowStep>(this);
    // No event has been raised yet, so the first routine is started by hand.
    BlowStep();
}

void MWCGrandparentsLeafPile::SetIsBeingBlown(bool value) {
    isBeingBlown = value;
    OnBoolChanged();
}

void MWCGrandparentsLeafPile::BlowStep() {
    // Without this the old routine would go on, and growing and shrinking would pull currentState
    // in opposite directions.
    StopAllRoutines();
    Engine::StartRoutine(*this, isBeingBlown ? Shrinking() : Growing());
}

void MWCGrandparentsLeafPile::Show() {
    if (spriteRenderer && currentState >= 0 && currentState < static_cast<int>(leaves.size()))
        spriteRenderer->SetSprite(leaves[static_cast<std::size_t>(currentState)]);
}

Routine MWCGrandparentsLeafPile::Shrinking() {
    do {
        // The wait comes first, so a pile at picture 3 reaches 0 after three waits of blowingRate,
        // and the routine then ends.
        co_await Seconds(blowingRate);
        currentState = std::max(currentState - 1, 0);
        Show();
    } while (currentState > 0);
}

// At the full pile it keeps showing the last picture until the next step.
Routine MWCGrandparentsLeafPile::Growing() {
    // An empty list gives 0 here instead of -1; Show then finds no picture at that index and does
    // nothing.
    const int last = std::max(static_cast<int>(leaves.size()) - 1, 0);
    while (true) {
        co_await Seconds(regenerationRate);
        currentState = std::min(currentState + 1, last);
        Show();
    }
}

MW_REGISTER(MWCGrandparentsLeafPile, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsLeafPile, leaves, currentState, regenerationRate, blowingRate, spriteRenderer);
    type.Event<&MWCGrandparentsLeafPile::OnBoolChanged>("OnBoolChanged");
    type.Operation<&MWCGrandparentsLeafPile::SetIsBeingBlown>("SetIsBeingBlown");
}

void MWCGrandparentsLeafBlowPlace::WhenStarted() {
    region->OnDraggableEnterRegion.Add<&MWCGrandparentsLeafBlowPlace::Blown>(this);
    region->OnDraggableLeaveRegion.Add<&MWCGrandparentsLeafBlowPlace::Left>(this);
    region->OnDraggableDropOverRegion.Add<&MWCGrandparentsLeafBlowPlace::Left>(this);
}

void MWCGrandparentsLeafBlowPlace::Blow(bool on) {
    if (pile)
        pile->SetIsBeingBlown(on);
}

MW_COMPONENT(MWCGrandparentsLeafBlowPlace, MWBehaviour, pile);

} // namespace Mirrowen::Locations
