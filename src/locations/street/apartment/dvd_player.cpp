/*
 * Ties a disc slot, a TV screen and an eject tap together through a few flags. A disc that the
 * slot accepts sets `hasDVD` and starts the TV; from then on a screen tap runs `ChangeImage`,
 * which swaps the two pictures and picks the tune. Ejecting stops that routine and hides the
 * pictures, whichever step the swap had reached. Without a disc, `isOn` alone decides whether the
 * no-disc picture shows.
 */
#include "locations/street/apartment/dvd_player.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}
} // namespace

// The match is case-sensitive and may sit anywhere in the name: "Blue CD 2" is a disc, "Blue cd 2"
// is not.
bool MWCStreetDVDPlayer::IsDisc(const MWDraggableObject& item) {
    return item.Owner().Name().find("CD") != std::string::npos;
}

void MWCStreetDVDPlayer::WhenStarted() {
    sound1AC = BorrowSound(*this, sound1, {.keep = true, .at = this});
    sound2AC = BorrowSound(*this, sound2, {.keep = true, .at = this});
    for (const Ref<MWAudioController>& ac : {sound1AC, sound2AC})
        if (ac)
            ac->SetLoop(true);
    if (dvdSocket)
        dvdSocket->OnBeforeReceivedObject.Add<&MWCStreetDVDPlayer::BeforeReceive>(this);
    if (tvClickable) {
        tvClickable->OnPointerDown.Add<&MWCStreetDVDPlayer::ClickedOnTv>(this);
        tvBoxColl = tvClickable->Get<Engine::BoxCollider2D>();
    }
    if (dvdClickable)
        dvdClickable->OnPointerDown.Add<&MWCStreetDVDPlayer::ClickedOnDVD>(this);
    Show(wrongImage, false);
    Show(image1, false);
    Show(image2, false);
    isOn = false;
    firstImage = true;
    hasDVD = false;
}

void MWCStreetDVDPlayer::StopSounds() {
    for (const Ref<MWAudioController>& ac : {sound1AC, sound2AC})
        if (ac)
            ac->Stop();
}

void MWCStreetDVDPlayer::BeforeReceive(Ref<MWDraggableObject> item) {
    if (!IsDisc(*item)) {
        dvdSocket->Discard(*item);
        return;
    }
    rejectDVD = false;
    ResetCDColl(false);
    // Has to be set before `StartTV`, which reads it to choose between the picture swap and the
    // no-disc picture.
    hasDVD = true;
    isOn = true;
    Engine::Tween::Move(*item, insidePoint, 0.5f).Local();
    StartTV();
}

void MWCStreetDVDPlayer::StartTV() {
    StopSounds();
    if (hasDVD)
        changing.Restart(this, ChangeImage());
    else
        Show(wrongImage, !isOn);
    isOn = !isOn;
}

void MWCStreetDVDPlayer::ClickedOnTv() {
    StartTV();
}

// `from` shrinks for half of `waitBetweenImages`, then `to` grows for the other half: 0.25 s each
// at the default 0.5. With `firstImage` true the run plays `sound1`, hides `image1` and shows
// `image2`; the next one plays `sound2` and goes back.
Routine MWCStreetDVDPlayer::ChangeImage() {
    Engine::SceneObject* one = image1;
    Engine::SceneObject* two = image2;
    const Ref<Engine::SceneObject> from(firstImage ? one : two);
    const Ref<Engine::SceneObject> to(firstImage ? two : one);
    if (const Ref<MWAudioController>& ac = firstImage ? sound1AC : sound2AC)
        ac->Play();
    // A tap during the shrink would restart the routine before `firstImage` has flipped, so the
    // screen takes no taps until the second picture comes up.
    if (tvBoxColl)
        tvBoxColl->SetEnabled(false);
    const float half = waitBetweenImages * 0.5f;
    if (from)
        Engine::Tween::Scale(*from, {0, 0, 0}, half).Ease(Engine::Ease::Linear);
    co_await Seconds(half);
    Show(from.Get(), false);
    if (to) {
        to->SetActive(true);
        Engine::Tween::Scale(*to, {1, 1, 1}, half).Ease(Engine::Ease::Linear);
    }
    if (tvBoxColl)
        tvBoxColl->SetEnabled(true);
    firstImage = !firstImage;
}

// `rejectDVD` makes the eject happen once: further taps do nothing until a disc goes in and clears
// it.
void MWCStreetDVDPlayer::ClickedOnDVD() {
    if (rejectDVD)
        return;
    rejectDVD = true;
    RemovedCD();
    hasDVD = false;
}

void MWCStreetDVDPlayer::RemovedCD() {
    ResetCDColl(true);
    changing.Stop();
    // The swap just stopped may have left the screen's collider off, and then no tap would reach
    // the TV.
    if (tvBoxColl)
        tvBoxColl->SetEnabled(true);
    Show(image1, false);
    Show(image2, false);
    Show(wrongImage, false);
    StopSounds();
    if (dvdSocket && dvdSocket->GetTransform().ChildCount() > 0)
        Engine::Tween::Move(dvdSocket->GetTransform().Child(0)->Owner(), {0, 0, 0}, 0.5f)
            .Local()
            .Ease(Engine::Ease::Linear);
}

void MWCStreetDVDPlayer::ResetCDColl(bool value) {
    cdBoxCollider = dvdSocket ? dvdSocket->Owner().GetInChildren<Engine::BoxCollider2D>(true) : nullptr;
    if (!cdBoxCollider)
        return;
    cdBoxCollider->SetEnabled(value);
    if (!value)
        rejectDVD = false;
}

MW_COMPONENT(MWCStreetDVDPlayer, MWBehaviour, dvdSocket, tvClickable, dvdClickable, wrongImage, image1, image2,
             insidePoint, waitBetweenImages, sound1, sound2);

} // namespace Mirrowen::Locations
