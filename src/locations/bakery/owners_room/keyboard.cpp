/*
 * Counts presses and, at every PRESSES_PER_SCREEN of them, hides the current child of screenParent
 * and shows the next. WhenStarted takes the first active picture as the current one, so the first
 * change hides what the scene was showing.
 */
#include "locations/bakery/owners_room/keyboard.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// Gives null without a parent or for an index outside its children, so callers test the result.
Engine::SceneObject* MWCBakeryChangeScreenKeyboard::Screen(int i) const {
    if (!screenParent || i < 0 || i >= screenParent->ChildCount())
        return nullptr;
    return &screenParent->Child(i)->Owner();
}

void MWCBakeryChangeScreenKeyboard::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCBakeryChangeScreenKeyboard::Pressed>(this);
    activeIndex = 0;
    for (int i = 0; i < screenNumber; ++i)
        if (Engine::SceneObject* s = Screen(i); s && s->ActiveSelf()) {
            activeIndex = i;
            break;
        }
}

void MWCBakeryChangeScreenKeyboard::Pressed() {
    // The count rises before the test: presses 1 and 2 return here, press 3 goes on and resets it.
    if (++clickcc < PRESSES_PER_SCREEN || screenNumber <= 0)
        return;
    clickcc = 0;
    if (Engine::SceneObject* s = Screen(activeIndex))
        s->SetActive(false);
    // With four screens, index 3 gives (3 + 1) % 4 = 0. The check above keeps zero from being the
    // divisor.
    activeIndex = (activeIndex + 1) % screenNumber;
    if (Engine::SceneObject* s = Screen(activeIndex))
        s->SetActive(true);
}

MW_COMPONENT(MWCBakeryChangeScreenKeyboard, MWBehaviour, screenNumber, screenParent);

} // namespace Mirrowen::Locations
