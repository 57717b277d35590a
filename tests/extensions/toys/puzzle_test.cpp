// A puzzle by real touches: the board takes a piece only at its own hole, within a unit of it; a piece let go
// anywhere else flies back to its own place in the box.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/household/puzzle_piece.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Puzzle : public ThingsTest {
protected:
    Puzzle() {
        Room(R"(
- {name: Puzzle, use: toys/puzzle, at: [-3, -2], with: {board_id: 38611, star: 38613, heart: 38614, ball: 38615, star_place: 38612, heart_place: 38616, ball_place: 38617}}
)");
        board = Find("Puzzle/Board").Get<Core::MWSocket>().Get();
    }
    Core::MWDraggableObject& Piece(std::string_view name) { return *Thing(name).Get<Core::MWDraggableObject>(); }
    // Whether the piece lies in its own place in the box.
    bool Home(std::string_view name) {
        return Find("Puzzle/Box/" + std::string(name) + " place").Get<Core::MWSocket>()->Contains(Piece(name));
    }
    Core::MWSocket* board = nullptr;
};

TEST_F(Puzzle, APieceFitsOnlyNearItsOwnHoleAndGoesBackToTheBoxOtherwise) {
    for (const char* piece : {"Star", "Heart", "Ball"})
        ASSERT_TRUE(Home(piece)) << piece << " starts in the box";
    struct Case {
        const char* piece;
        const char* place;
        Vec2 off;
        bool onBoard;
    };
    const Case cases[] = {
        {"Star", "Star", {1.2f, 0}, false}, // too far from its hole
        {"Star", "Star", {0.8f, 0}, true},  // near enough: it drops in
        {"Heart", "Ball", {0, 0}, false},   // another piece's hole
        {"Ball", "Ball", {0, -0.3f}, true}, // its own
    };
    for (const Case& c : cases) {
        Core::MWDraggableObject& piece = Piece(c.piece);
        Bring(piece, At(std::string("Puzzle/Board/Places/") + c.place + " hole") + c.off);
        RunFor(1);
        EXPECT_EQ(board->Contains(piece), c.onBoard) << c.piece << " at " << c.place << " + " << c.off.x;
        EXPECT_EQ(Home(c.piece), !c.onBoard) << c.piece;
        if (c.onBoard) {
            const Vec2 hole = At(std::string("Puzzle/Board/Places/") + c.place + " hole");
            EXPECT_NEAR(piece.WorldPosition().x, hole.x, 0.05f) << "it settles into its hole";
        }
    }
    // Off the board and let go on the floor, a piece goes home.
    Bring(Piece("Star"), {5, -3});
    RunFor(1);
    EXPECT_TRUE(Home("Star"));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
