// The sliding-circle board: a comb of grooves, one across the top with nine places and four hanging from it with
// four places each. A circle pushed with a finger jumps one place in the push's direction when that place is free,
// again each time the finger gets more than 0.4 past the middle of the place it now stands on. There is no goal.
// The board's grid of free places is shared by all its circles; it is built from where the circles stand, so that
// circles restored where a child left them keep their places.
#pragma once

#include <array>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MontesoriCircles;

class Matrix : public MWBehaviour {
public:
    static constexpr int rows = 7, columns = 11; // the board's five rows and nine columns, in a frame never free
    using Grid = std::array<std::array<bool, columns>, rows>;
    static inline Grid freeMatrix{};

    // Every place of the board free but those a circle stands on; the frame and the cells that are no place of the
    // board are never free.
    void Rebuild();

protected:
    void WhenStarted() override { Rebuild(); }
    void WhenLoaded() override { Rebuild(); }
};

class MontesoriCircles : public MWBehaviour {
public:
    static constexpr int boardRows = 5, boardColumns = 9;
    static constexpr float step = 0.4f; // how far past a place's middle a push must go
    using Places = std::array<std::array<Vec2, boardColumns>, boardRows>;

    Ref<Engine::AudioClip> sound;

    // The board's places in world units; the entries that are no place of the board are (0, 0).
    static const Places& positionMatrix();
    // Whether (row, column) is a place of the board.
    static bool IsPlace(int row, int column);
    // The place a circle standing at `at` is on, or false.
    static bool FindPlace(Vec2 at, int& row, int& column);
    // The engine's approximate equality of two numbers.
    static bool Near(float a, float b);

    void Clickable_OnPointerDown(Vec2 p);
    void Clickable_OnPointerDrag(Vec2 p);

protected:
    void WhenStarted() override;

private:
    void MoveTo(int row, int column, int fromRow, int fromColumn);

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> soundCtrl;
    Vec2 pos{}, refPos{};
};

} // namespace Mirrowen::Locations
