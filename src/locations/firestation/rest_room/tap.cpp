#include "locations/firestation/rest_room/tap.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/liquids/cup.hpp"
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
    if (const Ref<Extensions::MWELiquidItem> liquid = water->socket->FirstChild()->Get<Extensions::MWELiquidItem>()) {
        PlayAnim(liquid->scale < liquid->maxScale);
        PlayAnim(false);
    }
}

void MWCWaterfillerFix::PlayAnim(bool isOn) {
    if (water && water->anim)
        water->anim->Play(isOn ? "on" : "off");
}

MW_COMPONENT(MWCWaterfillerFix, MWBehaviour);

} // namespace Mirrowen::Locations
