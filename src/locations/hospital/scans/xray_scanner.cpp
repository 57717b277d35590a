/*
 * Moves the scanner head by two routes, dragging and arrow steps, which both end in MoveImage so
 * that the screen picture follows. Sideways movement is applied to the head's parent and vertical
 * movement to the head itself. The arrows are connected at once, while the head is connected by a
 * routine that waits for its reference, so the arrow handlers must cope with a head that is still
 * null.
 */
#include "locations/hospital/scans/xray_scanner.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHospitalXray::WhenStarted() {
    for (const Ref<MWClickableObject>& arrow : {leftBut, rightBut})
        if (arrow) {
            arrow->OnPointerDown.Add<&MWCHospitalXray::HandleButtonDown>(this);
            arrow->OnPointerUp.Add<&MWCHospitalXray::HandleButtonUp>(this);
        }
    if (leftBut)
        leftBut->OnPointerHold.Add<&MWCHospitalXray::HandleLeft>(this);
    if (rightBut)
        rightBut->OnPointerHold.Add<&MWCHospitalXray::HandleRight>(this);
    setup.Restart(this, YSetup());
}

Routine MWCHospitalXray::YSetup() {
    while (!rhead.IsAssigned())
        co_await Seconds(1);
    head = rhead.Target()->Get<MWClickableObject>();
    if (!head)
        co_return;
    // This sound is borrowed at the head's place, so it must come after the head has been found.
    if (sound)
        aud = BorrowSound(*this, sound, {.at = head.Get()});
    if (holdSound) {
        aud2 = BorrowSound(*this, holdSound);
        if (aud2)
            aud2->SetLoop(true);
    }
    head->SetCollider(true);
    head->OnPointerDown.Add<&MWCHospitalXray::HandleDown>(this);
    head->OnPointerUp.Add<&MWCHospitalXray::HandleUp>(this);
    head->OnPointerHold.Add<&MWCHospitalXray::HandleHold>(this);
}

void MWCHospitalXray::ShowBackground(bool show) {
    if (Engine::SceneObject* backdrop = rbackground)
        backdrop->SetActive(show);
}

void MWCHospitalXray::HandleButtonDown() {
    ShowBackground(true);
    // One hand at a time: the head is not dragged while it is stepped.
    if (head)
        headOff = Hold(head->Get<Engine::Collider2D>());
    // A sound that is already playing runs on instead of starting over.
    for (const Ref<MWAudioController>& a : {aud, aud2})
        if (a && !a->IsPlaying())
            a->Play();
}

void MWCHospitalXray::HandleButtonUp() {
    ShowBackground(false);
    headOff.Release();
    for (const Ref<MWAudioController>& a : {aud, aud2})
        if (a)
            a->Stop();
}

void MWCHospitalXray::Step(float dx) {
    if (!head)
        return;
    position = head->WorldPosition();
    // A step that would cross a limit is refused, not shortened: from 179.50 a step of 0.05 would
    // reach 179.55, past 179.52, so the head stays at 179.50.
    const float x = position.x + dx;
    if (x < limitx1 || x > limitx2)
        return;
    if (Engine::Transform* frame = head->GetTransform().Parent())
        frame->SetPosition(frame->Position() + Vec3{dx, 0, 0});
    MoveImage();
}

void MWCHospitalXray::HandleHold(Vec2 pointer) {
    if (!head)
        return;
    // A drag is clamped instead, so a pointer at 180 puts the frame at exactly 179.52.
    const float x = std::clamp(pointer.x, limitx1, limitx2);
    const float y = std::clamp(pointer.y, limity1, limity2);
    position = {x, y};
    if (Engine::Transform* frame = head->GetTransform().Parent())
        frame->SetPosition({x, frame->Position().y, 0});
    head->SetWorldPositionY(y);
    MoveImage();
}

void MWCHospitalXray::MoveImage() {
    Engine::SceneObject* screen = xrayscreen;
    if (!screen || !head)
        return;
    Engine::Transform& t = screen->GetTransform();
    // The head's range is mapped to a height of 0 to 1.2 for the picture: at 178.22 it is 1.30 of
    // 2.60 along, which gives 0.6.
    const float along = std::abs((head->WorldPositionX() - limitx1) / (limitx2 - limitx1) * 1.2f);
    t.SetLocalPosition({t.LocalPosition().x, along, 0});
}

MW_COMPONENT(MWCHospitalXray, MWBehaviour, leftBut, rightBut, xrayscreen, rhead, rbackground, sound, holdSound,
             position);

} // namespace Mirrowen::Locations
