/*
 * Two small switches worked by taps. The lock flips isLocked and lets Show derive the door's
 * collider, the dummy object and the red light from it; the other component sets one object active
 * exactly when another is not.
 */
#include "locations/street/entrance/toilet_lock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCStreetToiletLock::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetToiletLock::Clicked>(this);
    isLocked = false;
    Show();
}

// A room read back shows the door as its save wrote it; the lock puts it as the lock stands.
void MWCStreetToiletLock::WhenLoaded() {
    if (HasStarted())
        Show();
}

void MWCStreetToiletLock::Clicked() {
    isLocked = !isLocked;
    Show();
}

void MWCStreetToiletLock::Show() {
    if (clickableToDeac)
        if (const Ref<Engine::Collider2D> door = clickableToDeac->Get<Engine::Collider2D>())
            door->SetEnabled(!isLocked);
    if (dummyClickable)
        dummyClickable->SetActive(isLocked);
    if (redLight)
        redLight->SetEnabled(isLocked);
}

MW_COMPONENT(MWCStreetToiletLock, Engine::Behaviour, clickableToDeac, redLight, dummyClickable);

void MWCStreetGetInactiveWith::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetGetInactiveWith::OnClick>(this);
    // A simulated tap runs OnClick once at the start, so the two objects are already opposite
    // before the first real tap. The listener has to be added before it, or it would go unheard.
    clickable->SimulatePointerDown({0, 0});
}

void MWCStreetGetInactiveWith::OnClick() {
    if (setInactiveTo && getInactivityFrom)
        setInactiveTo->SetActive(!getInactivityFrom->ActiveSelf());
}

MW_COMPONENT(MWCStreetGetInactiveWith, MWBehaviour, getInactivityFrom, setInactiveTo);

} // namespace Mirrowen::Locations
