/*
 * Turns a finger's drag into jumps of one place. A circle does not store its row and column:
 * FindPlace reads them back from its position, so it must stand on an entry of the table to move
 * at all. Matrix::freeMatrix tells whether a neighbour is free; Matrix has to build it before the
 * first drag, and MoveTo keeps it up to date after each jump.
 */
#include "locations/daycare/circle_room/circle_board.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
namespace {

constexpr std::array<float, MontesoriCircles::boardColumns> topXs{
    202.64099f, 202.941f, 203.241f, 203.541f, 203.78099f, 204.041f, 204.34099f, 204.62099f, 204.941f};
// Row 0 is the top groove, so a higher row number means a lower y.
constexpr std::array<float, MontesoriCircles::boardRows> ys{6.181f, 5.856f, 5.531f, 5.206f, 4.881f};

MontesoriCircles::Places MakePlaces() {
    MontesoriCircles::Places places{};
    for (int r = 0; r < MontesoriCircles::boardRows; ++r)
        for (int c = 0; c < MontesoriCircles::boardColumns; ++c)
            if (MontesoriCircles::IsPlace(r, c))
                places[r][c] = {topXs[c], ys[r]};
    return places;
}

Vec2 Flat(const Engine::Transform& t) {
    const Vec3 p = t.Position();
    return {p.x, p.y};
}

} // namespace

bool MontesoriCircles::IsPlace(int row, int column) {
    if (row < 0 || row >= boardRows || column < 0 || column >= boardColumns)
        return false;
    return row == 0 || column % 2 == 1; // the top groove, and the grooves under columns 1, 3, 5 and 7
}

const MontesoriCircles::Places& MontesoriCircles::positionMatrix() {
    static const Places places = MakePlaces();
    return places;
}

bool MontesoriCircles::Near(float a, float b) {
    // The tolerance grows with the numbers: about 0.0002 for an x near 203, about 0.000006 for a y
    // near 6. The tiny second term keeps it above zero, so that 0 still equals 0 under the strict
    // comparison below.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

// Leaves row and column untouched when nothing matches. IsPlace is asked first, since a circle at
// the origin would otherwise match the unused (0, 0) entries. Places lie over 0.2 apart, so at
// most one can match.
bool MontesoriCircles::FindPlace(Vec2 at, int& row, int& column) {
    bool found = false;
    for (int r = 0; r < boardRows; ++r)
        for (int c = 0; c < boardColumns; ++c)
            if (IsPlace(r, c) && Near(positionMatrix()[r][c].x, at.x) && Near(positionMatrix()[r][c].y, at.y)) {
                row = r;
                column = c;
                found = true;
            }
    return found;
}

void Matrix::Rebuild() {
    // Cells are shifted by one for the frame: place (0, 0) is grid[1][1]. A circle that stands on
    // no place blocks none.
    Grid grid{};
    for (int r = 0; r < MontesoriCircles::boardRows; ++r)
        for (int c = 0; c < MontesoriCircles::boardColumns; ++c)
            grid[r + 1][c + 1] = MontesoriCircles::IsPlace(r, c);
    for (const Ref<MontesoriCircles>& circle : Owner().GetAllInChildren<MontesoriCircles>(true)) {
        const Vec3 p = circle->GetTransform().Position();
        int r = 0, c = 0;
        if (MontesoriCircles::FindPlace({p.x, p.y}, r, c))
            grid[r + 1][c + 1] = false;
    }
    freeMatrix = grid;
}

void MontesoriCircles::WhenStarted() {
    if (sound && !soundCtrl)
        soundCtrl = BorrowSound(*this, sound, {.keep = true, .at = this});
    pos = Flat(GetTransform());
    clickable->OnPointerDown.Add<&MontesoriCircles::Clickable_OnPointerDown>(this);
    clickable->OnPointerDrag.Add<&MontesoriCircles::Clickable_OnPointerDrag>(this);
}

void MontesoriCircles::Clickable_OnPointerDown(Vec2 p) {
    refPos = p;
}

void MontesoriCircles::Clickable_OnPointerDrag(Vec2 p) {
    pos = Flat(GetTransform());
    int r = 0, c = 0;
    if (!FindPlace(pos, r, c))
        return;
    auto& grid = Matrix::freeMatrix;
    const float dx = p.x - refPos.x, dy = p.y - refPos.y;
    // The longer side of the push decides the axis, and a tie goes to the vertical. The frame's
    // cells are never free, so a neighbour beyond the edge is refused without a bounds check: from
    // row 4, down reads grid[6], which is all false.
    if (std::fabs(dx) > std::fabs(dy)) {
        if (refPos.x - p.x > step && grid[r + 1][c])
            MoveTo(r, c - 1, r, c);
        else if (p.x - refPos.x > step && grid[r + 1][c + 2])
            MoveTo(r, c + 1, r, c);
    } else {
        if (refPos.y - p.y > step && grid[r + 2][c + 1])
            MoveTo(r + 1, c, r, c);
        else if (p.y - refPos.y > step && grid[r][c + 1])
            MoveTo(r - 1, c, r, c);
    }
}

void MontesoriCircles::MoveTo(int row, int column, int fromRow, int fromColumn) {
    if (soundCtrl)
        soundCtrl->Play();
    const Vec2 to = positionMatrix()[row][column];
    GetTransform().SetPosition({to.x, to.y, 0});
    Matrix::freeMatrix[row + 1][column + 1] = false;
    Matrix::freeMatrix[fromRow + 1][fromColumn + 1] = true;
    // The next push is measured from the new place. A finger put down at x 202.7 on column 0 and
    // moved to 203.12 has gone 0.42, so the circle jumps to 202.941; the next jump to the right
    // needs the finger past 203.341.
    refPos = to;
}

MW_COMPONENT(Matrix, MWBehaviour);
MW_COMPONENT(MontesoriCircles, MWBehaviour, sound);

} // namespace Mirrowen::Locations
