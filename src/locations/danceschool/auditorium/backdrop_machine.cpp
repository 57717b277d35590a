/*
 * Pages a preview on the machine's screen and hangs the matching backdrop on the stage when asked.
 * The two share index: paging changes it and the screen at once, while the stage follows only on
 * apply or at the next start. Every press shows a pressed button and leaves one timer to put the
 * buttons back.
 */
#include "locations/danceschool/auditorium/backdrop_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolBgMachine, MWBehaviour) {
    using M = MWCDanceSchoolBgMachine;
    type.Operation<&M::SetButtonsBack>("SetButtonsBack");
    MW_FIELDS(M, machineBGs, machineBg, stageBackdrops, leftArrow, rightArrow, applyArrow, leftPressed, rightPressed,
              applyPressed, index);
}

void MWCDanceSchoolBgMachine::WhenStarted() {
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCDanceSchoolBgMachine::LeftArrow_OnPointerDown>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCDanceSchoolBgMachine::RightArrow_OnPointerDown>(this);
    if (applyArrow)
        applyArrow->OnPointerDown.Add<&MWCDanceSchoolBgMachine::ApplyArrow_OnPointerDown>(this);
    ShowPreview();
    HangBackdrop();
    SetButtonsBack();
}

void MWCDanceSchoolBgMachine::ShowPreview() {
    if (machineBg && index >= 0 && index < static_cast<int>(machineBGs.size()))
        machineBg->SetSprite(machineBGs[index]);
}

void MWCDanceSchoolBgMachine::HangBackdrop() {
    // At most one backdrop is on. An index beyond this list hides them all, so its order and
    // length should match the previews.
    for (int i = 0; i < static_cast<int>(stageBackdrops.size()); ++i)
        Show(stageBackdrops[i], i == index);
}

void MWCDanceSchoolBgMachine::Press(const Ref<Engine::SceneObject>& pressed) {
    // Without this, the timer of an earlier press could release the new button too soon.
    back.Cancel();
    Show(pressed, true);
}

void MWCDanceSchoolBgMachine::Page(int step, const Ref<Engine::SceneObject>& pressed) {
    Press(pressed);
    const int count = static_cast<int>(machineBGs.size());
    // Adding count keeps the index from going negative, as C++ remainders keep the sign. With four
    // previews, left from 0 gives -1, then 3; right from 3 gives 0.
    if (count > 0)
        index = ((index + step) % count + count) % count;
    ShowPreview();
    back = After(*this, PressedTime, &MWCDanceSchoolBgMachine::SetButtonsBack);
}

void MWCDanceSchoolBgMachine::ApplyArrow_OnPointerDown() {
    Press(applyPressed);
    HangBackdrop();
    back = After(*this, PressedTime, &MWCDanceSchoolBgMachine::SetButtonsBack);
}

// Clears all three, since two quick presses on different buttons leave both looking pressed until
// the one timer ends.
void MWCDanceSchoolBgMachine::SetButtonsBack() {
    Show(leftPressed, false);
    Show(rightPressed, false);
    Show(applyPressed, false);
}

} // namespace Mirrowen::Locations
