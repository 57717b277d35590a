/*
 * Turns free tiles into move tiles and back again. A start is drawn from those that pass Free,
 * then Place marks the tiles, so a later draw can't start on a marked one. The move tiles and
 * their picture copies are kept in parallel lists, which Deactivate walks to undo the work. The
 * double die touches no tiles: it sets a flag that the round reads and locks the die's button
 * while its sparkle plays.
 */
#include "features/minigames/snakes_and_ladders/board_powerups.hpp"

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/button.hpp"
#include "features/minigames/snakes_and_ladders/board.hpp"
#include "features/minigames/snakes_and_ladders/die.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BoardChangePowerup, MinigamePowerups, board, used);
MW_COMPONENT(Powerup_Balloon, BoardChangePowerup, longBalloon, shortBalloon);
MW_COMPONENT(Powerup_Manhole, BoardChangePowerup, manhole);
MW_COMPONENT(Powerup_Double, MinigamePowerups, gameBehaviour, animator, dice);

namespace {

using Effect = SnakesAndLadderTile::Effect;

// A uniform pick among the starts that pass, the same as drawing until one passes, but it ends when none does.
template <class Passes>
int Draw(int from, int to, Passes passes) {
    std::vector<int> good;
    for (int a = from; a <= to; ++a)
        if (passes(a))
            good.push_back(a);
    return good.empty() ? -1 : good[Engine::GameRandom().Range(0, static_cast<int>(good.size()))];
}

} // namespace

void BoardChangePowerup::WhenStarted() {
    used = false;
    MinigamePowerups::WhenStarted();
}

// An index off the board counts as not free, so callers can test computed indexes without a range
// check. A start must have no piece on it; the tile it leads to may.
bool BoardChangePowerup::Free(int index, bool withoutPiece) const {
    const SnakesAndLadderTile* tile = board ? board->Tile(index) : nullptr;
    return tile && tile->effect == Effect::none && (!withoutPiece || !tile->HasPiece());
}

// All the indexes must have passed Free, since the tiles are dereferenced unchecked. The held tile
// turns invalid, so no later draw starts or ends there.
void BoardChangePowerup::Place(int start, int target, int held, const Ref<Engine::SceneObject>& picture) {
    SnakesAndLadderTile& from = *board->Tile(start);
    from.effect = Effect::move;
    from.target = target;
    SnakesAndLadderTile& reserved = *board->Tile(held);
    reserved.effect = Effect::invalid;
    invalidTiles.emplace_back(&reserved);
    Ref<Engine::SceneObject> made;
    if (picture)
        made = Ref<Engine::SceneObject>(Engine::SceneObject::Instantiate(*picture, &from.GetTransform()));
    if (made) {
        made->SetActive(true);
        made->GetTransform().SetLocalPosition({0, 0, 0});
    }
    // Added even when empty, so that entry i here belongs to entry i of moveTiles; Deactivate
    // pairs them by index.
    Objects().push_back(made);
    moveTiles.emplace_back(&from);
}

void BoardChangePowerup::Deactivate() {
    for (auto& tile : invalidTiles)
        if (tile)
            tile->effect = Effect::none;
    auto& objects = Objects();
    for (std::size_t i = 0; i < moveTiles.size(); ++i) {
        if (moveTiles[i]) {
            moveTiles[i]->effect = Effect::none;
            moveTiles[i]->target = 0;
        }
        if (i < objects.size() && objects[i])
            Engine::Destroy(*objects[i]);
    }
    moveTiles.clear();
    objects.clear();
    MinigamePowerups::Deactivate();
}

bool Powerup_Balloon::MakeBalloon(bool isLong) {
    if (!board)
        return false;
    const auto passes = [&](int a) {
        const int middle = BoardBehaviour::CalculateIndexAbove(a);
        const int target = isLong ? BoardBehaviour::CalculateIndexAbove(middle) : middle;
        return Free(a, true) && Free(target, false) && (!isLong || Free(middle, false));
    };
    // The highest starts both reach the fifth row: 29 goes by 30 to 49, and 39 goes to 40. A long
    // balloon from 3 passes 16 and ends on 23.
    const int a = Draw(0, isLong ? 29 : 39, passes);
    if (a < 0) {
        Engine::LogWarning("{}: no free tile for a balloon; the board gets fewer", Owner().Name());
        return false;
    }
    const int middle = BoardBehaviour::CalculateIndexAbove(a);
    const int target = isLong ? BoardBehaviour::CalculateIndexAbove(middle) : middle;
    // For a short balloon middle is the target itself, so the landing tile is held; a long one
    // holds the tile it passes over.
    Place(a, target, middle, isLong ? longBalloon : shortBalloon);
    return true;
}

void Powerup_Balloon::Activate() {
    MakeBalloon(true);
    MakeBalloon(true);
    MakeBalloon(false);
    used = true;
    MinigamePowerups::Activate();
}

bool Powerup_Manhole::MakeManhole() {
    if (!board)
        return false;
    // Starts begin at 10 because the bottom row has nothing below it; 25 drops to 25 - 10 - 1 =
    // 14.
    const int a =
        Draw(10, 48, [&](int i) { return Free(i, true) && Free(BoardBehaviour::CalculateIndexBelow(i), false); });
    if (a < 0) {
        Engine::LogWarning("{}: no free tile for a manhole; the board gets fewer", Owner().Name());
        return false;
    }
    const int below = BoardBehaviour::CalculateIndexBelow(a);
    Place(a, below, below, manhole);
    return true;
}

void Powerup_Manhole::Activate() {
    used = true;
    // A failed draw isn't tried again, so there can be fewer than Count.
    for (int i = 0; i < Count; ++i)
        MakeManhole();
    MinigamePowerups::Activate();
}

void Powerup_Double::Activate() {
    sparkle.Restart(this, Sparkle());
    MinigamePowerups::Activate();
}

Routine Powerup_Double::Sparkle() {
    if (gameBehaviour)
        gameBehaviour->isDoubled = true;
    if (dice)
        dice->interactable = false;
    if (animator)
        animator->SetTrigger("playSparkle");
    co_await Seconds(2);
    if (dice)
        dice->interactable = true;
}

void Powerup_Double::Deactivate() {
    // The round reads this flag after the die has settled, so switching off during the throw makes
    // that throw count once.
    if (gameBehaviour)
        gameBehaviour->isDoubled = false;
    MinigamePowerups::Deactivate();
}

} // namespace Mirrowen::Features
