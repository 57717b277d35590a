/*
 * Starts a colour fade on the cup in the filler's socket when filling begins and cuts it off when
 * filling ends. The cup is looked up afresh at each start, so the component holds on to none
 * between fills.
 */
#include "locations/park/drinks/drink_colour.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/park/drinks/named_part.hpp"

namespace Mirrowen::Locations {
void MWCBriskoWaterFillerColor::WhenStarted() {
    waterFiller = Get<Extensions::MWEWaterFiller>();
    if (!waterFiller)
        return;
    waterFiller->OnStartFill.Add<&MWCBriskoWaterFillerColor::FillStarted>(this);
    waterFiller->OnStopFill.Add<&MWCBriskoWaterFillerColor::FillStopped>(this);
}

void MWCBriskoWaterFillerColor::FillStarted() {
    if (!waterFiller || !waterFiller->socket)
        return;
    Ref<MWDraggableObject> cup = waterFiller->socket->GetInChildren<MWDraggableObject>();
    Ref<MWSprites> sprites = cup ? cup->GetInChildren<MWSprites>() : nullptr;
    // The search starts at the cup's sprites, and a cup without them or without an active part of
    // that name is left as it is.
    Engine::Transform* part = sprites ? FirstActiveNamed(sprites->GetTransform(), targetName) : nullptr;
    if (!part)
        return;
    // Each picture fades from the colour it has now, so a resumed fill takes the whole
    // fillDuration again for what is left.
    for (const Ref<Engine::SpriteRenderer>& picture : part->Owner().GetAllInChildren<Engine::SpriteRenderer>())
        ColorTo(picture, picture->GetColor(), color, fillDuration, 0);
}

void MWCBriskoWaterFillerColor::FillStopped() {
    // This ends every routine running on this component, not just one picture's fade.
    Engine::StopAllRoutines(*this);
}

MW_COMPONENT(MWCBriskoWaterFillerColor, MWCBrisko1Color, fillDuration, color, targetName);

} // namespace Mirrowen::Locations
