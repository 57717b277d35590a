/*
 * Builds a pipe puzzle by random walk, deals it onto the child tiles and passes the water from
 * tile to tile. StartSpawn fills tileTypes through Generate and then runs SpawnTiles, which
 * dresses the tiles, waits, and lets the water into the start tile. From there OnTileFilled takes
 * over: when a tile reports the side its water leaves by, the neighbour is started or the game is
 * lost. Winning comes through OnWonGame, hooked to the end tile alone. Boards are indexed by
 * column first, then row.
 */
#include "locations/street/skate_shop/pipe_board.hpp"

#include <string>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/street/skate_shop/pipe_game.hpp"

namespace Mirrowen::Locations {

using Piece = MWCStreetPipeGameTile::TileType;

namespace {

// The generator's steps: 0 down, 1 right, 2 up, 3 left.
constexpr int stepX[4] = {0, 1, 0, -1};
constexpr int stepY[4] = {1, 0, -1, 0};

// The candidates after each direction, in the order they are tried; -1 before the first.
const std::map<int, std::vector<int>>& NoDirs() {
    // Each list leaves out the direction just taken, so one run never simply lengthens the last.
    // The way back stays in, but its cell is already on the path and IsNextTileNull refuses it.
    static const std::map<int, std::vector<int>> dirs = {
        {-1, {0, 1, 2, 3}}, {0, {1, 2, 3}}, {1, {0, 2, 3}}, {2, {0, 1, 3}}, {3, {0, 1, 2}}};
    return dirs;
}

bool Inside(int x, int y) {
    return x >= 0 && x < MWCStreetPipeGameSpawner::Width && y >= 0 && y < MWCStreetPipeGameSpawner::Height;
}

const char* NameOf(Piece type) {
    switch (type) {
    case Piece::Straight:
        return "Straight";
    case Piece::Curve:
        return "Curve";
    case Piece::DoubleCurve:
        return "DoubleCurve";
    case Piece::Cross:
        return "Cross";
    case Piece::Start:
        return "Start";
    case Piece::End:
        return "End";
    case Piece::None:
        break;
    }
    return "None";
}

} // namespace

bool MWCStreetPipeGameSpawner::IsNextTileNull(const Layout& layout, IntInt cur, int dir) {
    const int nx = cur.x + stepX[dir], ny = cur.y + stepY[dir];
    // Inside comes first: it keeps a step over the rim from indexing outside the layout.
    return Inside(nx, ny) && layout[nx][ny] == Piece::None;
}

// Walks from the top left corner in runs of one or two cells, a new direction for each, until it
// is blocked or leaves the board; the cell it stands on then becomes the end. All randomness comes
// from draws, so a generator in the same state gives the same layout.
MWCStreetPipeGameSpawner::Layout MWCStreetPipeGameSpawner::Generate(Engine::Random& draws) {
    Layout layout{};
    for (auto& column : layout)
        column.fill(Piece::None);
    layout[0][0] = Piece::Start;
    IntInt cur{0, 0};
    int prev = -1;
    int k = draws.Range(0, 4);
    // A direction is accepted only if its first cell is free, so each round that goes on fills at
    // least one cell, and the walk must end.
    for (;;) {
        const std::vector<int>& list = NoDirs().at(prev);
        k %= static_cast<int>(list.size());
        int dir = list[k];
        if (!IsNextTileNull(layout, cur, dir)) {
            // Only the drawn candidate and the one after it are tried, so the walk can end while
            // another side is still open.
            k = (k + 1) % static_cast<int>(list.size());
            dir = list[k];
            if (!IsNextTileNull(layout, cur, dir))
                break;
        }
        prev = dir;
        const int n = draws.Range(1, 3);
        bool offBoard = false;
        for (int i = 0; i < n; ++i) {
            const IntInt p{cur.x + stepX[prev], cur.y + stepY[prev]};
            if (!Inside(p.x, p.y)) {
                // Happens on the second cell of a run. The piece just laid needs no bending, as
                // the end replaces it.
                offBoard = true;
                break;
            }
            if (layout[p.x][p.y] != Piece::None) {
                // The run ends early, so its last piece is where the path turns: it must be a bending one, or the
                // path could not be laid by turning tiles.
                Piece& last = layout[cur.x][cur.y];
                if (last == Piece::Straight)
                    last = Piece::Curve;
                else if (last == Piece::Cross)
                    last = Piece::DoubleCurve;
                break;
            }
            const float v = draws.Value();
            // In a run of two the first piece leads straight on and the second bends; a run of one
            // is a bend at once. Within each pair the choice is even.
            layout[p.x][p.y] = i < n - 1 ? (v < 0.5f ? Piece::Straight : Piece::Cross)
                                         : (v < 0.5f ? Piece::Curve : Piece::DoubleCurve);
            cur = p;
        }
        if (offBoard)
            break;
        k = draws.Range(0, 3);
    }
    // The walk never moved: a first draw of 2 tries up, then left, and both are off the board. The
    // end then goes directly below the start, so the two do not share a cell.
    if (cur == IntInt{0, 0})
        layout[0][1] = Piece::End;
    else
        layout[cur.x][cur.y] = Piece::End;
    return layout;
}

void MWCStreetPipeGameSpawner::Generate() {
    startTile = {0, 0};
    tileTypes = Generate(Engine::GameRandom());
}

void MWCStreetPipeGameSpawner::WhenStarted() {
    std::vector<Ref<MWCStreetPipeGameTile>> found = Owner().GetAllInChildren<MWCStreetPipeGameTile>(true);
    const int count = std::min(static_cast<int>(found.size()), Width * Height);
    for (int k = count - 1; k >= 0; --k) {
        // The children are taken row by row: child 0 is the top left corner and child Width begins
        // the second row. Children beyond the board's size are ignored.
        tiles[k % Width][k / Width] = found[k];
        found[k]->OnFilled.Add<&MWCStreetPipeGameSpawner::OnTileFilled>(this);
    }
}

void MWCStreetPipeGameSpawner::StartSpawn(float) {
    // Must come before the routine, which reads startTile and tileTypes as it begins.
    Generate();
    StartRoutine(*this, SpawnTiles());
}

Routine MWCStreetPipeGameSpawner::SpawnTiles() {
    NewSetTile(startTile.x, startTile.y);
    if (Ref<MWCStreetPipeGameTile> start = tiles[startTile.x][startTile.y])
        start->Init();
    for (int y = Height - 1; y >= 0; --y)
        for (int x = 0; x < Width; ++x)
            if (IntInt{x, y} != startTile)
                NewSetTile(x, y);
    const float wait = manager ? manager->waitTime : 0;
    if (manager)
        manager->DecrementTimeInvoker(wait);
    // The water comes one second after the manager's waitTime, or after one second without a
    // manager. The start tile is looked up afresh afterwards.
    co_await Seconds(wait + 1);
    if (Ref<MWCStreetPipeGameTile> start = tiles[startTile.x][startTile.y])
        start->StartWater(0, 0);
}

void MWCStreetPipeGameSpawner::NewSetTile(int xIndex, int yIndex) {
    Ref<MWCStreetPipeGameTile> tile = tiles[xIndex][yIndex];
    if (!tile)
        return;
    Piece type = tileTypes[xIndex][yIndex];
    // Cells off the path get a random piece as filler, so they look no different from the path.
    // The layout itself keeps None for them.
    if (type == Piece::None)
        type = static_cast<Piece>(Engine::GameRandom().Range(1, 5));
    // Tiles are reused from board to board: one that was an end before must not keep reporting a
    // win, nor one that is an end again report it twice.
    tile->OnWonGame.Remove<&MWCStreetPipeGameSpawner::OnWonGame>(this);
    auto show = [&tile](const Ref<Engine::Sprite>& top, const Ref<Engine::Sprite>& back) {
        if (tile->topSR)
            tile->topSR->SetSprite(top);
        if (tile->botSR)
            tile->botSR->SetSprite(back);
    };
    auto pictureAt = [](const std::vector<Ref<Engine::Sprite>>& list, int r) {
        // A list too short for the index gives an empty picture instead of reading past its end.
        return r < static_cast<int>(list.size()) ? list[r] : Ref<Engine::Sprite>();
    };
    // An index into both picture lists, so front and back match: 0 or 1 straight, 2 or 3 curve, 4
    // double curve, 5 cross. Start and end have their own sprites and leave it at -1.
    int r = -1;
    switch (type) {
    case Piece::Straight:
        r = Engine::GameRandom().Range(0, 2);
        break;
    case Piece::Curve:
        r = Engine::GameRandom().Range(2, 4);
        break;
    case Piece::DoubleCurve:
        r = 4;
        break;
    case Piece::Cross:
        r = 5;
        break;
    case Piece::Start:
        show(startTileSprite, startBackTileSprite);
        break;
    case Piece::End:
        show(endTileSprite, endBackTileSprite);
        tile->OnWonGame.Add<&MWCStreetPipeGameSpawner::OnWonGame>(this);
        break;
    case Piece::None:
        break;
    }
    if (r >= 0)
        show(pictureAt(tileSprites, r), pictureAt(backTileSprites, r));
    tile->Owner().SetName(std::string("Tyle ") + NameOf(type));
    tile->tileType = type;
    tile->Init();
    tile->x = xIndex;
    tile->y = yIndex;
}

// Called with the position of a filled tile and the side its water leaves by. Sides outside 0 to 3
// are ignored.
void MWCStreetPipeGameSpawner::OnTileFilled(int x, int y, int endGateIndex) {
    if (endGateIndex < 0 || endGateIndex > 3)
        return;
    // Side 0 leads up a row, 1 right, 2 down, 3 left; the neighbour takes the water by the side facing back.
    constexpr int dx[4] = {0, 1, 0, -1};
    // Not the generator's numbering: there 0 is down and 2 up, here it is the reverse, so these
    // tables cannot stand in for stepX and stepY.
    constexpr int dy[4] = {-1, 0, 1, 0};
    const int nx = x + dx[endGateIndex], ny = y + dy[endGateIndex];
    // Water leaving by side 1 enters the right-hand neighbour by its side 3; leaving by 2 it
    // enters by 0.
    const int back = (endGateIndex + 2) % 4;
    if (Inside(nx, ny))
        if (Ref<MWCStreetPipeGameTile> next = tiles[nx][ny]; next && next->gates[back]) {
            next->StartWater(back, 10);
            next->full = true;
            return;
        }
    // A leak: the spray on the side the water left by, and the board takes no more taps.
    Ref<MWCStreetPipeGameTile> from = Inside(x, y) ? tiles[x][y] : Ref<MWCStreetPipeGameTile>();
    // A missing spray or tile skips only the effect; the game is still lost below.
    if (endGateIndex < static_cast<int>(endWaterInsts.size()) && endWaterInsts[endGateIndex] && from) {
        particle = endWaterInsts[endGateIndex];
        Engine::Transform& t = particle->GetTransform();
        t.SetParent(&from->GetTransform(), false);
        t.SetLocalPosition({0, 0, 0});
        constexpr Vec3 nudge[4] = {{0, 0.742f, 0}, {0.735f, -0.196f, 0}, {0, -0.804f, 0}, {-0.736f, -0.183f, 0}};
        // Added in world space after centring on the tile, so the spray appears on the proper side
        // even if the tile has been turned.
        t.SetPosition(t.Position() + nudge[endGateIndex]);
        if (Ref<Engine::SortingGroup> group = particle->GetInParent<Engine::SortingGroup>(true))
            group->SetSortingOrder(16);
        particle->Play();
    }
    for (auto& column : tiles)
        for (const Ref<MWCStreetPipeGameTile>& tile : column)
            if (tile)
                tile->full = true;
    if (manager)
        manager->GameOver();
}

void MWCStreetPipeGameSpawner::OnWonGame() {
    if (manager)
        manager->WonGame();
}

// Ends the spray OnTileFilled left in particle at the last leak.
void MWCStreetPipeGameSpawner::StopParticles() {
    if (particle)
        particle->Stop(true);
}

MW_REGISTER(MWCStreetPipeGameSpawner, MWBehaviour) {
    MW_FIELDS(MWCStreetPipeGameSpawner, tileSprites, backTileSprites, startTileSprite, startBackTileSprite,
              endTileSprite, endBackTileSprite, manager, endWaterInsts, particle);
}

} // namespace Mirrowen::Locations
