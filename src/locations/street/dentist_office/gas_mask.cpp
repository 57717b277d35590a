/*
 * Moves one draggable mask between a hook socket and the face socket of a lying doll, with a
 * looping hiss while it is worn. Pointer handlers clamp the mask to a box and send it home when it
 * is let go outside a socket, while CheckRange watches it frame by frame once a socket other than
 * the hook has received it. The handlers share lastWearer, which a removal can clear, so the steps
 * that move the mask without forgetting her copy the reference first and put it back afterwards.
 */
#include "locations/street/dentist_office/gas_mask.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

const char* const MaskTag = "Default\\CharMask";

// A null wearer gives a null socket, so callers test one result for both a missing doll and a
// missing socket.
Ref<MWSocket> MaskSocketOf(const Ref<MWECharacterController>& wearer) {
    return wearer ? wearer->socketData.mask : Ref<MWSocket>();
}

// A doll lies in a socket when a socket holds her, on her own object or above it.
bool LiesInSocket(MWECharacterController& doll) {
    const Ref<MWDraggableObject> body = doll.Get<MWDraggableObject>();
    return (body && body->CurrentSocketParent()) || doll.GetInParent<MWSocket>(true);
}

// An empty list gives a null clip, and no index is drawn for it.
Ref<Engine::AudioClip> AnyOf(const std::vector<Ref<Engine::AudioClip>>& clips) {
    if (clips.empty())
        return {};
    return clips[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(clips.size())))];
}

} // namespace

void MWCStreetMask::WhenStarted() {
    draggable->socketIgnoreInterogations.Add<&MWCStreetMask::IgnoreSocketInCase>(this);
}

// Only the distance along x counts: with the hook at x 3, a socket at 4 is 1 away and gives false,
// one at 4.5 is 1.5 away and gives true. Without a hook the answer is false for every socket.
bool MWCStreetMask::IgnoreSocketInCase(Ref<MWSocket> socket) {
    return ownerSocket &&
           std::abs(socket->GetTransform().Position().x - ownerSocket->GetTransform().Position().x) > Reach;
}

void MWCStreetMask::ReturnToHolder(bool withSound) {
    if (!ownerSocket)
        return;
    // The hook is emptied first, so whatever else hangs there gives way to the mask.
    ownerSocket->DiscardAll();
    ownerSocket->Receive(*draggable, withSound);
}

bool MWCStreetMask::GasPlaying() const {
    return ac && ac->IsPlaying();
}

// Runs at each putting on and again after a load, so the same doll can come here many times; the
// list keeps her handlers from being added twice. The wearer must not be null.
void MWCStreetMask::Watch(const Ref<MWECharacterController>& wearer) {
    if (std::ranges::find(watched, wearer) != watched.end())
        return;
    watched.push_back(wearer);
    wearer->OnBecameInvisible.Add<&MWCStreetMask::CurrentWearerIsOffScreen>(this);
    wearer->OnBecameVisible.Add<&MWCStreetMask::CurrentWearerIsOnScreen>(this);
}

// Acts only when her face socket really holds the mask. The discard can lead to
// OnRemovedFromSocket, which may clear lastWearer, so a caller that still needs her keeps its own
// reference.
void MWCStreetMask::TakeOffFace() {
    if (const Ref<MWSocket> face = MaskSocketOf(lastWearer); face && face->Contains(*draggable))
        face->Discard(*draggable);
}

void MWCStreetMask::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!lastWearer)
        return;
    TakeOffFace();
    // With no wearer remembered, both visibility handlers return at once, so a mask taken by hand
    // is not put back on her.
    lastWearer = nullptr;
}

// The edges count as inside: with x limits of -2 and 2, a mask at 2 is inside and one at 2.1 is
// not. A missing corner means no box, so nothing is outside.
bool MWCStreetMask::Outside(Vec3 at, bool horizontal) const {
    if (!minPoints || !maxPoints)
        return false;
    const Vec3 lo = minPoints->Position(), hi = maxPoints->Position();
    return horizontal ? (at.x < lo.x || at.x > hi.x) : (at.y < lo.y || at.y > hi.y);
}

void MWCStreetMask::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!minPoints || !maxPoints)
        return;
    const Vec3 lo = minPoints->Position(), hi = maxPoints->Position();
    Vec3 at = GetTransform().Position();
    // std::clamp needs its low bound to be no greater than the high one, so minPoints has to lie
    // below and to the left of maxPoints.
    at.x = std::clamp(at.x, lo.x, hi.x);
    at.y = std::clamp(at.y, lo.y, hi.y);
    GetTransform().SetPosition(at);
}

void MWCStreetMask::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!draggable->CurrentSocketParent())
        ReturnToHolder();
}

void MWCStreetMask::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket->socketTag.name == MaskTag) {
        const Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
        if (doll && LiesInSocket(*doll)) {
            // The audio controller is kept from one wearing to the next: the first creates it,
            // later ones start it again only if it has stopped.
            if (!ac)
                ac = PlayOnce(*this, gasLoop, {.loop = true, .at = this});
            else if (!ac->IsPlaying())
                ac->Play();
            // Body type is tested before gender, so a female child draws from kidSounds, not
            // femaleSounds.
            const bool kid = doll->bodyType == Extensions::CharacterBodyType::Child ||
                             doll->bodyType == Extensions::CharacterBodyType::Baby;
            PlayOnce(*this, AnyOf(kid                                                   ? kidSounds
                                  : doll->gender == Extensions::CharacterGender::Female ? femaleSounds
                                                                                        : maleSounds));
            lastWearer = doll;
            Watch(doll);
        } else {
            socket->Discard(*draggable); // it does not stay on a standing doll's face
            return;
        }
    }
    // The hook needs no watch, being the place CheckRange sends the mask back to. Restart leaves a
    // single watch, bound to the newest socket.
    if (socket != ownerSocket)
        range.Restart(this, CheckRange(socket));
}

Routine MWCStreetMask::CheckRange(Ref<MWSocket> socket) {
    for (;;) {
        const Vec3 at = GetTransform().Position();
        if (Outside(at, true) || Outside(at, false)) {
            if (socket)
                socket->Discard(*draggable);
            if (const Ref<Core::MWPhysics> physics = draggable->Physics())
                physics->SetKinematic(true);
            ReturnToHolder();
            co_return;
        }
        co_await NextFrame();
    }
}

void MWCStreetMask::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    range.Stop();
    if (ac && ac->IsPlaying())
        ac->Stop();
    // She is forgotten when her place marker is visible or absent. A marker out of view keeps her,
    // so that CurrentWearerIsOnScreen can give the mask back.
    if (lastWearer)
        if (const Ref<Extensions::MWEVisibility> marker = lastWearer->PlaceMarker();
            !marker || marker->isVisibleStatus == Extensions::MWEVisibility::VisibleStatus::Visible)
            lastWearer = nullptr;
}

// Parked out of view, the wearer leaves the mask on its hook; she stays remembered.
void MWCStreetMask::CurrentWearerIsOffScreen(Ref<MWBehaviour> character) {
    if (!lastWearer || character.Get() != lastWearer.Get())
        return;
    const Ref<MWECharacterController> keep = lastWearer;
    TakeOffFace();
    lastWearer = keep;
    if (ownerSocket) {
        ownerSocket->DiscardAll();
        ownerSocket->Receive(*draggable, false, true);
    }
}

// The mask returns to her face only within Reach of the hook: with the hook at x 2, a wearer back
// at 3 gets it, while one at 3.5 is forgotten and the mask stays put.
void MWCStreetMask::CurrentWearerIsOnScreen(Ref<MWBehaviour> character) {
    if (!lastWearer || character.Get() != lastWearer.Get())
        return;
    const Ref<MWSocket> face = MaskSocketOf(lastWearer);
    if (ownerSocket && face &&
        std::abs(lastWearer->GetTransform().Position().x - ownerSocket->GetTransform().Position().x) <= Reach) {
        const Ref<MWECharacterController> keep = lastWearer;
        ownerSocket->DiscardAll();
        face->Receive(*draggable, true);
        lastWearer = keep;
    } else {
        lastWearer = nullptr;
    }
}

// The saved room shows the mask on its hook; after the load it goes back on its wearer's face.
void MWCStreetMask::WhenSaving() {
    if (!lastWearer || !HasStarted())
        return;
    // Taking the mask off may clear lastWearer, yet WhenLoaded needs it to find the face again,
    // hence the copy.
    const Ref<MWECharacterController> keep = lastWearer;
    TakeOffFace();
    ReturnToHolder();
    lastWearer = keep;
}

void MWCStreetMask::WhenLoaded() {
    if (!lastWearer)
        return;
    // The watched list is not among the registered fields, so her handlers are added anew here.
    Watch(lastWearer);
    if (const Ref<MWSocket> face = MaskSocketOf(lastWearer)) {
        const Ref<MWECharacterController> keep = lastWearer;
        if (ownerSocket && ownerSocket->Contains(*draggable))
            ownerSocket->Remove(*draggable);
        face->Receive(*draggable, true);
        lastWearer = keep;
    }
}

MW_COMPONENT(MWCStreetMask, MWInteractive, ownerSocket, maxPoints, minPoints, gasLoop, maleSounds, femaleSounds,
             kidSounds, lastWearer);

// The object leaving the chair is the doll, not the mask. Nothing happens unless this very mask is
// the first child of her face socket, so another doll or another mask is left alone.
void MWCStreetMaskRemover::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> doll = draggable->Get<MWECharacterController>();
    if (!doll || !mask)
        return;
    const Ref<MWSocket> face = doll->socketData.mask;
    if (!face || face->Count() == 0 || face->FirstChild() != mask)
        return;
    face->Discard(*mask);
    if (ownerSocket) {
        ownerSocket->DiscardAll();
        ownerSocket->Receive(*mask, true);
    }
}

MW_COMPONENT(MWCStreetMaskRemover, MWResponse, mask, ownerSocket);

} // namespace Mirrowen::Locations
