/*
 * Fills or recolours the portion drawn on a spoon held over the tub, once the hover record shows
 * enough time. What the spoon holds is read from its own sprite and colour, so the tub keeps no
 * record of spoons.
 */
#include "locations/beach/beach/ice_cream_tub.hpp"

#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/cutlery.hpp"

namespace Mirrowen::Locations {

namespace {

// Colours are compared channel by channel with a small tolerance, since floats that mean the same
// colour may differ slightly.
bool SameColour(Color a, Color b) {
    constexpr float e = 0.00001f;
    return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e && std::abs(a.a - b.a) < e;
}

} // namespace

void MWCIceCreamScoop::WhenStarted() {
    hover->OnDraggableHoldHover.Add<&MWCIceCreamScoop::HandleOnDraggableHoldHover>(this);
}

void MWCIceCreamScoop::HandleOnDraggableHoldHover(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Extensions::MWESilverware> silverware = draggable->Get<Extensions::MWESilverware>();
    if (!silverware || !silverware->foodSprite)
        return;
    Core::ISensitive::HoveringData* held = hover->GetHoverData(draggable);
    if (!held)
        return;
    Engine::SpriteRenderer& portion = *silverware->foodSprite;
    const Ref<Engine::Sprite> shown = portion.GetSprite();
    const bool emptySpoon =
        silverware->Owner().Name() == SPOON_NAME &&
        ((shown && shown->Name().find("transparent") != std::string::npos) || (!shown && silverware->isEmpty()));
    // A spoon already showing this colour stops here, so holding it on does not repeat the sound.
    if (!emptySpoon && (silverware->isEmpty() || SameColour(portion.GetColor(), iceCreamColor)))
        return;
    if (held->hoverTime <= spoonDelay)
        return;
    // Starting the time from zero makes the next change wait the full delay again.
    held->hoverTime = 0;
    Take(portion, emptySpoon);
}

void MWCIceCreamScoop::Take(Engine::SpriteRenderer& portion, bool newScoop) {
    // Only an empty spoon gets a new sprite; a filled one keeps the shape of its portion and
    // changes colour.
    if (newScoop)
        portion.SetSprite(iceCreamSprite);
    portion.SetColor(iceCreamColor);
    PlayOnce(*this, takeSound, {.at = this});
}

MW_COMPONENT(MWCIceCreamScoop, MWBehaviour, spoonDelay, iceCreamSprite, iceCreamColor, takeSound);

} // namespace Mirrowen::Locations
