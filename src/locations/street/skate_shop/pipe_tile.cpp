/*
 * Turns a pipe tile under the player's taps and carries the water across it. Init readies the tile
 * for a game; StartWater then works out the exit, scores the crossing and sends the water to the
 * middle and on to the exit side, each leg starting the next when its tween ends. The end is
 * reported through OnFilled, or through OnWonGame on an end tile. Sides are numbered clockwise
 * from the top, and the piece tables describe unturned pieces, so sides of the board are converted
 * by the tile's rotation on the way in and back on the way out.
 */
#include "locations/street/skate_shop/pipe_tile.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/street/skate_shop/pipe_game.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;
using Piece = MWCStreetPipeGameTile::TileType;

namespace {

// The middle of each side, as a step from the tile's centre (+y up).
constexpr Vec2 directions[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// How far the water's start and end points lie from the centre, in the tile's own units. The index
// into the table above is 0 up, 1 right, 2 down, 3 left, which differs from the board generator's
// directions, where 0 is down and 2 is up.
constexpr float sideReach = 0.424f;
constexpr int cleanUpMark = 666;

} // namespace

std::array<bool, 4> MWCStreetPipeGameTile::OpenGates(TileType type) {
    switch (type) {
    case Piece::Straight:
    case Piece::Start:
        return {true, false, true, false};
    case Piece::Curve:
        return {false, true, true, false};
    case Piece::DoubleCurve:
    case Piece::Cross:
    case Piece::End:
        return {true, true, true, true};
    case Piece::None:
        break;
    }
    return {};
}

// Takes and gives sides of the unturned piece; -1 means there is no way out. A curve joins 1 and
// 2, a double curve joins 0 with 3 and 1 with 2, and a cross goes straight over, so 3 leads to (3
// + 2) % 4 = 1.
int MWCStreetPipeGameTile::ExitOf(TileType type, int entry) {
    if (entry < 0 || entry > 3)
        return -1;
    switch (type) {
    case Piece::Straight:
    case Piece::Start:
        return entry == 0 ? 2 : entry == 2 ? 0 : -1;
    case Piece::Curve:
        return entry == 1 ? 2 : entry == 2 ? 1 : -1;
    case Piece::DoubleCurve: {
        constexpr int out[4] = {3, 2, 1, 0};
        return out[entry];
    }
    case Piece::Cross:
        return (entry + 2) % 4;
    case Piece::End:
    case Piece::None:
        break;
    }
    return -1;
}

// The point where the two legs of the water meet. Curves bend off the centre, towards the corner
// between their two sides; the second bend of a double curve mirrors the first through the centre.
Vec2 MWCStreetPipeGameTile::MiddleOf(TileType type, int entry) {
    if (type == Piece::Curve)
        return {0.078f, -0.118f};
    if (type == Piece::DoubleCurve)
        return entry == 1 || entry == 2 ? Vec2{0.078f, -0.118f} : Vec2{-0.078f, 0.118f};
    return {0, 0};
}

// What was on the left comes to the top. An unturned curve, open right and down, {0, 1, 1, 0},
// becomes {0, 0, 1, 1}, open down and left.
std::array<bool, 4> MWCStreetPipeGameTile::TurnedClockwise(std::array<bool, 4> g) {
    return {g[3], g[0], g[1], g[2]};
}

void MWCStreetPipeGameTile::WhenStarted() {
    // The children are found by their position, so their order is fixed: the top sprite, the
    // water, the bottom sprite.
    Engine::Transform& t = GetTransform();
    if (t.ChildCount() > 0)
        topSR = t.Child(0)->Owner().Get<Engine::SpriteRenderer>();
    if (t.ChildCount() > 1)
        waterGo = Ref<Engine::SceneObject>(&t.Child(1)->Owner());
    if (t.ChildCount() > 2)
        botSR = t.Child(2)->Owner().Get<Engine::SpriteRenderer>();
    theCollider = Get<Engine::Collider2D>();
    trail = GetInChildren<Engine::TrailRenderer>(true);
    scoreManager = GetInParent<MWCStreetPipeGameScoreManager>(true);
    gameManager = GetInParent<MWCStreetPipeGameManager>(true);
    clickable->OnPointerDown.Add<&MWCStreetPipeGameTile::Clicked>(this);
}

void MWCStreetPipeGameTile::Init() {
    timesEntered = 0;
    if (waterGo)
        Tween::Stop(*waterGo);
    full = false;
    // Rotate releases the hold only after its half second, and ExitGame may stop that routine
    // before then; without this the tile would refuse taps in the next game.
    turning.Release();
    if (gameManager) {
        if (tileType == Piece::End && gameManager->endTileHandler) {
            gameManager->endTileHandler->GetTransform().SetParent(&GetTransform(), false);
            gameManager->endTileHandler->GetTransform().SetLocalPosition({0, 0, 0});
        } else if (tileType == Piece::Start && gameManager->startTileHandle) {
            Engine::Transform& valve = gameManager->startTileHandle->GetTransform();
            valve.SetParent(&GetTransform());
            valve.SetPosition(GetTransform().Position() + Vec3{0, 0.17f, 0});
        }
    }
    Tween::ShakeRotation(Owner(), {10, 10, 10}, 0.5f);
    if (tileType != Piece::None)
        gates = OpenGates(tileType);
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    // Rotation, angle and gates go back to the unturned state together, because the water's path
    // is worked out from the rotation and not from the picture.
    rotation = 0;
    Owner().SetActive(true);
    if (trail) {
        trail->time = 0;
        trail->SetEnabled(false);
        trail->Owner().SetActive(false);
    }
}

// --- Turning.

void MWCStreetPipeGameTile::Clicked() {
    // Water fixes the tile: its exit is worked out on entry, and EndWater adds the rotation again
    // later, so a turn in between would send it out of another side.
    if (full || turning.Holding())
        return;
    if (theCollider)
        turning = Hold(theCollider);
    StartRoutine(*this, Rotate());
}

Routine MWCStreetPipeGameTile::Rotate() {
    // Gates and rotation change at once and the picture follows for half a second, so water that
    // arrives during the turn already meets the new position.
    gates = TurnedClockwise(gates);
    constexpr float angles[4] = {-90, -180, -270, 0};
    Tween::Turn(Owner(), {0, 0, angles[rotation % 4]}, 0.5f).Local().Ease(Ease::OutBack);
    rotation = ChangeDirection(rotation);
    co_await Seconds(0.5f);
    turning.Release();
}

// --- Water.

void MWCStreetPipeGameTile::StartWater(int gateIndex, int startTileIndex) {
    full = true;
    // Brings the side of the board back to the unturned piece; adding 4 keeps the result from
    // going negative. For a curve turned once, water from the left gives 3 - 1 = 2, ExitOf answers
    // 1, and EndWater makes it 1 + 1 = 2, down. With a startTileIndex of 0 the side is taken as it
    // is.
    const int entry = startTileIndex != 0 ? ((gateIndex - rotation) % 4 + 4) % 4 : gateIndex;
    if (tileType != Piece::End)
        endGateIndex = ExitOf(tileType, entry);
    flowDirection = tileType == Piece::End || endGateIndex < 0
                        ? Vec3{0, 0, 0}
                        : Vec3{directions[endGateIndex].x * sideReach, directions[endGateIndex].y * sideReach, 0};
    if (tileType != Piece::Start && scoreManager) {
        ++timesEntered;
        const Vec2 at = WorldPosition();
        scoreManager->IncrementScore(at, false, timesEntered > 1 ? 5 : 1);
        if (tileType == Piece::End) {
            if (gameManager && gameManager->endTileHandler)
                if (auto marker = gameManager->endTileHandler->Get<MWCStreetEndTileHandler>())
                    marker->ScaleUp();
            scoreManager->IncrementScore(at, true, 1);
        }
    }
    if (waterGo && entry >= 0 && entry < 4)
        waterGo->GetTransform().SetLocalPosition({directions[entry].x * sideReach, directions[entry].y * sideReach, 0});
    water.Restart(this, StartWaterCoroutine(entry));
}

Routine MWCStreetPipeGameTile::StartWaterCoroutine(int entry) {
    co_await Seconds(0.1f);
    if (trail) {
        trail->Owner().SetActive(true);
        trail->SetEnabled(true);
        // The short life lets the line drawn by the jump to the entry side fade before the long
        // life keeps the real path.
        trail->time = 0.01f;
    }
    co_await Seconds(0.02f);
    if (trail)
        trail->time = 100;
    waterToGo = waterGo;
    // These pieces can be crossed twice, so each crossing moves a copy of its own and the tile's
    // water stays as the template. The mark lets the manager remove the copies afterwards.
    if (waterGo && (tileType == Piece::DoubleCurve || tileType == Piece::Cross)) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*waterGo, &GetTransform());
        copy->GetTransform().SetLocalPosition(waterGo->GetTransform().LocalPosition());
        copy->Add<Extensions::MWEDataHolder>().ints = cleanUpMark;
        waterToGo = Ref<Engine::SceneObject>(copy);
    }
    co_await Seconds(0.1f);
    if (!waterToGo)
        co_return;
    const Vec2 middle = MiddleOf(tileType, entry);
    Tween::Move(*waterToGo, {middle.x, middle.y, 0})
        .Local()
        .Speed(speed)
        .Ease(Ease::Linear)
        .Name("egy")
        .OnComplete([self = Ref<MWCStreetPipeGameTile>(this)] {
            if (self)
                self->ContinueWater();
        });
}

void MWCStreetPipeGameTile::ContinueWater() {
    // An end tile has no exit, so the game is won when the water reaches its middle.
    if (tileType == Piece::End) {
        OnWonGame.Raise();
        return;
    }
    if (!waterToGo)
        return;
    Tween::Move(*waterToGo, flowDirection)
        .Local()
        .Speed(speed)
        .Ease(Ease::Linear)
        .OnComplete([self = Ref<MWCStreetPipeGameTile>(this)] {
            if (self)
                self->EndWater();
        });
}

void MWCStreetPipeGameTile::EndWater() {
    // Turns the exit back into a side of the board: exit 3 on a tile turned twice gives 5, which
    // wraps to 1, the right.
    endGateIndex += rotation;
    if (endGateIndex >= 4)
        endGateIndex -= 4;
    OnFilled.Raise(x, y, endGateIndex);
}

void MWCStreetPipeGameTile::StopFlowingWater() {
    if (Owner().ActiveInHierarchy())
        StartRoutine(*this, ClearTrail());
}

// Shortens the trail's life, waits for the line to fade, then restores the long life and switches
// the trail off until water comes again.
Routine MWCStreetPipeGameTile::ClearTrail() {
    if (!trail)
        co_return;
    trail->Owner().SetActive(true);
    trail->SetEnabled(true);
    trail->time = 0.01f;
    co_await Seconds(0.02f);
    if (!trail)
        co_return;
    trail->time = 100;
    trail->Clear();
    trail->SetEnabled(false);
}

MW_REGISTER(MWCStreetPipeGameTile, MWBehaviour) {
    MW_FIELDS(MWCStreetPipeGameTile, speed);
}

} // namespace Mirrowen::Locations
