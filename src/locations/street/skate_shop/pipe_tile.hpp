// One tile of the skate shop's pipe game: a square pipe piece that turns a quarter clockwise at each tap, and the
// water that runs through it once the countdown is over. Its sides are numbered 0 top, 1 right, 2 bottom, 3 left;
// `gates` are the open sides as the tile now stands on screen.
#pragma once

#include <array>

#include "engine/math/vec.hpp"
#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class TrailRenderer;
}

namespace Mirrowen::Locations {

class MWCStreetPipeGameManager;
class MWCStreetPipeGameScoreManager;

class MWCStreetPipeGameTile : public MWBehaviour {
public:
    enum class TileType { None = 0, Straight = 1, Curve = 2, DoubleCurve = 3, Cross = 4, Start = 5, End = 6 };

    // The piece's open sides when it is not turned.
    static std::array<bool, 4> OpenGates(TileType type);
    // The side water leaves by when it comes in by `entry`, both in the piece's own frame; -1 when it does not.
    static int ExitOf(TileType type, int entry);
    // Where the water turns inside the piece (its own frame), for water that came in by `entry`.
    static Vec2 MiddleOf(TileType type, int entry);
    // The gates one quarter turn clockwise on.
    static std::array<bool, 4> TurnedClockwise(std::array<bool, 4> gates);
    static int ChangeDirection(int rot) { return rot >= 3 ? 0 : rot + 1; }

    Engine::Event<int, int, int> OnFilled; // x, y, and the side the water left by, on screen
    Engine::Event<> OnWonGame;

    TileType tileType = TileType::None;
    int rotation = 0;
    float speed = 1;
    std::array<bool, 4> gates{};
    int x = 0, y = 0;
    bool full = false;
    int endGateIndex = 0;
    int timesEntered = 0;
    Ref<Engine::SpriteRenderer> topSR, botSR;
    Ref<Engine::SceneObject> waterGo;

    // Ready for a new game: empty, unturned, with the gates of its piece.
    void Init();
    // Water comes in. `gateIndex` is a side in the piece's own frame when `startTileIndex` is 0, else on screen.
    void StartWater(int gateIndex, int startTileIndex);
    void StopFlowingWater();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPipeGameTile);
    void Clicked();
    Routine Rotate();
    Routine StartWaterCoroutine(int entry);
    void ContinueWater();
    void EndWater();
    Routine ClearTrail();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> theCollider;
    Ref<Engine::TrailRenderer> trail;
    Ref<MWCStreetPipeGameScoreManager> scoreManager;
    Ref<MWCStreetPipeGameManager> gameManager;
    Ref<Engine::SceneObject> waterToGo;
    Vec3 flowDirection;
    Held turning;
    RoutineSlot water;
};

} // namespace Mirrowen::Locations
