// The board of the pipe game: 9 x 6 tiles, the start at the top left. Each game lays a new path of pieces from the
// start to an end tile and fills every other cell at random; all pieces start unturned. When the water leaves a
// tile the board sends it on into the neighbour, or lets it leak and ends the game.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "locations/behaviour.hpp"
#include "locations/street/skate_shop/pipe_tile.hpp"

namespace Mirrowen::Engine {
class Random;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCStreetPipeGameManager;

class MWCStreetPipeGameSpawner : public MWBehaviour {
public:
    using TileType = MWCStreetPipeGameTile::TileType;
    static constexpr int Width = 9;
    static constexpr int Height = 6;
    using Layout = std::array<std::array<TileType, Height>, Width>; // [x][y], y 0 the top row

    struct IntInt {
        int x = 0, y = 0;
        IntInt() = default;
        IntInt(int x_, int y_) : x(x_), y(y_) {}
        bool operator==(const IntInt&) const = default;
    };

    std::vector<Ref<Engine::Sprite>> tileSprites, backTileSprites; // 0, 1 straight; 2, 3 curve; 4 double; 5 cross
    Ref<Engine::Sprite> startTileSprite, startBackTileSprite, endTileSprite, endBackTileSprite;
    Ref<MWCStreetPipeGameManager> manager;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> endWaterInsts; // the leak, by the side it leaves
    Ref<Extensions::MWEInstantiateParticleSystem> particle;                   // the leak shown last

    Layout tileTypes{};
    IntInt startTile;

    // A new layout, then the board laid out; the countdown and the water follow.
    void StartSpawn(float waitTime);
    void Generate();
    // The path and the pieces around it, drawn from `draws`.
    static Layout Generate(Engine::Random& draws);
    // Whether the cell next to `cur` in the generator's direction (0 down, 1 right, 2 up, 3 left) is on the board
    // and still empty.
    static bool IsNextTileNull(const Layout& layout, IntInt cur, int dir);
    static std::array<int, 2> GetMatrixIndex(int index) { return {index / Width, index % Width}; }
    void NewSetTile(int xIndex, int yIndex);
    void OnTileFilled(int x, int y, int endGateIndex);
    void OnWonGame();
    void StopParticles();

    Ref<MWCStreetPipeGameTile> TileAt(int x, int y) const { return tiles[x][y]; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPipeGameSpawner);
    Routine SpawnTiles();

    std::array<std::array<Ref<MWCStreetPipeGameTile>, Height>, Width> tiles{};
};

} // namespace Mirrowen::Locations
