// The cake in the shop window: each tap cuts a slice that falls out to be carried off, nine in all; the first one
// takes the decoration from the top. The cake is whole again only when the bakery is opened anew.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCEntranceWindowCakeHandler : public MWBehaviour {
public:
    static constexpr int WHOLE = 9, HALF = 4;

    Ref<Engine::SceneObject> slice;                   // the template of a slice
    std::vector<Ref<Engine::SceneObject>> cakeStates; // the cake's pictures by slices left
    Ref<Engine::SceneObject> topDecoration;

    int SlicesLeft() const { return _currentState; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCEntranceWindowCakeHandler);
    void Tapped(Vec2 position);
    void Show(int index, bool shown);

    Required<MWClickableObject> _clickable{this};
    int _currentState = WHOLE;
    bool _firstSlice = true;
};

} // namespace Mirrowen::Locations
