// What the baking room's two cake machines share: the batter poured from a finished mixing bowl, the stepping through
// a machine's choices, and the grow of a picture on its display.
//
// Held over the machine's batter socket, a bowl whose recipe is made is pinned beside the socket and tilts; the
// stream of batter, in the batter's own colour, starts after a second, and after two the bowl is empty and the
// machine holds the batter. Let go or taken away sooner, the bowl turns back upright and keeps its batter.
#pragma once

#include <functional>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECrafting;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class BatterPour {
public:
    static constexpr float TILT = 30, TILT_TIME = 1.2f, STREAM_AFTER = 1, EMPTY_AFTER = 2;
    static constexpr Vec3 PIN_OFFSET{0.4f, 0, 0};

    BatterPour() = default;
    BatterPour(const BatterPour&) = delete;
    BatterPour& operator=(const BatterPour&) = delete;
    ~BatterPour() { Unlisten(); }

    // The machine that hosts the pour's routines and timed calls; `emptied` opens its display once the bowl is empty.
    // A bowl taken away turns back upright at once when `uprightAtOnce`, else over the tilt time.
    void Bind(MWBehaviour& machine, std::function<void()> emptied, bool uprightAtOnce);
    // The pour loop, placed at the machine's parent and kept at the camera's depth.
    void MakeSound(Ref<Engine::AudioClip> clip);
    // The batter socket senses mixing bowls only.
    static bool IgnoresAllButBowls(Ref<MWDraggableObject> draggable);

    // The socket's reports, every frame the bowl is held over it and when it leaves or is let go over it.
    void HeldOver(Ref<MWDraggableObject> bowl, const MWSocket& socket, bool machineFull,
                  Ref<Extensions::MWEInstantiateParticleSystem> stream);
    void Left(Ref<MWDraggableObject> bowl, Ref<Extensions::MWEInstantiateParticleSystem> stream);

    bool Pouring() const { return pouring; }
    void Forget() { pouring = false; }
    Color LiquidColor() const { return liquidColor; }

private:
    void Released();
    void Unlisten();
    void StartStream(Ref<Extensions::MWEInstantiateParticleSystem> stream);
    static void StopStream(Ref<Extensions::MWEInstantiateParticleSystem> stream, Ref<MWAudioController> ac);
    static void TurnUpright(MWDraggableObject& bowl);
    Routine EmptyBowl(Ref<MWDraggableObject> bowl, Ref<Extensions::MWEInstantiateParticleSystem> stream);

    MWBehaviour* machine = nullptr;
    std::function<void()> emptied;
    bool uprightAtOnce = false;
    bool pouring = false; // the pour has started for the bowl now held
    Ref<MWDraggableObject> listened;
    RoutineSlot emptying;
    TimedCall streamStart;
    Ref<MWAudioController> ac;
    Color liquidColor{1, 1, 1, 1};
};

// The entry after (or before) index among count entries, going round at either end.
int StepChoice(int index, int count, bool forward);

// A picture of the display grows in: from 0.2 to 1.1 in 0.3 s and back to 1 in 0.1 s, while the arrows that change
// it take no taps.
Routine GrowIn(Ref<Engine::SpriteRenderer> picture, Ref<MWClickableObject> arrows, Ref<MWClickableObject> moreArrows);

// Shows or hides child index of a machine part (a lamp's ready and working looks); nothing when it has no such child.
void SetChildActive(const Ref<Engine::Transform>& parent, int index, bool on);

// Shows or hides a clickable's box collider.
void SetTouchable(const Ref<MWClickableObject>& clickable, bool on);

} // namespace Mirrowen::Locations
