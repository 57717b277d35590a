// The whack-a-mole table. A tap on its start button plays one game of fifteen turns: in each turn one of four targets
// rises out of the table, stays up for a moment and sinks again. A hammer carried over a raised target strikes it:
// the hammer swings, the target shows its struck look with a burst and a sound, and the three-digit score counts the
// hit. After the last turn the score blinks and goes back to "000". Nothing of a game is saved.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"
#include "locations/hotel/kids_area/swinging_hammer.hpp"

namespace Mirrowen::Engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCWhackGame : public MWBehaviour {
public:
    static constexpr int turns = 15;
    static constexpr float topY = 0.45f;    // the height of a raised target
    static constexpr float upWindow = 1.5f; // seconds a raised target waits for a hammer

    // Entry i of each list belongs to target i.
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> psInst;
    std::vector<Ref<MWSocket>> sockets;
    std::vector<Ref<Engine::SpriteRenderer>> nohit, hit; // the parent of each struck look is the target's body
    Ref<Engine::WorldText> outText;
    Ref<MWClickableObject> button;
    Ref<Engine::AudioClip> popSound, hitSound;
    float minRot = -10; // where the strike half of a swing ends, in degrees
    float maxRot = 20;  // the wind-up turns the hammer to minus this
    float delay = 1.5f; // between GoDown and the next GoUp
    Ref<Engine::Animator> anim;
    int curNum = 0; // the target GoUp chose last, 1 to 4

    Ref<Engine::WorldText> OutText() const { return outText; }
    // The score as the display shows it: three digits, with leading zeros below 100.
    static std::string SetText(int i);
    bool Running() const { return canHit; }
    bool Swinging() const { return isHit; }
    int HitNum() const { return hitNum; }

    // For animations of the scene that drive the targets themselves; the game's own turns do not use them.
    void GoUp();
    void GoDown();
    void Hit() {}
    void PlayParticle(int i);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override { aside.Free(swinging, 0); }
    void WhenSaved() override { aside.Hold(); }

private:
    MW_REFLECTED(MWCWhackGame);
    void HandleUp();
    void HandleEnter(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    void Show(std::size_t i, bool struck);
    Routine Play();
    Routine Strike(int i, Ref<MWDraggableObject> hammer);
    void TurnAbout(MWDraggableObject& hammer, Vec2 pivot, float angle);

    std::vector<Ref<Engine::Transform>> hitObj;
    std::vector<Ref<Engine::ParticleSystem>> particles;
    Ref<MWDraggableObject> swinging; // the hammer of the swing that runs
    bool canHit = false;
    bool isHit = false;
    int hitNum = 0;
    RoutineSlot game, strike;
    SwingingHammer aside; // the swinging hammer while a save is written
    TimedCall nextUp;
};

} // namespace Mirrowen::Locations
