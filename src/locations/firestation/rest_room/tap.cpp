#include "locations/firestation/rest_room/tap.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/liquid_container.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCWaterfillerFix::WhenStarted() {
    water = Get<Extensions::MWEWaterFiller>();
    if (!water)
        return;
    for (const auto& entry : water->buttons)
        if (entry.button)
            entry.button->OnPointerUp.Add<&MWCWaterfillerFix::HandleClick>(this);
}

void MWCWaterfillerFix::HandleClick() {
    if (!water)
        return;
    if (!water->socket || water->socket->Count() == 0) {
        PlayAnim(water->isPlaying);
        return;
    }
    // With a glass under it the tap shows running while it pours into a glass not yet full, and stands shut once
    // the glass is full.
    if (const Ref<Extensions::MWELiquidItem> liquid = water->socket->FirstChild()->Get<Extensions::MWELiquidItem>())
        PlayAnim(water->isPlaying && liquid->scale < liquid->maxScale);
}

void MWCWaterfillerFix::PlayAnim(bool isOn) {
    if (water && water->anim)
        water->anim->Play(isOn ? "on" : "off");
}

MW_COMPONENT(MWCWaterfillerFix, MWBehaviour);

} // namespace Mirrowen::Locations
