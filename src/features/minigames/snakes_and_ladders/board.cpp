/*
 * Does the row arithmetic for a board ten tiles wide, and works out a scale from the screen's
 * shape once, when its component starts.
 */
#include "features/minigames/snakes_and_ladders/board.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/render/screen.hpp"
#include "features/minigames/snakes_and_ladders/game_piece.hpp"

namespace Mirrowen::Features {

MW_ENUM(SnakesAndLadderTile::Effect, none, move, invalid);
MW_COMPONENT(SnakesAndLadderTile, Engine::Behaviour, effect, target, currentPiece);
MW_COMPONENT(BoardBehaviour, Engine::Behaviour, bordPositions);
MW_COMPONENT(BoardGameScale, Engine::Behaviour, ratio, lerp, scale);

bool SnakesAndLadderTile::HasPiece() const {
    return std::any_of(currentPiece.begin(), currentPiece.end(), [](const auto& p) { return static_cast<bool>(p); });
}

int BoardBehaviour::CalculateIndexAbove(int index) {
    // The column is mirrored from row to row, so tile 3 leads to 3 + 19 - 6 = 16. The result isn't
    // checked against the board's size.
    const int p = index % 10;
    return p == 9 ? index + 1 : index + 19 - 2 * p;
}

int BoardBehaviour::CalculateIndexBelow(int index) {
    // Undoes the step above: 16 gives 16 - 12 - 1 = 3. The bottom row gives a negative index,
    // which IsTile refuses.
    return index - 2 * (index % 10) - 1;
}

float BoardGameScale::ScaleFor(float ratio) {
    // Runs from 0.6 at a ratio of 1.33 or less to 1.1 at 2.33 or more; 1.83 gives 0.85.
    return 0.6f + 0.5f * std::clamp((ratio - 1.33f) / 1.f, 0.f, 1.f);
}

void BoardGameScale::WhenStarted() {
    const float height = static_cast<float>(Engine::Screen::Height());
    ratio = height > 0 ? static_cast<float>(Engine::Screen::Width()) / height : 16.f / 9.f;
    lerp = std::clamp((ratio - 1.33f) / 1.f, 0.f, 1.f);
    scale = ScaleFor(ratio);
    GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace Mirrowen::Features
