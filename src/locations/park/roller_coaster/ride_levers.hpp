// The levers and switches around the roller coaster. A state trigger walks a ride through its variants: each play of
// its source animation gives the ride the next of its interactive states, round and round. A jump trigger is a lever
// that arms the ride's jump (its next JumpCheck event sends the train round again); a revocable lever disarms it on
// the next press and shows its armed or unarmed picture.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWCMallAnim;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// A lever's two pictures.
struct JumpTriggerState {
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Sprite> jumpOnState;  // armed
    Ref<Engine::Sprite> jumpOffState; // not armed, and armed without a picture of its own
    void SetTriggerState(bool isJumpTriggered) const;
};

struct Trigger {
    Ref<MWBehaviour> trigger;            // whose event fires it
    Ref<Extensions::MWCMallAnim> target; // the ride it acts on
    virtual ~Trigger() = default;
    // Wires the trigger for as long as `owner` lives, when both ends are set.
    void Start(Engine::Object& owner);

protected:
    virtual void Init(Engine::Object& owner) = 0;
};

struct StateTrigger : Trigger {
    std::vector<std::string> interactiveStates;
    int currentIndex = 0;

protected:
    void Init(Engine::Object& owner) override;

private:
    void SourcePlayed();
};

struct JumpTrigger : Trigger {
    bool revocable = false;
    JumpTriggerState triggerState;

protected:
    void Init(Engine::Object& owner) override;

private:
    void Pressed();
};

class MWCBrisko1AnimsAdapter : public MWBehaviour {
public:
    std::vector<StateTrigger> stateTriggers;
    std::vector<JumpTrigger> jumpTriggers;

    // Shows the armed or the unarmed picture of a jump lever; an index outside the list does nothing.
    void SetTriggerStateOn(int jumpTriggerIndex);
    void SetTriggerStateOff(int jumpTriggerIndex);

protected:
    void WhenStarted() override;

private:
    std::vector<Trigger*> triggers; // the state triggers, then the jump triggers
};

} // namespace Mirrowen::Locations
