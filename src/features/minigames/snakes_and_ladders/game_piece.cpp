/*
 * Moves a playing piece over the board and keeps pieces that share a tile apart. A throw enters
 * through MoveBy, which takes one Step per tile and then follows move tiles with MoveTo. Both ways
 * of moving call Leave, change currentIndex, reparent the piece and later Join, because Leave and
 * Join find their tile through currentIndex. A piece landing on the goal starts Cheer, which reads
 * the game's isActionInProgres to choose what follows.
 */
#include "features/minigames/snakes_and_ladders/game_piece.hpp"

#include <algorithm>
#include <array>

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/ease.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/snakes_and_ladders/board.hpp"
#include "features/minigames/snakes_and_ladders/die.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GamePieceBehaviour, Engine::Behaviour, currentIndex, board, gameBehaviour, pieceAnimation, highLight,
             oppositePiece, winSound, moveSound, ladderSound, snakeSound, animationTime, ofset);

void GamePieceBehaviour::WhenStarted() {
    pieceCanvas = Owner().Get<Engine::SortingGroup>();
    currentIndex = 0;
    if (SnakesAndLadderTile* start = board ? board->Tile(0) : nullptr) {
        Owner().GetTransform().SetParent(&start->GetTransform(), false);
        Place({0, 0, 0}, BelowOrder);
        Join(AfterStepOrder);
    }
}

void GamePieceBehaviour::Place(Vec3 local, int order) {
    GetTransform().SetLocalPosition(local);
    if (pieceCanvas)
        pieceCanvas->sortingOrder = order;
}

// Dead references are dropped first, so the size counts living pieces. With an ofset of 0.15 the
// first of two stands at (0.15, 0.15) and the newest at (-0.15, -0.15), drawn at topOrder.
void GamePieceBehaviour::Arrange(SnakesAndLadderTile& tile, int topOrder) {
    std::erase_if(tile.currentPiece, [](const auto& p) { return !p; });
    auto& pieces = tile.currentPiece;
    if (pieces.size() == 1) {
        pieces[0]->Place({0, 0, 0}, BelowOrder);
    } else if (pieces.size() >= 2) {
        const float o = pieces.back()->ofset;
        pieces[0]->Place({o, o, 0}, BelowOrder);
        pieces.back()->Place({-o, -o, 0}, topOrder);
    }
}

// Must run before currentIndex changes, or the piece would stay listed on the tile it left. A
// single piece remaining there goes back to the middle.
void GamePieceBehaviour::Leave() {
    if (SnakesAndLadderTile* tile = board ? board->Tile(currentIndex) : nullptr) {
        std::erase_if(tile->currentPiece, [this](const auto& p) { return !p || p.Get() == this; });
        Arrange(*tile, AfterStepOrder);
    }
}

void GamePieceBehaviour::Join(int topOrder) {
    if (SnakesAndLadderTile* tile = board ? board->Tile(currentIndex) : nullptr) {
        tile->currentPiece.emplace_back(this);
        Arrange(*tile, topOrder);
    }
}

void GamePieceBehaviour::SetActiveHightLight() {
    if (highLight)
        highLight->SetActive(true);
}

void GamePieceBehaviour::SetInactiveHightLight() {
    if (highLight)
        highLight->SetActive(false);
}

Routine GamePieceBehaviour::MoveBy(int amount) {
    if (!board)
        co_return;
    // On a board of 30 tiles a piece on 27 can use a 2 to reach 29, but a 3 makes 30 and moves
    // nothing.
    if (currentIndex + amount >= board->Count()) {
        // Past the goal: the throw is lost.
        if (pieceAnimation)
            pieceAnimation->SetTrigger("wrongDice");
        co_await Seconds(1);
    } else {
        for (int i = 0; i < amount; ++i) {
            // Set before the call, because MoveToAnimation clears it at once when the index is no
            // tile; set afterwards, the wait below would not end.
            iMoveInProgres = true;
            MoveToAnimation(currentIndex + 1);
            co_await Until([this] { return !iMoveInProgres; });
        }
    }
    // Ladders and snakes, one after another; a chain that comes round to a tile already visited ends there.
    for (int jumps = 0; jumps < board->Count(); ++jumps) {
        SnakesAndLadderTile* tile = board->Tile(currentIndex);
        if (!tile || tile->effect != SnakesAndLadderTile::Effect::move || tile->target == currentIndex)
            break;
        MoveTo(tile->target);
        // Shorter than the second a Jump takes, so in a chain the next MoveTo picks the piece up
        // in mid-slide.
        co_await Seconds(0.3f);
    }
    SetInactiveHightLight();
    // On the goal the action stays marked, since Cheer reads it a second later.
    if (currentIndex != board->Goal() && gameBehaviour)
        gameBehaviour->isActionInProgres = 0;
}

void GamePieceBehaviour::MoveToAnimation(int index) {
    if (!board || !board->IsTile(index)) {
        iMoveInProgres = false;
        return;
    }
    const Vec3 from = GetTransform().Position();
    Leave();
    currentIndex = index;
    GetTransform().SetParent(&board->Tile(index)->GetTransform(), true);
    // A slide still running would write the position against the step.
    jumping.Stop();
    stepping.Restart(this, Step(from));
}

Routine GamePieceBehaviour::Step(Vec3 from) {
    const Vec3 to = board->Tile(currentIndex)->GetTransform().Position();
    // The middle point is raised by half the horizontal distance: from (0, 0) to (2, 0) it is (1,
    // 1).
    const std::array<Vec3, 3> points{from, {(from.x + to.x) / 2, from.y + std::abs(to.x - from.x) / 2, from.z}, to};
    const Engine::CatmullRomPath path(points);
    PlayOnce(*this, moveSound);
    co_await Over(
        animationTime, [&](float t) { GetTransform().SetPosition(path.Sample(t)); }, Engine::Ease::InOutQuint);
    Join(AfterStepOrder);
    if (currentIndex == board->Goal())
        cheering.Restart(this, Cheer());
    // Cleared last, so MoveBy goes on only once the piece is seated on its tile.
    iMoveInProgres = false;
}

void GamePieceBehaviour::MoveTo(int index) {
    if (!board || !board->IsTile(index))
        return;
    Leave();
    // Compared before currentIndex is overwritten: a higher index is a ladder, otherwise a snake.
    PlayOnce(*this, index > currentIndex ? ladderSound : snakeSound);
    currentIndex = index;
    GetTransform().SetParent(&board->Tile(index)->GetTransform(), true);
    const Vec3 from = GetTransform().LocalPosition();
    // Join seats the piece at its final spot at once; that spot is read as the slide's end and the
    // piece is put back to its start for Jump.
    Join(AfterJumpOrder);
    const Vec3 to = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(from);
    jumping.Restart(this, Jump(from, to));
    if (currentIndex == board->Goal())
        cheering.Restart(this, Cheer());
}

Routine GamePieceBehaviour::Jump(Vec3 from, Vec3 to) {
    co_await Over(1, [&](float t) { GetTransform().SetLocalPosition(from + (to - from) * t); });
}

// Expects the piece to stand on index already. Nothing waits between jumps, so each MoveTo
// restarts the slide; the tile count bounds a chain that runs in a ring.
void GamePieceBehaviour::CheckIfEffect(int index) {
    if (!board)
        return;
    for (int jumps = 0; jumps < board->Count(); ++jumps) {
        SnakesAndLadderTile* tile = board->Tile(index);
        if (!tile || tile->effect != SnakesAndLadderTile::Effect::move || tile->target == index)
            return;
        index = tile->target;
        MoveTo(index);
    }
}

Routine GamePieceBehaviour::Cheer() {
    if (pieceAnimation)
        pieceAnimation->SetTrigger("winGame");
    PlayOnce(*this, winSound);
    co_await Seconds(1);
    MinigameController* controller = MinigameController::Instance.Get();
    if (!controller || !gameBehaviour)
        co_return;
    // 1 leads to the win, 2 to the offer of a new chance; with other values nothing follows.
    if (gameBehaviour->isActionInProgres == 1)
        controller->WinGame();
    else if (gameBehaviour->isActionInProgres == 2)
        controller->NewChanceGame();
}

} // namespace Mirrowen::Features
