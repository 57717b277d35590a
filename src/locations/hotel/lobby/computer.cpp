/*
 * Counts the keyboard's taps and, on the last of each group, steps curScreen on by one, wrapping
 * to the first screen after the last.
 */
#include "locations/hotel/lobby/computer.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCComputer::WhenStarted() {
    Show();
    if (keyboard)
        keyboard->OnPointerUp.Add<&MWCComputer::HandleClick>(this);
}

void MWCComputer::Show() {
    // An index outside the list leaves the picture as it is.
    if (screen && curScreen >= 0 && curScreen < static_cast<int>(screens.size()))
        screen->SetSprite(screens[curScreen]);
}

void MWCComputer::HandleClick() {
    if (++clickNum < numClick)
        return;
    clickNum = 0;
    if (!screens.empty())
        curScreen = (curScreen + 1) % static_cast<int>(screens.size());
    Show();
}

MW_COMPONENT(MWCComputer, MWBehaviour, screen, screens, keyboard, numClick, curScreen);

} // namespace Mirrowen::Locations
