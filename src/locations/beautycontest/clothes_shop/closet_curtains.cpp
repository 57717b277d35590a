/*
 * Switches between two resting states: static curtains shown, or moving pieces drawn over the
 * closet with the tap area active. Each pointer handler sets isMoving and closing, then MoveAll
 * tweens the pieces and ends in ClosingDone or OpeningDone, which set up the new state and clear
 * isMoving. WhenSaving uses the same two endings as a shortcut, so a move can finish by tween or
 * by save.
 */
#include "locations/beautycontest/clothes_shop/closet_curtains.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

Ref<MWClickableObject> ClickableOf(const Ref<Engine::SceneObject>& o) {
    return o ? o->Get<MWClickableObject>() : Ref<MWClickableObject>();
}

} // namespace

void MWCBeautyContestClosetCurtains::WhenStarted() {
    curtainLeftClickable = ClickableOf(staticCurtainLeft);
    curtainRightClickable = ClickableOf(staticCurtainRight);
    curtainFullClickable = ClickableOf(openCurtainsCollider);
    if (curtainLeftClickable)
        curtainLeftClickable->OnPointerDown.Add<&MWCBeautyContestClosetCurtains::HandleCurtainsClose>(this);
    if (curtainRightClickable)
        curtainRightClickable->OnPointerDown.Add<&MWCBeautyContestClosetCurtains::HandleCurtainsClose>(this);
    if (curtainFullClickable)
        curtainFullClickable->OnPointerDown.Add<&MWCBeautyContestClosetCurtains::HandleCurtainsOpen>(this);
}

// done and now must stand for the same method: done is called by name when the first left tween
// completes, now is called directly when there is no such tween. The pieces share moveDuration, so
// that one arrival stands for the whole set. The loop runs over the left list, so right pieces are
// moved only at indexes the left list also has.
void MWCBeautyContestClosetCurtains::MoveAll(const Places& left, const Places& right, const char* done,
                                             void (MWCBeautyContestClosetCurtains::*now)()) {
    bool calledBack = false;
    auto move = [this](const Ref<Engine::SceneObject>& piece, const Places& places, std::size_t i,
                       const char* callBack) {
        // A piece without a place stays where it is, but still takes its time.
        const Ref<Engine::Transform> place = i < places.size() ? places[i] : Ref<Engine::Transform>();
        const Vec3 to = place ? place->Position() : piece->GetTransform().Position();
        Engine::Tween tween = Engine::Tween::Move(*piece, to, moveDuration).Ease(Engine::Ease::Linear);
        if (callBack)
            tween.OnComplete(*this, callBack);
    };
    for (std::size_t i = 0; i < movingCurtainsLeft.size(); ++i) {
        if (i < movingCurtainsRight.size() && movingCurtainsRight[i])
            move(movingCurtainsRight[i], right, i, nullptr);
        if (!movingCurtainsLeft[i])
            continue;
        move(movingCurtainsLeft[i], left, i, i == 0 ? done : nullptr);
        calledBack = calledBack || i == 0;
    }
    // Curtains without a first left piece would stay busy for good.
    if (!calledBack)
        (this->*now)();
}

void MWCBeautyContestClosetCurtains::HandleCurtainsClose() {
    if (isMoving)
        return;
    // Set before MoveAll, which can call ClosingDone at once; set afterwards, the flag would stay
    // true and block further taps.
    isMoving = true;
    closing = true;
    Show(staticCurtainLeft, false);
    Show(staticCurtainRight, false);
    for (std::size_t i = 0; i < movingCurtainsLeft.size(); ++i) {
        Show(movingCurtainsLeft[i], true);
        if (i < movingCurtainsRight.size())
            Show(movingCurtainsRight[i], true);
    }
    MoveAll(movingCurtainTargetPositionsLeft, movingCurtainTargetPositionsRight, "ClosingDone",
            &MWCBeautyContestClosetCurtains::ClosingDone);
}

void MWCBeautyContestClosetCurtains::ClosingDone() {
    isMoving = false;
    // The tap area appears only once the curtains have arrived, and it is what opens them again.
    Show(openCurtainsCollider, true);
}

MWCBeautyContestClosetCurtains::Places
MWCBeautyContestClosetCurtains::OpenPlaces(const Ref<Engine::SceneObject>& curtain) const {
    // Repeats one curtain's transform for each left piece, so three pieces all gather where the
    // static curtain hangs. Without a curtain the entries are null and the pieces stay put.
    return Places(movingCurtainsLeft.size(), curtain ? Ref<Engine::Transform>(&curtain->GetTransform()) : nullptr);
}

void MWCBeautyContestClosetCurtains::HandleCurtainsOpen() {
    if (isMoving)
        return;
    isMoving = true;
    closing = false;
    MoveAll(OpenPlaces(staticCurtainLeft), OpenPlaces(staticCurtainRight), "OpeningDone",
            &MWCBeautyContestClosetCurtains::OpeningDone);
}

// The static curtains take over where the moving pieces have gathered, and bring back the
// clickables that close them.
void MWCBeautyContestClosetCurtains::OpeningDone() {
    for (const Ref<Engine::SceneObject>& piece : movingCurtainsLeft)
        Show(piece, false);
    for (const Ref<Engine::SceneObject>& piece : movingCurtainsRight)
        Show(piece, false);
    Show(openCurtainsCollider, false);
    Show(staticCurtainLeft, true);
    Show(staticCurtainRight, true);
    isMoving = false;
}

void MWCBeautyContestClosetCurtains::WhenSaving() {
    if (!isMoving)
        return;
    const Places left = closing ? movingCurtainTargetPositionsLeft : OpenPlaces(staticCurtainLeft);
    const Places right = closing ? movingCurtainTargetPositionsRight : OpenPlaces(staticCurtainRight);
    auto land = [](const std::vector<Ref<Engine::SceneObject>>& pieces, const Places& places) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i])
                continue;
            // The tween is stopped first so that it can neither move the piece on nor call the
            // ending a second time. A piece halfway from x 0 to x 4 is then set from 2 to 4.
            Engine::Tween::Stop(*pieces[i]);
            if (i < places.size() && places[i])
                pieces[i]->GetTransform().SetPosition(places[i]->Position());
        }
    };
    land(movingCurtainsLeft, left);
    land(movingCurtainsRight, right);
    if (closing)
        ClosingDone();
    else
        OpeningDone();
}

MW_REGISTER(MWCBeautyContestClosetCurtains, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestClosetCurtains, moveDuration, movingCurtainsLeft, movingCurtainsRight,
              movingCurtainTargetPositionsLeft, movingCurtainTargetPositionsRight, staticCurtainLeft,
              staticCurtainRight, openCurtainsCollider);
    // Registered under the exact strings that HandleCurtainsClose and HandleCurtainsOpen pass to
    // MoveAll; a name changed in one place must change in the other.
    type.Operation<&MWCBeautyContestClosetCurtains::ClosingDone>("ClosingDone");
    type.Operation<&MWCBeautyContestClosetCurtains::OpeningDone>("OpeningDone");
}

} // namespace Mirrowen::Locations
