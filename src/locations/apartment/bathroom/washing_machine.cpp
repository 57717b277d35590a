#include "locations/apartment/bathroom/washing_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr int lightOnChild = 4, lightOffChild = 5;
} // namespace

void MWCApartmentWashingMachine::WhenStarted() {
    washingAnim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    doorAnim = GetInChildren<Extensions::MWEClickObjectAnimation>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (doorAnim)
        doorClickable = doorAnim->Get<MWClickableObject>();
    ShowChild(lightOnChild, false);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCApartmentWashingMachine::Clickable_OnPointerDown>(this);
    if (doorClickable)
        doorClickable->OnPointerDown.Add<&MWCApartmentWashingMachine::DoorClickable_OnPointerDown>(this);
    if (washingSound) {
        aud = BorrowSound(*this, washingSound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
}

void MWCApartmentWashingMachine::ShowChild(int index, bool on) {
    if (index < GetTransform().ChildCount())
        GetTransform().Child(index)->Owner().SetActive(on);
}

void MWCApartmentWashingMachine::Light(bool on) {
    ShowChild(lightOnChild, on);
    ShowChild(lightOffChild, !on);
}

// The door's own animation has taken this tap's first step already; the frame it left is where it rested: shut
// (frame 0) means it is opening and the drum's inside shows, the last frame means it is shutting and hides it. A
// door that did not move at the tap (held shut by a wash) changes nothing.
void MWCApartmentWashingMachine::DoorClickable_OnPointerDown() {
    if (!clothesSocket || !doorAnim || !doorAnim->isPlaying)
        return;
    const int left = doorAnim->index + (doorAnim->inverse ? 1 : -1);
    if (left == 2)
        clothesSocket->Owner().SetActive(false);
    else if (left == 0)
        clothesSocket->Owner().SetActive(true);
}

void MWCApartmentWashingMachine::Clickable_OnPointerDown() {
    if (!clothesSocket || clothesSocket->GetTransform().ChildCount() == 0)
        return;
    if (!doorAnim || doorAnim->index != 0 || doorAnim->isPlaying)
        return;
    if (washingAnim)
        washingAnim->Owner().SetActive(true);
    Light(true);
    if (clickable)
        clickable->SetEnabled(false);
    doorAnim->SetEnabled(false);
    inWash = true;
    washing.Restart(this, Wash());
}

Routine MWCApartmentWashingMachine::Wash() {
    if (washingAnim)
        washingAnim->PlayTheAnimation();
    if (aud && !aud->IsPlaying())
        aud->Play();
    co_await Seconds(washTime);
    FinishWash();
}

void MWCApartmentWashingMachine::FinishWash() {
    inWash = false;
    if (washingAnim) {
        washingAnim->StopAnimation(true);
        washingAnim->index = 0;
    }
    if (doorAnim)
        doorAnim->SetEnabled(true);
    if (clickable)
        clickable->SetEnabled(true);
    if (washingAnim)
        washingAnim->Owner().SetActive(false);
    Light(false);
    PlayOnce(*this, dingSound, {.at = this});
    if (aud && aud->IsPlaying())
        aud->Stop();
}

// A save never finds a wash half done: the button and the door would be stored switched off for good. Nor does a
// machine switched off in the middle keep them off.
void MWCApartmentWashingMachine::WhenSaving() {
    if (!inWash)
        return;
    washing.Stop();
    FinishWash();
}

void MWCApartmentWashingMachine::WhenDisabled() {
    WhenSaving();
}

MW_COMPONENT(MWCApartmentWashingMachine, MWBehaviour, washingSound, dingSound, clothesSocket);

} // namespace Mirrowen::Locations
