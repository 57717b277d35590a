/*
 * Mutes a clickable for a while after each tap by switching its collider off and on. The pointer
 * handler raises a flag, closes the collider and books a timed call; that call lowers the flag and
 * opens the collider again.
 */
#include "locations/firestation/rest_room/tap_lock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCClickCooldown::WhenStarted() {
    onCooldown = false;
    // A zero or negative time from the scene falls back to half a second.
    if (time <= 0)
        time = 0.5f;
    if (!click)
        return;
    click = Get<MWClickableObject>();
    if (!click)
        return;
    SetCollider();
    click->OnPointerDown.Add<&MWCClickCooldown::HandleClick>(this);
}

void MWCClickCooldown::SetCollider() {
    if (click)
        click->SetCollider(!onCooldown);
}

void MWCClickCooldown::HandleClick() {
    if (onCooldown)
        return;
    onCooldown = true;
    SetCollider();
    cooldown = After(*this, time, &MWCClickCooldown::Cooldown);
}

void MWCClickCooldown::Cooldown() {
    onCooldown = false;
    SetCollider();
}

MW_COMPONENT(MWCClickCooldown, MWBehaviour, time, click);

} // namespace Mirrowen::Locations
