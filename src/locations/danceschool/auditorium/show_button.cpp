/*
 * Runs a three-step stage button: taps lead from off (0) to good (1) to bad (2) and back to off.
 * The index and the button's look change at once, while the good and bad moves wait in pending,
 * the one timer they share with the restore at start. A tap therefore calls off whatever was still
 * waiting. The stage animation is played only when its present frame does not suit the wanted
 * state.
 */
#include "locations/danceschool/auditorium/show_button.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolStageAnim, MWBehaviour) {
    using M = MWCDanceSchoolStageAnim;
    type.Operation<&M::ActivateGood>("ActivateGood");
    type.Operation<&M::ActivateBad>("ActivateBad");
    type.Operation<&M::SetThings>("SetThings");
    type.Operation<&M::DoAfterLoad>("DoAfterLoad");
    MW_FIELDS(M, socket, buttonOff, buttonOn, goodMark, xMark, stageAnim, index);
}

void MWCDanceSchoolStageAnim::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDanceSchoolStageAnim::Clickable_OnPointerDown>(this);
    HandleAfterLoad();
}

bool MWCDanceSchoolStageAnim::AtFirstFrame() const {
    // A missing animation counts as being at its first frame, so turning off then moves nothing.
    return !stageAnim || stageAnim->index < 1;
}

void MWCDanceSchoolStageAnim::PlayStage() {
    if (stageAnim)
        stageAnim->PlayTheAnimation();
}

void MWCDanceSchoolStageAnim::CancelPending() {
    pending.Cancel();
}

void MWCDanceSchoolStageAnim::MoveSocket(float y) {
    // The button's own collider is held while the socket slides, and the hold is kept in deaf.
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    // The end of the slide is reported by name, so the text must match the operation registered as
    // SetThings. With no socket there is no slide to end, and the hold is released at once.
    if (socket)
        SlideLocalY(*socket, y, MoveTime).OnComplete(Owner(), "SetThings");
    else
        deaf.Release();
}

// Sets the height in one step, for restoring a state without a slide; x is kept and z becomes 0.
void MWCDanceSchoolStageAnim::PlaceSocket(float y) {
    if (socket) {
        Engine::Transform& t = socket->GetTransform();
        t.SetLocalPosition({t.LocalPosition().x, y, 0});
    }
}

void MWCDanceSchoolStageAnim::Clickable_OnPointerDown() {
    switch (index) {
    case 0:
        CancelPending();
        Show(buttonOff, false);
        Show(buttonOn, true);
        Show(goodMark, true);
        index = 1;
        // A second tap within Delay cancels this call, so the good move is skipped and only the
        // bad one follows.
        pending = After(*this, Delay, &MWCDanceSchoolStageAnim::ActivateGood);
        break;
    case 1:
        Show(goodMark, false);
        Show(xMark, true);
        CancelPending();
        index = 2;
        pending = After(*this, Delay, &MWCDanceSchoolStageAnim::ActivateBad);
        break;
    case 2:
        CancelPending();
        index = 0;
        Show(buttonOff, true);
        Show(buttonOn, false);
        Show(goodMark, false);
        Show(xMark, false);
        // Once ActivateBad has brought the stage back, nothing is left to move. If this tap came
        // before it ran, that call is cancelled above and the way back is made here.
        if (!AtFirstFrame()) {
            MoveSocket(RestHeight);
            PlayStage();
        }
        break;
    default:
        break;
    }
}

void MWCDanceSchoolStageAnim::ActivateGood() {
    Show(goodMark, true);
    Show(xMark, false);
    MoveSocket(GoodHeight);
    // Played only from the first frame, so a stage already past it is not played again.
    if (AtFirstFrame())
        PlayStage();
}

void MWCDanceSchoolStageAnim::ActivateBad() {
    Show(goodMark, false);
    Show(xMark, true);
    MoveSocket(RestHeight);
    if (!AtFirstFrame())
        PlayStage();
}

void MWCDanceSchoolStageAnim::HandleAfterLoad() {
    CancelPending();
    // Waiting in pending means that a tap within Delay of the start replaces the restore.
    pending = After(*this, Delay, &MWCDanceSchoolStageAnim::DoAfterLoad);
}

// Brings the button, marks, socket and stage in line with the loaded index. It repeats the outcome
// of the taps, but places the socket directly and holds no collider. An index other than 0, 1 or 2
// changes nothing.
void MWCDanceSchoolStageAnim::DoAfterLoad() {
    switch (index) {
    case 0:
        Show(buttonOff, true);
        Show(buttonOn, false);
        Show(goodMark, false);
        Show(xMark, false);
        // In the off state the socket is placed only if the stage must also be played back;
        // otherwise its height is left alone.
        if (!AtFirstFrame()) {
            PlaceSocket(RestHeight);
            PlayStage();
        }
        break;
    case 1:
        CancelPending();
        Show(buttonOff, false);
        Show(buttonOn, true);
        Show(goodMark, true);
        Show(xMark, false);
        PlaceSocket(GoodHeight);
        if (AtFirstFrame())
            PlayStage();
        break;
    case 2:
        CancelPending();
        Show(goodMark, false);
        Show(xMark, true);
        Show(buttonOff, false);
        Show(buttonOn, true);
        PlaceSocket(RestHeight);
        if (!AtFirstFrame())
            PlayStage();
        break;
    default:
        break;
    }
}

} // namespace Mirrowen::Locations
