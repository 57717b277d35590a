/*
 * Dresses a robot from three sockets and lets a parts box sound according to what lies in it. A
 * received hand is looked up by identifier number in its side's list, then placed, turned and set
 * going; one removal handler serves both hand sockets. Heads go one of two ways, chosen by name.
 * The box filters by name, picks a loop by number, and keeps two controllers so that the sound of
 * placing and the loop can overlap.
 */
#include "locations/school/science_room/robot.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/school_sound.hpp"
#include "locations/school/science_room/identity.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEInstantiateParticleSystem;
using Extensions::MWEObjectAnimation;

namespace {

// The lambda takes unsigned char because std::toupper has undefined behaviour for most negative
// values, which a plain char can hold.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

bool IsOthersHead(const MWDraggableObject& head) {
    return head.Owner().Name().find(MWCSchoolRobotMechanism::OthersHead) != std::string::npos;
}

} // namespace

// --- The robot.

void MWCSchoolRobotMechanism::WhenStarted() {
    if (headSocket) {
        headSocket->OnReceivedObject.Add<&MWCSchoolRobotMechanism::HeadSocket_OnReceivedObject>(this);
        headSocket->OnRemovedObject.Add<&MWCSchoolRobotMechanism::HeadSocket_OnRemovedObject>(this);
    }
    if (leftHandSocket) {
        leftHandSocket->OnReceivedObject.Add<&MWCSchoolRobotMechanism::LeftHandSocket_OnReceivedObject>(this);
        leftHandSocket->OnRemovedObject.Add<&MWCSchoolRobotMechanism::HandSocket_OnRemovedObject>(this);
    }
    if (rightHandSocket) {
        rightHandSocket->OnReceivedObject.Add<&MWCSchoolRobotMechanism::RightHandSocket_OnReceivedObject>(this);
        rightHandSocket->OnRemovedObject.Add<&MWCSchoolRobotMechanism::HandSocket_OnRemovedObject>(this);
    }
}

// Uses the first entry with the hand's number; a hand not listed is left just as the socket holds
// it. The side comes in through the list, so one hand can have another angle, place or mirroring
// on the left than on the right.
void MWCSchoolRobotMechanism::Fit(MWDraggableObject& hand, const std::vector<HandAndRotation>& fits) {
    const int id = IdentifierOf(hand.Owner());
    const auto fit =
        std::find_if(fits.begin(), fits.end(), [id](const HandAndRotation& f) { return f.hand && f.hand->ID == id; });
    if (fit == fits.end())
        return;
    Engine::Transform& t = hand.GetTransform();
    // -1 on x mirrors the hand. An entry without flip sets no scale and relies on the removal
    // handler having put it back to 1.
    if (fit->flip)
        t.SetLocalScale({-1, 1, 1});
    hand.SetLocalRotation(fit->rotation);
    hand.SetLocalPosition(fit->positionInSocket);
    if (fit->anim)
        if (const Ref<MWEObjectAnimation> anim = hand.GetInChildren<MWEObjectAnimation>())
            anim->PlayTheAnimation();
    if (fit->partsys)
        if (const Ref<MWEInstantiateParticleSystem> sparks = hand.GetInChildren<MWEInstantiateParticleSystem>())
            sparks->Play();
}

void MWCSchoolRobotMechanism::LeftHandSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Fit(*draggable, leftHands);
}

void MWCSchoolRobotMechanism::RightHandSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Fit(*draggable, rightHands);
}

// Clears scale, turn, animation and sparks without asking which entry was used, so it fits both
// sides and unlisted hands. With the scale back at 1, a hand mirrored on one side does not arrive
// mirrored on the other.
void MWCSchoolRobotMechanism::HandSocket_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    draggable->GetTransform().SetLocalScale({1, 1, 1});
    draggable->SetLocalRotation(0);
    if (const Ref<MWEObjectAnimation> anim = draggable->GetInChildren<MWEObjectAnimation>()) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
    if (const Ref<MWEInstantiateParticleSystem> sparks = draggable->GetInChildren<MWEInstantiateParticleSystem>())
        sparks->Stop();
}

void MWCSchoolRobotMechanism::HeadSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (IsOthersHead(*draggable)) {
        if (headParticle)
            headParticle->Play();
    } else if (const Ref<MWEObjectAnimation> anim = draggable->GetInChildren<MWEObjectAnimation>()) {
        anim->PlayTheAnimation();
    }
}

void MWCSchoolRobotMechanism::HeadSocket_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    // The same test as on arrival, so that what was started is what gets stopped.
    if (IsOthersHead(*draggable)) {
        if (headParticle)
            headParticle->Stop();
    } else if (const Ref<MWEObjectAnimation> anim = draggable->GetInChildren<MWEObjectAnimation>()) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
}

MW_STRUCT(MWCSchoolRobotMechanism::HandAndRotation, hand, flip, anim, partsys, rotation, positionInSocket);
MW_COMPONENT(MWCSchoolRobotMechanism, MWBehaviour, headSocket, leftHandSocket, rightHandSocket, leftHands, rightHands,
             headParticle);

// --- The parts box.

void MWCSchoolRobotParts::WhenStarted() {
    sock->draggableIgnoreInterogations.Add<&MWCSchoolRobotParts::DraggableInterogation>(this);
    sock->OnReceivedObject.Add<&MWCSchoolRobotParts::Sock_OnReceivedObject>(this);
    sock->OnRemovedObject.Add<&MWCSchoolRobotParts::Sock_OnRemovedObject>(this);
    if (mount) {
        // SchoolSound gives nothing without a clip, so this controller is made with mount and gets
        // its own clip when a listed part arrives. Without mount the box is silent altogether.
        reactionController = SchoolSound(*this, mount, true);
        mountContr = SchoolSound(*this, mount, false);
    }
}

// Looks for each accepted word inside the name, ignoring case: arm accepts RobotArm2, as ARM is in
// ROBOTARM2. An empty list accepts nothing.
bool MWCSchoolRobotParts::Checker(const std::string& dhoName) const {
    const std::string name = Upper(dhoName);
    return std::any_of(accepts.begin(), accepts.end(),
                       [&](const std::string& a) { return name.find(Upper(a)) != std::string::npos; });
}

bool MWCSchoolRobotParts::DraggableInterogation(Ref<MWDraggableObject> dho, Vec2) {
    return !Checker(dho->Owner().Name());
}

void MWCSchoolRobotParts::Sock_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (mountContr)
        mountContr->Play();
    const int id = IdentifierOf(draggable->Owner());
    // The loop does not stop at a match: with two usable entries of one number, the later clip
    // replaces the earlier.
    for (const PartAndSound& entry : parts)
        if (entry.part && entry.part->ID == id && entry.reactionSound && reactionController)
            if (const Ref<Engine::AudioSource> source = reactionController->Source()) {
                source->SetClip(entry.reactionSound);
                reactionController->SetLoop(true);
                reactionController->Play();
            }
}

void MWCSchoolRobotParts::Sock_OnRemovedObject() {
    // Only the loop is cut; the mount sound is left to finish.
    if (reactionController)
        reactionController->Stop();
}

// Gives the clip of the running loop, not the mount sound, and an empty Ref when the loop is
// silent.
Ref<Engine::AudioClip> MWCSchoolRobotParts::Sounding() const {
    if (!reactionController || !const_cast<MWAudioController&>(*reactionController).IsPlaying())
        return {};
    const Ref<Engine::AudioSource> source = const_cast<MWAudioController&>(*reactionController).Source();
    return source ? source->Clip() : Ref<Engine::AudioClip>();
}

MW_STRUCT(MWCSchoolRobotParts::PartAndSound, part, reactionSound);
MW_COMPONENT(MWCSchoolRobotParts, MWBehaviour, parts, accepts, mount);

} // namespace Mirrowen::Locations
