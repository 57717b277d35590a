// What an arcade machine pays: the round's score reached so many of the machine's score levels, its prize display
// counts out that many tickets, and a tap on its ticket button hands out one ticket worth them all.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Tween;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1GamePrizeAnimation;
class MWCBrisko1GamePrizeGiveAway;

// How a step of the prize display repeats.
enum class PrizeLoopType : std::int32_t { none = 0, loop = 1, pingPong = 2 };

// One thing of the prize display that pops up to a scale (or, for a swing, turns to angles).
struct PrizeAnimation {
    bool isActive = true; // runs in the display's first wave
    bool setActiveOnStart = false;
    Ref<Engine::SceneObject> targetObject;
    Vec3 value{0, 0, 0};
    float delay = 0;
    float time = 0.5f;
    Engine::Ease easetype = Engine::Ease::Linear;
    PrizeLoopType looptype = PrizeLoopType::none;
    int onStartScaleToIndex = -1;    // the step of scaleTo that starts with this one; none outside the list
    int onCompleteScaleToIndex = -1; // the step of scaleTo that starts when this one ends
    Ref<Engine::AudioClip> sound;
};

// A thing that swings to its angles and back to the opposite ones, loopCount times, then comes to rest.
struct PrizeLoopAnimation : PrizeAnimation {
    int loopCount = 0;
    int currentLoopCount = 0;
};

struct SetActiveItem {
    Ref<Engine::SceneObject> targetObject;
    bool value = false;

    void SetActive() const;
};

class MWCBrisko1GamePrizeAnimation : public Engine::Behaviour {
public:
    std::vector<SetActiveItem> activeTargets;
    std::vector<PrizeAnimation> scaleTo;
    std::vector<PrizeLoopAnimation> rotateTo;
    std::vector<Ref<Engine::SceneObject>> tickets; // the display's ticket pictures, in order

    void PlayPrizeAnimation(int ticketCount);

private:
    void Scale(int index);
    Routine Swing(int index);
    void Ping(int index);
    void Pong(int index);
    void Rest(int index);
    Engine::Tween TurnTo(const PrizeLoopAnimation& step, Vec3 angles) const;
};

// Hands the next blank ticket of the machine out through its slot, worth the tickets won.
class MWCBrisko1GamePrizeGiveAway : public MWBehaviour {
public:
    Core::RComponent rTicketHolder; // the socket holding the next blank ticket
    Core::RComponent rTicketOutput; // the socket it comes out into

    // Whether a ticket was handed out.
    bool GivePrize(int value);
};

class MWCBrisko1GamePrize : public MWBehaviour {
public:
    Ref<MWCBrisko1GamePrizeAnimation> animat;
    Ref<MWCBrisko1GamePrizeGiveAway> giveaway;
    std::vector<int> scoreLevels; // ascending
    int ticketCount = 0;          // won by the last round, until handed out

    int TicketCount() const { return ticketCount; }
    Ref<MWCBrisko1GamePrizeGiveAway> GiveAway();
    // The number of score levels the score reaches.
    int GetPrizeTicketCount(int score) const;
    // Records the tickets won and shows them on the display.
    void PlayAnimation(int score);
    void UpdatePrizeTicketCount(int score) { ticketCount = GetPrizeTicketCount(score); }
    // One ticket worth what was won; what is handed out is paid.
    void GivePrize();

protected:
    void WhenLoaded() override { StopAllRoutines(); }
};

} // namespace Mirrowen::Locations
