// The alchemy set: a burner that a tap lights or puts out, and a stand over it that takes the listed vials. A vial on
// the stand over the lit flame makes the bowl above bubble in its colour (a clear vial in rainbow colours) for four
// seconds; then its own reaction goes off with its sound and its sparks, or a rainbow for a vial without sparks. The
// violet reaction cracks the glass, which mends four seconds later. Taking the vial away or putting the flame out
// while the bowl bubbles stops it before anything goes off. Nothing of it is kept: a room loaded again shows the
// burner out and the flask whole and still.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCSchoolAlchemyMachine : public MWBehaviour {
public:
    static constexpr float BubblingTime = 4;
    static constexpr float GlassMendsAfter = 4;

    struct VialAndReaction {
        Ref<Engine::SceneObject> vial;                      // told by its identifier's number
        Ref<Extensions::MWEInstantiateParticleSystem> part; // none: the rainbow
        Color vialColor{0, 0, 0, 0};                        // alpha 0: the rainbow bowl
        Ref<Engine::AudioClip> reactionSound;
    };

    std::vector<VialAndReaction> vials;
    Ref<Engine::Animator> rainbowAnim; // with its state "rainbowVial"
    Ref<MWClickableObject> fire;       // the burner; its flame is the effect below it
    Ref<Engine::Sprite> fireOn, fireOff;
    Ref<Engine::SceneObject> inBowlReaction, inBowlReactionRainbow, brokenGlass;
    Ref<Engine::AudioClip> fireLoop, vialInSocket;

    void StopReaction();
    void FixGlass();
    bool Burning() const;
    bool Bubbling() const { return reaction.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Fire_OnPointerDown();
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject();
    bool IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2);
    const VialAndReaction* EntryOf(const MWDraggableObject& draggable) const;
    Routine DoReaction(Ref<MWDraggableObject> draggable);
    static void StopKolvan(const Ref<Engine::SceneObject>& bowl);

    Required<MWSocket> socket{this};
    Ref<Extensions::MWEInstantiateParticleSystem> flame;
    Ref<MWAudioController> fireController, reactionController;
    RoutineSlot reaction;
    TimedCall mendGlass;
};

} // namespace Mirrowen::Locations
