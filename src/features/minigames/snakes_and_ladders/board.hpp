// The board of snakes and ladders: numbered tiles in play order, some of which carry a piece elsewhere (a ladder up,
// a snake down), and a scale that fits the board to the screen's shape.
#pragma once

#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class GamePieceBehaviour;

class SnakesAndLadderTile : public Engine::Behaviour {
public:
    enum class Effect { none, move, invalid }; // invalid: held by a power-up, moves nothing

    Effect effect = Effect::none;
    int target = 0;                                    // where a move tile leads
    std::vector<Ref<GamePieceBehaviour>> currentPiece; // in order of arrival

    bool HasPiece() const;

private:
    MW_REFLECTED(SnakesAndLadderTile);
};

class BoardBehaviour : public Engine::Behaviour {
public:
    std::vector<Ref<SnakesAndLadderTile>> bordPositions; // 0 the start, the last the goal

    int Count() const { return static_cast<int>(bordPositions.size()); }
    bool IsTile(int index) const { return index >= 0 && index < Count() && bordPositions[index]; }
    int Goal() const { return Count() - 1; }
    SnakesAndLadderTile* Tile(int index) const { return IsTile(index) ? bordPositions[index].Get() : nullptr; }

    // Rows of ten in alternating direction: the tile straight above and below.
    static int CalculateIndexAbove(int index);
    static int CalculateIndexBelow(int index);

private:
    MW_REFLECTED(BoardBehaviour);
};

class BoardGameScale : public Engine::Behaviour {
public:
    float ratio = 0, lerp = 0, scale = 1;

    static float ScaleFor(float ratio);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BoardGameScale);
};

} // namespace Mirrowen::Features
