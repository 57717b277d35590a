/*
 * Drives a screen that wakes on a tap, pages through pictures and goes dark when left alone. All
 * taps end by setting the same sleep timer, so the ten seconds run from the latest one.
 */
#include "locations/cinema/studio_hallway/computer.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaComputer::WhenStarted() {
    // Takes the first child that has a sprite renderer in it; with none, display stays empty and
    // the later steps skip it.
    for (const Engine::Transform* child : GetTransform().Children())
        if ((display = child->Owner().GetInChildren<Engine::SpriteRenderer>(true)))
            break;
    if (nr < 0 || nr >= static_cast<int>(screen.size()))
        nr = 0;
    ShowPicture();
    if (display)
        display->SetEnabled(computerIsOn);
    if (computerIsOn)
        sleep = After(*this, 10, &MWCCinemaComputer::turnOffComputer);
}

void MWCCinemaComputer::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    sleep.Cancel();
    if (!computerIsOn) {
        if (display)
            display->SetEnabled(true);
        // The waking tap is not counted. From counter 0, the next two taps raise it to 2 and the
        // third changes the picture.
        computerIsOn = true;
    } else if (counter++ == 2) {
        nr = screen.empty() ? 0 : (nr + 1) % static_cast<int>(screen.size());
        ShowPicture();
        counter = 0;
    }
    sleep = After(*this, 10, &MWCCinemaComputer::turnOffComputer);
}

void MWCCinemaComputer::ShowPicture() {
    // With no pictures nr is 0, which this size check turns away before screen is indexed.
    if (display && nr < static_cast<int>(screen.size()) && screen[nr])
        display->SetSprite(screen[nr]);
}

void MWCCinemaComputer::turnOffComputer() {
    if (display)
        display->SetEnabled(false);
    computerIsOn = false;
}

MW_REGISTER(MWCCinemaComputer, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaComputer, screen, counter, nr, computerIsOn);
    type.Operation<&MWCCinemaComputer::turnOffComputer>("turnOffComputer");
}

} // namespace Mirrowen::Locations
