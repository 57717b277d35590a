// What the four machines of the car wash share: each waits at its rest place off the car, comes over the car when
// the control panel chooses its module, makes one pass 8 units forward and back along the car, leaves it, and on
// request travels back to rest, first sideways at a steady speed and then up or down. The soap bar and the dryer
// come down from the ceiling through a door that opens and shuts with them; the water bar and the brushes rise
// from below the floor with their own animation.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageCarWasher;

class MWCGarageWashStation : public MWBehaviour {
public:
    static constexpr float PASS_LENGTH = 8, PASS_TIME = 4, TRAVEL_TIME = 2, BACK_SPEED = 4, DOOR_LIFT = 0.2f,
                           DOOR_TIME = 0.5f, SETTLE_TIME = 0.5f; // the nozzles or the lamp after a move

    Ref<Engine::AudioClip> Sound;  // travel: while the tool moves in, out and back
    Ref<Engine::AudioClip> Sound2; // working: looped through the pass
    Ref<MWAudioController> SoundCtrl, SoundCtrl2;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particle; // jets, foam or air; none for the brushes

protected:
    // The way a station moves: how far it comes in (up from the floor, or down from the ceiling) and where it
    // rests, in world units.
    struct Layout {
        float moveIn;
        float restX, restY;
    };
    explicit MWCGarageWashStation(Layout layout) : layout(layout) {}

    void WhenStarted() override;

    // The sequencer that drives this station; none leaves the station still.
    virtual Ref<MWCGarageCarWasher> Sequencer() const = 0;
    // The door of a ceiling station, none for the others.
    virtual Engine::SceneObject* Door() const { return nullptr; }
    // The animation a floor station plays as it rises and when it has left the car or come back.
    virtual Extensions::MWEObjectAnimation* Animation() const { return nullptr; }
    // How a pass ends once the tool has left the car: whether the module is freed (none in use, its light out)
    // before the pause or with the exit button after it, and how long that pause is.
    struct PassEnd {
        bool freedFirst;
        float pause;
    };
    virtual PassEnd EndOfPass() const { return {false, Door() ? DOOR_TIME + 0.01f : SETTLE_TIME}; }
    // What a station adds at its arrival, at the start of its pass, and when it leaves the car.
    virtual void WhenArrived() {}
    virtual void WhenPassStarts() {}
    virtual void WhenLeaving() {}

    void MoveIn();
    void StartPass();
    void SendBack();

    // The moves of the way back, as the tweens name them when they complete.
    void MoveBackPart1();
    void MoveBackPart2();

private:
    MW_REFLECTED(MWCGarageWashStation);
    void Arrived();
    Routine Pass();
    Routine Return();
    // The ceiling door goes to its open or its shut height, wherever it stands now.
    Engine::Tween MoveDoor(bool open);
    void PlayParticles(bool play);
    void StopTravelSound();
    void FreeTheModule(MWCGarageCarWasher& washer) const;

    Layout layout;
    float doorShutY = 0;
    RoutineSlot pass, back;
    int ranModule = -1; // the module of the pass in progress, whose light goes off at its end
};

} // namespace Mirrowen::Locations
