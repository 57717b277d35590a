/*
 * Runs the projector as two chained phases. A tap flips isOn and starts the fan, the remote's
 * tweens and the screen's roll together; the end of the roll calls ReEnableBoxCol, which settles
 * the remote, shows or hides the slide and takes taps again. The hold in rolling spans both phases
 * and doubles as the busy flag. The index i is shared by the arrows, the slide and the sound
 * button, so picture and call stay in step. Saving cuts all this short and puts each part straight
 * into its off state.
 */
#include "locations/school/classroom/projector.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;

void MWCSchoolProjector::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolProjector::Clickable_OnPointerDown>(this);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCSchoolProjector::LeftArrow_OnPointerDown>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCSchoolProjector::RightArrow_OnPointerDown>(this);
    if (soundClick)
        soundClick->OnPointerDown.Add<&MWCSchoolProjector::SoundClick_OnPointerDown>(this);
    // The first clip only serves to get a controller; SoundClick_OnPointerDown sets the clip of
    // the current slide before it plays.
    if (!animalSounds.empty())
        audContr = BorrowSound(*this, animalSounds.front(), {.keep = true, .at = this});
    SetSlideShown(false);
    if (projectorRunning) {
        runningContr = BorrowSound(*this, projectorRunning, {.keep = true, .at = this});
        if (runningContr) {
            runningContr->SetLoop(true);
            runningContr->SetLockZToCamera(true);
            runningContr->Source(); // fetched now, so that it never plays by itself when switched on
        }
    }
}

void MWCSchoolProjector::SetSlideShown(bool shown) {
    if (slide)
        slide->SetEnabled(shown);
}

void MWCSchoolProjector::ShowSlide() {
    // The range check also covers an empty list, since ReEnableBoxCol calls this with i at 0
    // whether or not there are slides.
    if (slide && i >= 0 && i < static_cast<int>(animals.size()))
        slide->SetSprite(animals[static_cast<std::size_t>(i)]);
}

void MWCSchoolProjector::SetLooks(bool on) {
    if (onState)
        onState->SetActive(on);
    if (offState)
        offState->SetActive(!on);
}

void MWCSchoolProjector::Clickable_OnPointerDown() {
    if (rolling.Holding())
        return;
    // Taken before anything moves and kept until ReEnableBoxCol or a save releases it, so that a
    // second tap cannot flip isOn in the middle of a roll.
    rolling = Hold(Get<Engine::Collider2D>());
    isOn = !isOn;
    if (isOn) {
        if (runningContr)
            runningContr->Play();
        TurnOnRemote();
    } else {
        // Switching off hides the slide at once, before the screen rolls up; switching on leaves
        // it hidden until ReEnableBoxCol finds the screen down.
        SetSlideShown(false);
        if (runningContr)
            runningContr->Stop();
        TurnOffRemote();
    }
    SetLooks(isOn);
    if (whiteCanvas) {
        Ref<MWCSchoolProjector> self(this);
        Tween::Scale(*whiteCanvas, {1, isOn ? ScreenDown : 1, 1}, RollTime)
            .Axes(Engine::Axes::Y)
            .Ease(Ease::Linear)
            .OnComplete([self] {
                if (self)
                    self->ReEnableBoxCol();
            });
    } else {
        // With no screen there is no tween to wait for; without this call the hold would stay and
        // the projector would take no more taps.
        ReEnableBoxCol();
    }
}

void MWCSchoolProjector::TurnOnRemote() {
    if (!projectorController)
        return;
    // The negative x mirrors the remote. It grows to 1.3 here, and ReEnableBoxCol brings it back
    // to 1.
    Tween::Scale(*projectorController, {-1.3f, 1.3f, 1}, RollTime).Axes(Engine::Axes::XY).Ease(Ease::Linear);
    Tween::Move(*projectorController, {RemoteOut.x, RemoteOut.y, 0}, RollTime)
        .Axes(Engine::Axes::XY)
        .Local()
        .Ease(Ease::Linear);
}

void MWCSchoolProjector::TurnOffRemote() {
    if (!projectorController)
        return;
    // Only the position is tweened; the remote keeps the scale it had.
    Tween::Move(*projectorController, {RemoteAway.x, RemoteAway.y, 0}, RollTime)
        .Axes(Engine::Axes::XY)
        .Local()
        .Ease(Ease::Linear);
}

void MWCSchoolProjector::ReEnableBoxCol() {
    if (isOn && projectorController) {
        Tween::Scale(*projectorController, {-1, 1, 1}, SettleTime).Axes(Engine::Axes::XY).Ease(Ease::Linear);
        // The remote first overshoots to (1.93, 1.71), then draws back to (1.54, 1.32) in half a
        // second.
        Tween::Move(*projectorController, {RemoteSettled.x, RemoteSettled.y, 0}, SettleTime)
            .Axes(Engine::Axes::XY)
            .Local()
            .Ease(Ease::Linear);
    }
    SetSlideShown(isOn);
    // Each switch, on or off, goes back to the first slide.
    i = 0;
    ShowSlide();
    rolling.Release();
}

void MWCSchoolProjector::RightArrow_OnPointerDown() {
    if (animals.empty())
        return;
    // With three slides, 2 + 1 reaches the size and wraps to 0.
    i = i + 1 >= static_cast<int>(animals.size()) ? 0 : i + 1;
    ShowSlide();
}

void MWCSchoolProjector::LeftArrow_OnPointerDown() {
    if (animals.empty())
        return;
    // With three slides, 0 - 1 falls below zero and wraps to 2.
    i = i - 1 < 0 ? static_cast<int>(animals.size()) - 1 : i - 1;
    ShowSlide();
}

void MWCSchoolProjector::SoundClick_OnPointerDown() {
    // The sounds are a separate list that may be shorter than the slides; a slide without one
    // stays silent.
    if (i < 0 || i >= static_cast<int>(animalSounds.size()))
        return;
    if (!audContr)
        audContr = BorrowSound(*this, animalSounds[static_cast<std::size_t>(i)], {.keep = true, .at = this});
    if (!audContr)
        return;
    if (audContr->IsPlaying())
        audContr->Stop();
    if (Ref<Engine::AudioSource> source = audContr->Source())
        source->SetClip(animalSounds[static_cast<std::size_t>(i)]);
    audContr->Play();
}

void MWCSchoolProjector::WhenSaving() {
    HandleBeforeSave();
}

// A save finds the projector dark and silent, its screen up and its remote put away.
void MWCSchoolProjector::HandleBeforeSave() {
    if (whiteCanvas) {
        // The tween is stopped first, or it would go on changing the scale set by hand below.
        Tween::Stop(*whiteCanvas);
        Engine::Transform& t = whiteCanvas->GetTransform();
        Vec3 s = t.LocalScale();
        s.y = 1;
        t.SetLocalScale(s);
    }
    if (projectorController) {
        Tween::Stop(*projectorController);
        projectorController->GetTransform().SetLocalPosition({RemoteAway.x, RemoteAway.y, 0});
    }
    SetLooks(false);
    SetSlideShown(false);
    if (runningContr)
        runningContr->Stop();
    isOn = false;
    // The roll has been stopped above, so the hold is let go here and not left to its completion.
    rolling.Release();
}

MW_COMPONENT(MWCSchoolProjector, MWBehaviour, animals, animalSounds, whiteCanvas, onState, offState, slide,
             projectorController, leftArrow, rightArrow, soundClick, projectorRunning);

} // namespace Mirrowen::Locations
