/*
 * Moves a wash machine through its two journeys. MoveIn brings it over the car and sets isRedy,
 * and StartPass runs the pass, lifts or lowers the machine off the car and frees the panel.
 * SendBack breaks off whatever is running and goes through MoveBackPart1, MoveBackPart2 and Return
 * to the rest place. The panel's isGone, buttons and exit button are changed along the way, so the
 * order of steps matters.
 */
#include "locations/garage/car_wash/wash_station.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car_wash/control_panel.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCGarageWashStation::WhenStarted() {
    // Each station keeps one controller for each of its two sounds for as long as it stands.
    if (!SoundCtrl)
        SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (!SoundCtrl2) {
        SoundCtrl2 = BorrowSound(*this, Sound2, {.keep = true, .at = this});
        if (SoundCtrl2)
            SoundCtrl2->SetLoop(true);
    }
    // The door's height now counts as shut, and both door moves are measured from it, so the door
    // must be shut when the station starts.
    if (Engine::SceneObject* door = Door())
        doorShutY = door->GetTransform().LocalPosition().y;
}

void MWCGarageWashStation::StopTravelSound() {
    if (SoundCtrl)
        SoundCtrl->Stop();
}

void MWCGarageWashStation::PlayParticles(bool play) {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : particle)
        if (p) {
            if (play)
                p->Play();
            else
                p->Stop();
        }
}

Tween MWCGarageWashStation::MoveDoor(bool open) {
    Engine::SceneObject* door = Door();
    if (!door)
        return {};
    // The target is a fixed height, not a step, so opening an open door doesn't lift it further.
    const float y = doorShutY + (open ? DOOR_LIFT : 0.f);
    return Tween::Move(*door, {0, y, 0}, DOOR_TIME).Axes(Engine::Axes::Y).Local().Ease(Engine::Ease::Linear);
}

void MWCGarageWashStation::MoveIn() {
    if (SoundCtrl)
        SoundCtrl->Play();
    float delay = 0;
    if (Door()) {
        MoveDoor(true);
        delay = DOOR_TIME;
    } else if (Extensions::MWEObjectAnimation* anim = Animation()) {
        anim->PlayTheAnimation();
    }
    // The move is relative and must begin at the rest height: the dryer goes from 11.18 down by
    // 6.9 to 4.28. With a door it waits 0.5 s for the opening and arrives after 2.5 s.
    Tween::MoveBy(Owner(), {0, layout.moveIn, 0}, TRAVEL_TIME)
        .Ease(Engine::Ease::Linear)
        .Delay(delay)
        .OnComplete([this] { Arrived(); });
}

void MWCGarageWashStation::Arrived() {
    StopTravelSound();
    WhenArrived();
    if (Ref<MWCGarageCarWasher> washer = Sequencer())
        washer->isRedy = true;
}

void MWCGarageWashStation::StartPass() {
    pass.Restart(this, Pass());
}

Routine MWCGarageWashStation::Pass() {
    Ref<MWCGarageCarWasher> washer = Sequencer();
    // Kept for the end of the pass, since currentModule is the panel's and can change meanwhile;
    // -1 means there is no light to put out.
    ranModule = washer ? static_cast<int>(washer->currentModule) : -1;
    if (SoundCtrl2)
        SoundCtrl2->Play();
    PlayParticles(true);
    WhenPassStarts();
    Tween::MoveBy(Owner(), {-PASS_LENGTH, 0, 0}, PASS_TIME).Ease(Engine::Ease::Linear);
    // Each wait outlasts its move by 0.01 s, so one move is over before the opposite one starts
    // and the two cancel out. Out, back and off the car take 10.03 s together.
    co_await Seconds(PASS_TIME + 0.01f);
    Tween::MoveBy(Owner(), {PASS_LENGTH, 0, 0}, PASS_TIME).Ease(Engine::Ease::Linear);
    co_await Seconds(PASS_TIME + 0.01f);

    if (SoundCtrl2)
        SoundCtrl2->Stop();
    if (SoundCtrl)
        SoundCtrl->Play();
    PlayParticles(false);
    WhenLeaving();
    Tween::MoveBy(Owner(), {0, -layout.moveIn, 0}, TRAVEL_TIME).Ease(Engine::Ease::Linear);
    co_await Seconds(TRAVEL_TIME + 0.01f);

    StopTravelSound();
    if (Door())
        MoveDoor(false);
    else if (Extensions::MWEObjectAnimation* anim = Animation())
        anim->PlayTheAnimation();
    // The soap bar frees the module here and pauses for 0 s; the default frees it after the pause,
    // 0.51 s with a door and 0.5 s without. Either way the exit button comes on last.
    const PassEnd end = EndOfPass();
    if (end.freedFirst)
        if ((washer = Sequencer()))
            FreeTheModule(*washer);
    co_await Seconds(end.pause);

    washer = Sequencer();
    if (!washer)
        co_return;
    if (!end.freedFirst)
        FreeTheModule(*washer);
    washer->ExitButtonOn(true);
    if (washer->startButtonOff)
        washer->startButtonOff->SetActive(false);
}

void MWCGarageWashStation::FreeTheModule(MWCGarageCarWasher& washer) const {
    washer.currentModule = MWCGarageCarWasher::Modules::none;
    // The light of the module that ran goes off: the water bar serves both Wash and Rinse.
    if (ranModule >= 0)
        washer.ShowLight(static_cast<MWCGarageCarWasher::Modules>(ranModule), false);
}

// Stops the routines first, so a pass cut short can't go on to start further moves or switch the
// exit button on. Its remaining steps are lost, which is why MoveBackPart1 itself stops the
// particles and the working sound. The module and its light are left as they are.
void MWCGarageWashStation::SendBack() {
    StopAllRoutines();
    Tween::Stop(Owner());
    if (Engine::SceneObject* door = Door())
        Tween::Stop(*door);
    if (Ref<MWCGarageCarWasher> washer = Sequencer())
        washer->isGone = false;
    MoveBackPart1();
}

void MWCGarageWashStation::MoveBackPart1() {
    if (Ref<MWCGarageCarWasher> washer = Sequencer()) {
        washer->SetButtonsActive(false);
        if (washer->start)
            washer->start->SetEnabled(false);
    }
    PlayParticles(false);
    if (SoundCtrl2)
        SoundCtrl2->Stop();
    const Vec3 at = GetTransform().Position();
    // Time depends on the distance: 8 units off at speed 4 takes 2 s. The height is kept until
    // this move completes and starts the next part.
    Tween::Move(Owner(), {layout.restX, at.y, at.z})
        .Axes(Engine::Axes::X)
        .Speed(BACK_SPEED)
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { MoveBackPart2(); });
}

void MWCGarageWashStation::MoveBackPart2() {
    back.Restart(this, Return());
}

Routine MWCGarageWashStation::Return() {
    if (SoundCtrl)
        SoundCtrl->Play();
    const Vec3 at = GetTransform().Position();
    // This move has a fixed time whatever the distance, so even a station already at rest keeps
    // the buttons locked for about 2.5 s.
    Tween::Move(Owner(), {at.x, layout.restY, at.z}, TRAVEL_TIME).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    co_await Seconds(TRAVEL_TIME + 0.01f);
    StopTravelSound();
    if (Door()) {
        // Shut, not lowered by a step: a station sent back while at rest leaves its door where it is.
        MoveDoor(false);
        co_await Seconds(DOOR_TIME + 0.01f);
    } else {
        if (Extensions::MWEObjectAnimation* anim = Animation())
            anim->PlayTheAnimation();
        co_await Seconds(SETTLE_TIME);
    }
    // Only here do isGone and the buttons come back, once the door or animation has had its time;
    // a return stopped earlier leaves them off until a later one finishes.
    if (Ref<MWCGarageCarWasher> washer = Sequencer()) {
        washer->isGone = true;
        washer->SetButtonsActive(true);
        if (washer->start)
            washer->start->SetEnabled(true);
    }
}

MW_COMPONENT(MWCGarageWashStation, MWBehaviour, Sound, Sound2, particle);

} // namespace Mirrowen::Locations
