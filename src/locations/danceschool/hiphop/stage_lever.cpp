/*
 * Moves the stage between local y 0 and yValue and keeps the lever, the sockets and the sounds in
 * step with it. A tap holds the lever's collider, starts the slides and flips isOn; the end of the
 * stage's slide calls ActivateBoxcol, which gives the collider back. HandleAfterLoad, run at start
 * and after a load, skips the slides and puts everything where isOn says.
 */
#include "locations/danceschool/hiphop/stage_lever.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/hiphop/bonus_stage.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolMoveStage, MWBehaviour) {
    using M = MWCDanceSchoolMoveStage;
    // The slides name this operation by string when they complete, so the text here must match the
    // one given to OnComplete.
    type.Operation<&M::ActivateBoxcol>("ActivateBoxcol");
    type.Operation<&M::HandleAfterLoad>("HandleAfterLoad");
    MW_FIELDS(M, stage, leverOn, leverOff, charSocket, cdSocket, yValue, onSound, offSound, isOn);
}

void MWCDanceSchoolMoveStage::WhenStarted() {
    ad = Get<MWCDanceSchoolMoveStageAd>();
    clickable->OnPointerDown.Add<&MWCDanceSchoolMoveStage::Clickable_OnPointerDown>(this);
    HandleAfterLoad();
    audContrOn = KeptSound(*this, onSound, false);
    audContrOff = KeptSound(*this, offSound, false);
}

bool MWCDanceSchoolMoveStage::LeverTappable() const {
    Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>();
    return box && box->Enabled();
}

void MWCDanceSchoolMoveStage::ShowLever(bool on) {
    Show(leverOn, on);
    Show(leverOff, !on);
}

void MWCDanceSchoolMoveStage::SetCharSocketCollider(bool on) {
    if (charSocket)
        if (Ref<Engine::BoxCollider2D> box = charSocket->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

Ref<MWSocket> MWCDanceSchoolMoveStage::CdSocket() const {
    return cdSocket ? cdSocket->GetInChildren<MWSocket>(true) : Ref<MWSocket>();
}

void MWCDanceSchoolMoveStage::PlaceStage(float y) {
    if (stage)
        stage->GetTransform().SetLocalPosition({0, y, 0});
    if (cdSocket)
        cdSocket->GetTransform().SetLocalPosition({0, y, 0});
}

void MWCDanceSchoolMoveStage::StopStageTweens() {
    if (stage)
        Engine::Tween::Stop(*stage);
    if (cdSocket)
        Engine::Tween::Stop(*cdSocket);
}

void MWCDanceSchoolMoveStage::Clickable_OnPointerDown() {
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    if (isOn) {
        if (ad)
            ad->HidePlatform();
        ShowLever(false);
        if (audContrOff)
            audContrOff->Play();
        if (charSocket && !charSocket->DraggablesList().empty()) {
            // The dancer is looked up before DiscardAll, while the socket still has a first child
            // to give, and told to stand only once let go.
            Ref<MWDraggableObject> first = charSocket->FirstChild();
            Ref<Extensions::MWECharacterController> dancer =
                first ? first->Get<Extensions::MWECharacterController>() : Ref<Extensions::MWECharacterController>();
            charSocket->DiscardAll();
            if (dancer)
                dancer->ChangeToStanding();
        }
        SetCharSocketCollider(false);
        // Only the stage's slide reports its end; the disc place moves to the same y in the same
        // time and needs no call of its own.
        if (stage)
            SlideLocalY(*stage, yValue, 1).OnComplete(Owner(), "ActivateBoxcol");
        if (cdSocket) {
            SlideLocalY(*cdSocket, yValue, 1);
            if (Ref<MWSocket> disc = CdSocket())
                disc->DiscardAll();
        }
    } else {
        ShowLever(true);
        if (audContrOn)
            audContrOn->Play();
        if (stage)
            SlideLocalY(*stage, 0, 1).OnComplete(Owner(), "ActivateBoxcol");
        if (cdSocket)
            SlideLocalY(*cdSocket, 0, 1);
    }
    // Flipped before the slide ends, so ActivateBoxcol reads the new state: after a move from 6.7
    // to 0 it finds true and opens the dancer's socket, after a move back to 6.7 it finds false
    // and leaves it closed.
    isOn = !isOn;
}

void MWCDanceSchoolMoveStage::ActivateBoxcol() {
    deaf.Release();
    if (isOn)
        SetCharSocketCollider(true);
}

void MWCDanceSchoolMoveStage::HandleAfterLoad() {
    deaf.Release();
    // Must come before PlaceStage: a slide still running would carry the stage away from the place
    // set below.
    StopStageTweens();
    ShowLever(isOn);
    if (isOn) {
        PlaceStage(0);
    } else {
        PlaceStage(yValue);
        if (charSocket)
            charSocket->DiscardAll();
    }
    // Set here directly because no slide will end to do it: after a load in mid-descent isOn is
    // already true, so the socket opens at once.
    SetCharSocketCollider(isOn);
}

} // namespace Mirrowen::Locations
