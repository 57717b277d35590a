// The cake builder of the selling room: a board on which up to three tiers of one kind are stacked, each smaller,
// and decorated. A tap on any tier cuts a slice off the top tier; the board then takes nothing until that tier's
// slices are all back or the tier is used up, and a used-up tier goes, leaving the one below on top.
#pragma once

#include <array>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCCakeDecorHandler;

class MWCCakeBuilderUpdated : public MWBehaviour {
public:
    static constexpr int MostTiers = 3;

    Ref<MWSocket> socket;
    int type = -1; // the cake kind it holds; -1 takes any

    int Type() const { return type; }
    int State() const { return _state; }
    bool Locked() const { return _locked; }
    const std::vector<Ref<MWCCakeDecorHandler>>& Tiers() const { return _cakeHandlers; }
    // The bottom tier holds exactly one thing on its top.
    bool CheckTopDecoration() const;
    void SetScale(MWDraggableObject& tier) const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCCakeBuilderUpdated);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    void Received(Ref<MWDraggableObject> draggable);
    bool TakeTier(MWCCakeDecorHandler& tier);
    void Take(MWCCakeDecorHandler& tier);
    void TakeDecoration(MWDraggableObject& decoration);
    void Cut();
    void SliceBack(Ref<MWBehaviour> sender, Ref<MWBehaviour> slice);
    void Forget(MWCCakeDecorHandler& tier);
    // Counts again the tiers the socket holds, as a load puts them back.
    void Recount();
    Routine RecountSoon();

    std::array<float, 3> _cakeYValues{0, 0.43f, 0.78f};
    int _state = 0;
    std::vector<Ref<Core::MWClickSpawner>> _sliceSpawners;
    std::vector<Ref<MWCCakeDecorHandler>> _cakeHandlers;
    bool _locked = false;
    RoutineSlot recount;
};

// Marks a place below a builder where a carried tier shows a pale copy of itself: at the first socket below it.
class MWCBakeryCakeSocketDummy : public Engine::Behaviour {
private:
    MW_REFLECTED(MWCBakeryCakeSocketDummy);
};

} // namespace Mirrowen::Locations
