// The robot on the workbench: its neck takes a head and its arms take hands. Each hand that fits an arm is set as
// that arm wants it, turned, placed and mirrored, and starts its moving pictures or its sparks; a head comes alive,
// and the antenna head lights the robot's own beacon instead. Taken off, a part goes back to rest.
//
// Beside it the robot's parts box: a socket that takes the robot's parts by their names, clicks as each goes in and
// plays the part's own sound for as long as it stays.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWIdentifier;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCSchoolRobotMechanism : public MWBehaviour {
public:
    // A head whose name holds this lights the robot's beacon rather than its own pictures.
    static constexpr const char* OthersHead = "171_others";

    struct HandAndRotation {
        Ref<Core::MWIdentifier> hand; // the hand, told by its number
        bool flip = false;
        bool anim = false;
        bool partsys = false;
        float rotation = 0; // degrees about z
        Vec2 positionInSocket;
    };

    Ref<MWSocket> headSocket, leftHandSocket, rightHandSocket;
    std::vector<HandAndRotation> leftHands, rightHands;
    Ref<Extensions::MWEInstantiateParticleSystem> headParticle;

protected:
    void WhenStarted() override;

private:
    void HeadSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void HeadSocket_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void LeftHandSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void RightHandSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void HandSocket_OnRemovedObject(Ref<MWDraggableObject> draggable);
    static void Fit(MWDraggableObject& hand, const std::vector<HandAndRotation>& fits);
};

class MWCSchoolRobotParts : public MWBehaviour {
public:
    struct PartAndSound {
        Ref<Core::MWIdentifier> part;
        Ref<Engine::AudioClip> reactionSound;
    };

    std::vector<PartAndSound> parts;
    std::vector<std::string> accepts; // parts of the names taken, in any case
    Ref<Engine::AudioClip> mount;

    bool Checker(const std::string& dhoName) const;
    // The part's sound while one plays, else none.
    Ref<Engine::AudioClip> Sounding() const;

protected:
    void WhenStarted() override;

private:
    bool DraggableInterogation(Ref<MWDraggableObject> dho, Vec2);
    void Sock_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Sock_OnRemovedObject();

    Required<MWSocket> sock{this};
    Ref<MWAudioController> reactionController, mountContr;
};

} // namespace Mirrowen::Locations
