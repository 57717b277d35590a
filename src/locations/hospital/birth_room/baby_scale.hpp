// The baby scale: whatever lies on it gets a weight on the display, from 002.30 to 003.29. The weight is not
// measured but worked out from the thing's saved number, so a baby weighs the same every time; an empty scale reads
// 000.00.
#pragma once

#include <string>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
}

namespace Mirrowen::Locations {

class MWCBabyWeight : public Engine::Behaviour {
public:
    Core::RGameObject rtext; // the display's text

    // What the display reads for a thing of this saved number: "00" and the weight with two decimals.
    static std::string WeightText(std::int32_t identifier);
    // The display's text, fetched on first use; none without rtext.
    Ref<Engine::WorldText> Textnum();
    void CalculateWeight(Ref<MWDraggableObject> draggable);
    void SetWeightZero();

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void HandleRecieve(Ref<MWDraggableObject> draggable) { CalculateWeight(draggable); }
    void HandleRemove() { SetWeightZero(); }
    void Write(std::string text);

    Ref<MWSocket> socket;
    Ref<Engine::WorldText> _text;
    RoutineSlot startUp;
};

} // namespace Mirrowen::Locations
