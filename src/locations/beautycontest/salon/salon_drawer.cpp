/*
 * Shows one of two scene objects, the shut drawer or the open one, and plays a sound at each
 * change made by a tap. WhenStarted prepares the sounds, sets the shut state, then ties each
 * clickable to the opposite move. Clickables, objects and sounds may each be unset, and the rest
 * still works.
 */
#include "locations/beautycontest/salon/salon_drawer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestSalonDrawer::WhenStarted() {
    InitSound(openSound, openSoundAC);
    InitSound(closeSound, closeSoundAC);
    // Show is called directly, since CloseDrawer would play the closing sound at every start.
    Show(false);
    if (drawerClosedClickable)
        drawerClosedClickable->OnPointerDown.Add<&MWCBeautyContestSalonDrawer::OpenDrawer>(this);
    if (drawerOpenedClickable)
        drawerOpenedClickable->OnPointerDown.Add<&MWCBeautyContestSalonDrawer::CloseDrawer>(this);
}

// A controller of its own for each clip, which plays only when asked; none for a clip that is not set.
void MWCBeautyContestSalonDrawer::InitSound(const Ref<Engine::AudioClip>& clip, Ref<MWAudioController>& controller) {
    // An unset clip leaves an empty reference, which is what OpenDrawer and CloseDrawer test
    // before they play.
    controller = clip ? BorrowSound(*this, clip, {.at = this}) : Ref<MWAudioController>();
    if (controller) {
        controller->SetLockZToCamera(true);
        controller->SetLoop(false);
    }
}

void MWCBeautyContestSalonDrawer::Show(bool open) {
    // The two objects get opposite states from one flag, so with both set they are not switched on
    // together.
    if (closedDrawerGO)
        closedDrawerGO->SetActive(!open);
    if (openedDrawerGO)
        openedDrawerGO->SetActive(open);
}

void MWCBeautyContestSalonDrawer::OpenDrawer() {
    if (openSoundAC)
        openSoundAC->Play();
    Show(true);
}

void MWCBeautyContestSalonDrawer::CloseDrawer() {
    if (closeSoundAC)
        closeSoundAC->Play();
    Show(false);
}

MW_REGISTER(MWCBeautyContestSalonDrawer, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestSalonDrawer, drawerClosedClickable, drawerOpenedClickable, closedDrawerGO, openedDrawerGO,
              openSound, closeSound);
}

} // namespace Mirrowen::Locations
