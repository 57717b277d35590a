// The flip board of departures: at start and at every tap its panels flip shut, each row gets a new time and flight
// code, the flag places get new flags, and the panels flip open again. The board cannot be tapped while it shuts.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCAirportDepartureBoard : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> objectsToRoll;    // the panels that flip
    std::vector<Ref<Engine::WorldText>> timesText;          // one departure time per row
    std::vector<Ref<Engine::WorldText>> namesText;          // one flight code per row, at least as many as the times
    std::vector<Ref<Engine::Sprite>> flags;                 // the flags to choose from
    std::vector<Ref<Engine::SpriteRenderer>> flagRenderers; // the flag places, at most six

    static constexpr std::size_t maxFlagPlaces = 6;
    static constexpr Vec3 closeLetters{-90, 0, 0}, openLetters{0, 0, 0};

    // A departure time "hh:mm": hours 01 to 22, minutes 00 to 58.
    static std::string RandomTime();
    // A flight code: one or two capital letters, a space, two or three digits.
    static std::string RandomCode();

protected:
    void WhenStarted() override;

private:
    void OnClicked();
    void ChangeLettersVoid();
    void ChangeFlags();
    Routine CloseLetters();
    void TurnPanels(Vec3 angles);

    Required<MWClickableObject> clickable{this};
    Held changing; // the board's collider, off while the panels shut
    RoutineSlot flipping;
};

} // namespace Mirrowen::Locations
