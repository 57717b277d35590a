// The drinks tap: a tap on it pours for a second, into the cup under it or, with none, onto the drip tray. It has ten
// fills, shown on its gauge; empty, it fills itself again after half a minute. A cup put under it fills at once
// without using a fill, and a full cup stops it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}
namespace Mirrowen::Extensions {
class MWECup;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCinemaWaterFiller : public MWInteractive {
public:
    static constexpr float FillSpeed = 0.05f, PourSeconds = 1;

    Ref<MWSocket> _socket;
    Color liquidColor{1, 1, 1, 1};
    int refills = 10;
    float refillInterval = 30;
    bool refillWhenEmpty = true;
    Ref<Engine::Animator> anim;
    Ref<Engine::AudioClip> sound, soundWithNoGlass;
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    Ref<Engine::SceneObject> liquidLevel;
    bool isOn = false;
    Delegate OnFilling, OnIsFull;

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);
    void Refill();
    void StopPouring();
    bool Sounding() const { return _audio.IsPlaying() || spill.IsPlaying(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaWaterFiller);
    bool IgnoreInteractionWithDraggable(MWSocket& socket, MWDraggableObject& draggable);
    void CupReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void CupRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void CupFull();
    Ref<Extensions::MWECup> CupInSocket() const;
    void PourInto(Extensions::MWECup& cup);
    void Off();
    void Watch(Ref<Extensions::MWECup> cup);
    void ScheduleRefill();

    int _currentLevel = 0;
    OwnSound _audio, spill; // pouring into a cup, and onto the tray
    Ref<Extensions::MWECup> watched;
    TimedCall stopPouring;
    std::vector<TimedCall> refillsDue;
};

} // namespace Mirrowen::Locations
