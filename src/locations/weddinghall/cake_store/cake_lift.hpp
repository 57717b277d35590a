// The cake store's send button: a tap slides the plate with its cake away through the hatch, and the cake arrives
// on the party room's cake table (a cake already there goes back to its pile). The button is lit and the cake out of
// reach while it travels; a save meanwhile lets the cake arrive at once.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingCakeTransport : public MWBehaviour {
public:
    static constexpr float SlideTime = 0.5f;

    Core::RGameObject partySocket; // the party room's cake table
    Ref<MWSocket> storeSocket;     // the plate that slides away
    float slideLimit = 2;          // the plate's local x at the end of its slide
    Core::RGameObject buttonOn, buttonOff;
    Ref<Engine::AudioClip> clickSound, teleportSound;

    void BackToOrigPos();
    bool Sending() const { return static_cast<bool>(cake); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCWeddingCakeTransport);
    void Clickable_OnPointerDown();
    void Light(bool on);
    Routine Slide(Ref<Engine::Transform> plate, float to);

    Required<MWClickableObject> clickable{this};
    Vec3 socketOrigPos;
    Ref<MWDraggableObject> cake;
    Ref<MWAudioController> clickContr, telepContr;
    Held cakeHold, buttonHold;
    RoutineSlot slide;
};

// A socket that takes only things whose names hold one of its words, in any letter case, and turns over those that
// land on its right half, so that two cake toppers face each other.
class MWCWeddingSocketReceiveNameRotate : public MWBehaviour {
public:
    std::vector<std::string> accepts;

    // Whether the socket ignores a thing of that name.
    bool Checker(const std::string& name) const;
    void DoAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCWeddingSocketReceiveNameRotate);
    bool DraggableInterogation(Ref<MWDraggableObject> draggable, Vec2 position);
    void Sock_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Mirror(MWDraggableObject& draggable);

    Required<MWSocket> sock{this};
};

// The balloon stand: its balloons float up when let go, and a held one hangs below the finger by its string. A
// balloon that floats up stops under the ceiling, where a finger still reaches it, rather than leave the room.
class MWCWeddingBalloonSpawner : public MWBehaviour {
public:
    static constexpr float Lift = -0.5f;

    float ceiling = 6.9f; // the world y a balloon floats up to

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCWeddingBalloonSpawner);
    void Spawned(Ref<MWDraggableObject> balloon);

    std::vector<Ref<MWDraggableObject>> balloons;
};

} // namespace Mirrowen::Locations
