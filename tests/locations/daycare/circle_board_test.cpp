// The sliding-circle board under a finger: which pushes move a circle one place along its groove, and the grid of
// free places that the circles share, built from where they stand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "daycare_fixture.hpp"
#include "locations/daycare/circle_room/circle_board.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Places = MontesoriCircles::Places;

const Vec2& Place(int row, int column) {
    return MontesoriCircles::positionMatrix()[row][column];
}

// A board with circles on the given places (row, column), none by default but for the start: the twelve circles in
// board rows 2 to 4 of the four grooves.
std::string Board(const std::vector<std::pair<int, int>>& circles) {
    std::string yaml = "- name: Board\n  Matrix: {}\n  children:\n";
    int n = 0;
    for (const auto& [r, c] : circles) {
        const Vec2 at = Place(r, c);
        yaml += "    - {name: Circle " + std::to_string(n++) + ", at: [" + std::to_string(at.x) + ", " +
                std::to_string(at.y) +
                "], layer: 8, BoxCollider2D: {size: [0.29, 0.29], isTrigger: true}, MWClickableObject: "
                "{actAsBackground: false}, MontesoriCircles: {}}\n";
    }
    return yaml;
}

std::vector<std::pair<int, int>> Start() {
    std::vector<std::pair<int, int>> places;
    for (int c : {1, 3, 5, 7})
        for (int r : {2, 3, 4})
            places.push_back({r, c});
    return places;
}

class CircleBoardTest : public DaycareTest {
protected:
    MontesoriCircles& Circle(int n) { return Component<MontesoriCircles>("Circle " + std::to_string(n)); }
    // A push from the circle's middle by `by`, as the finger's drag events bring it.
    void Push(int n, Vec2 by) {
        MontesoriCircles& c = Circle(n);
        const Engine::Vec3 p = c.GetTransform().Position();
        const Vec2 from{p.x, p.y};
        c.Clickable_OnPointerDown(from);
        c.Clickable_OnPointerDrag(from + by);
    }
    bool On(int n, int row, int column) {
        const Engine::Vec3 p = Circle(n).GetTransform().Position();
        int r = -1, c = -1;
        return MontesoriCircles::FindPlace({p.x, p.y}, r, c) && r == row && c == column;
    }
    static bool Free(int row, int column) { return Matrix::freeMatrix[row + 1][column + 1]; }
    void ClearRooms() {
        const std::vector<Engine::Scene*> scenes = world.Scenes();
        for (Engine::Scene* s : scenes)
            world.UnloadScene(*s);
        Frames(1);
    }
};

TEST_F(CircleBoardTest, TheStartingGridHasTheTopGrooveAndTheGroovesTopPlacesFree) {
    Room(Board(Start()));
    Frames(2);
    for (int r = 0; r < Matrix::rows; ++r)
        for (int c = 0; c < Matrix::columns; ++c) {
            const bool top = r == 1 && c >= 1 && c <= 9;
            const bool grooveTop = r == 2 && (c == 2 || c == 4 || c == 6 || c == 8);
            EXPECT_EQ(Matrix::freeMatrix[r][c], top || grooveTop) << "grid cell " << r << ", " << c;
        }
}

TEST_F(CircleBoardTest, ACircleClimbsItsGrooveIntoTheTopGrooveAndFreesWhereItWas) {
    Room(Board(Start()));
    Frames(2);
    // Circle 0 stands in board row 2 of column 1: the place below is taken.
    Push(0, {0, -0.5f});
    EXPECT_TRUE(On(0, 2, 1));
    Push(0, {0, 0.5f});
    EXPECT_TRUE(On(0, 1, 1));
    EXPECT_TRUE(Free(2, 1));
    EXPECT_FALSE(Free(1, 1));
    Push(0, {0, 0.5f});
    EXPECT_TRUE(On(0, 0, 1));
    EXPECT_TRUE(Free(1, 1));
    // Along the top groove, one place a push.
    Push(0, {0.5f, 0});
    EXPECT_TRUE(On(0, 0, 2));
    Push(0, {0, -0.5f}); // column 2 has no groove
    EXPECT_TRUE(On(0, 0, 2));
}

TEST_F(CircleBoardTest, AFingerThatKeepsPushingMovesTheCircleOncePerPlace) {
    Room(Board({{0, 3}}));
    Frames(2);
    MontesoriCircles& c = Circle(0);
    const Vec2 from = Place(0, 3);
    c.Clickable_OnPointerDown(from);
    c.Clickable_OnPointerDrag(from + Vec2{0.45f, 0}); // past the middle of the next place by 0.15: one move
    EXPECT_TRUE(On(0, 0, 4));
    c.Clickable_OnPointerDrag(from + Vec2{0.75f, 0}); // 0.45 past the new place's middle
    EXPECT_TRUE(On(0, 0, 5));
}

TEST_F(CircleBoardTest, PushesThatDoNotMoveACircle) {
    struct Case {
        const char* what;
        std::pair<int, int> from;
        Vec2 push;
        std::pair<int, int> to;
    };
    const Case cases[] = {
        {"left at column 0", {0, 0}, {-0.6f, 0}, {0, 0}},
        {"right at column 8", {0, 8}, {0.6f, 0}, {0, 8}},
        {"0.39 is too short", {0, 4}, {0.39f, 0}, {0, 4}},
        {"0.41 is enough", {0, 4}, {0.41f, 0}, {0, 5}},
        {"a tie is vertical, and up is the frame", {0, 4}, {0.5f, 0.5f}, {0, 4}},
        {"a tie is vertical: down the groove", {0, 5}, {0.5f, -0.5f}, {1, 5}},
        {"sideways in a groove", {2, 3}, {0.6f, 0}, {2, 3}},
    };
    for (const Case& k : cases) {
        Room(Board({k.from}));
        Frames(2);
        Push(0, k.push);
        EXPECT_TRUE(On(0, k.to.first, k.to.second)) << k.what;
        ClearRooms();
    }
}

TEST_F(CircleBoardTest, CirclesRestoredElsewhereKeepTheirPlacesAndFreeTheOnesTheyLeft) {
    // A child moved the first circle of column 1 up into the top groove and the save kept it there.
    std::vector<std::pair<int, int>> places = Start();
    places[0] = {0, 1};
    Room(Board(places));
    Frames(2);
    EXPECT_FALSE(Free(0, 1)) << "its place in the top groove is taken";
    EXPECT_TRUE(Free(2, 1)) << "the place it left is free";
    // The circle below it can climb after it, and the moved one cannot be pushed onto another.
    Push(1, {0, 0.5f});
    EXPECT_TRUE(On(1, 2, 1));
    Push(0, {0, -0.5f});
    EXPECT_TRUE(On(0, 1, 1));
    Push(1, {0, 0.5f});
    EXPECT_TRUE(On(1, 2, 1)) << "the place above is taken now";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
