// The strength tester. A hammer carried over its hit point is held there and swings down; a strength from 1 to 10
// lights as many rows of lamps, bottom row first, while the score counts up by 100 a row and a sound for the strength
// plays; a full 10 adds a burst of stars. The rows blink, go out one by one from the top, and the tester is ready
// again. Nothing of it is saved.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"
#include "locations/hotel/kids_area/swinging_hammer.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHammerGame : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> starPart, smokePart, smoke1Part, smoke2Part;
    Ref<MWSocket> hitPoint;
    std::vector<Ref<Engine::SceneObject>> rows; // bottom row first
    Ref<Engine::WorldText> score;
    int testnum = -1;  // 1 or more: every show uses this strength
    float hitRot = 32; // the sprites' angle at the end of the strike
    Ref<Engine::AudioClip> hit1, hit2, hit3, hit4;
    std::vector<int> ids; // the data holder values that make a carried thing a hammer
    Vec2 offset;          // the hammer is held at the hit point less this
    // Working state, never saved: false while a swing runs (setting it aborts the swing), and the hammer in use.
    bool canHit = true;
    Ref<MWDraggableObject> hammer;

    // Starts the light show for that strength.
    void Play(int num);
    // The sound of a strength.
    Ref<Engine::AudioClip> SoundFor(int num) const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;
    void WhenSaved() override { aside.Hold(); }

private:
    MW_REFLECTED(MWCHammerGame);
    void HandleDragEnter(Ref<MWDraggableObject> draggable, Vec2 position);
    bool IsHammer(const MWDraggableObject& draggable) const;
    std::string Tag(const MWDraggableObject& h) const;
    void Release(MWDraggableObject& h);
    void SetRows(int count, bool on);
    Routine Swing(Ref<MWDraggableObject> h);
    Routine GoBack(Ref<MWDraggableObject> h);
    Routine LightShow(int n);

    Ref<Engine::ParticleSystem> starParticle, smoke, smoke1, smoke2;
    RoutineSlot show;
    SwingingHammer aside; // the swinging hammer while a save is written
};

} // namespace Mirrowen::Locations
