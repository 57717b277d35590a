// The axe by touch: put together from its head and wedge, it splits a chopping log into firewood; let go in the
// middle of a swing it leaves the log whole, and a part-built axe chops nothing.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/fire_and_water/log_piece.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/workshop/axe.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Plays the axe through simulated touches on a room with the axe, its two parts and a log. Fit
// carries a part to the axe's socket, HoldEdgeOnTheLog takes the axe and steers it by its edge,
// and Block and ChoppedPieces read what became of the log. HoldEdgeOnTheLog leaves the finger
// down, so a test that calls it has to end the touch itself, with Release or TouchScript::Up.
class Axe : public ThingsTest {
protected:
    Axe() {
        // The axe's head and wedge repeat the ids of the Head and Wedge entries, so the numbers
        // must be changed in pairs.
        Room(R"(
- {name: Axe, use: workshop/axe, at: [-3, -2.4], with: {id: 30971, parts_id: 30972, head: 30973, wedge: 30974}}
- {name: Head, use: workshop/axe_part, at: [0, -3], with: {id: 30973, picture: art/workshop/axe_head}}
- {name: Wedge, use: workshop/axe_part, at: [1.5, -3], with: {id: 30974, picture: art/workshop/axe_wedge, size: [0.7, 0.7]}}
- {name: Log, use: fire_and_water/chopping_log, at: [4, -3.4], with: {id: 30975, piece1: 30976, piece2: 30977, flare: /Log}}
)");
        axe = Thing("Axe").Get<MWEMakeAxe>().Get();
    }
    void Fit(const char* part) { Bring(*Thing(part).Get<Core::MWDraggableObject>(), axe->sock->WorldPosition()); }
    Vec2 Edge() const {
        const Vec3 p = axe->targetPosition->Position();
        return {p.x, p.y};
    }
    Engine::SceneObject& Block() { return Thing("Block"); }
    // Takes the axe and moves it until its edge is on the log; the chop may start on the way.
    void HoldEdgeOnTheLog() {
        const Vec3 b = Block().GetTransform().Position();
        Hold(axe->WorldPosition(), Vec2{b.x, b.y + 2});
        // Stops once a chop has begun. The bound of six ends the loop when none does, so a test
        // that needs a swing asserts hasBeenCalled afterwards.
        for (int i = 0; i < 6 && !axe->hasBeenCalled; ++i) {
            // The finger holds the axe away from its edge, so it moves by the gap between edge and
            // block: an edge at (3, 1) and a block at (4, -3) shift it by (1, -4).
            finger = finger + (Vec2{b.x, b.y} - Edge());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    int ChoppedPieces() {
        int n = 0;
        for (const char* name : {"Piece1", "Piece2"}) {
            const Ref<MWEChoppingWood> piece = Thing(name).Get<MWEChoppingWood>();
            n += piece->hasBeenChoppped && piece->Active();
        }
        return n;
    }

    MWEMakeAxe* axe = nullptr;
};

TEST_F(Axe, APartBuiltAxeChopsNothingAndTheLastPartCompletesIt) {
    Fit("Head");
    EXPECT_FALSE(axe->axeHasBeenMade);
    EXPECT_TRUE(Thing("Head").ActiveSelf()) << "the head stays on the handle";
    HoldEdgeOnTheLog();
    // Keeps the edge on the log for a second, so that a chop would have had time to show.
    RunFor(1);
    Release();
    EXPECT_TRUE(Block().ActiveSelf());
    EXPECT_EQ(ChoppedPieces(), 0);

    Fit("Wedge");
    EXPECT_TRUE(axe->axeHasBeenMade);
    EXPECT_FALSE(Thing("Head").ActiveSelf()) << "the parts vanish into the axe";
    EXPECT_FALSE(Thing("Wedge").ActiveSelf());
    EXPECT_EQ(axe->axeSprite->GetSprite(), axe->axe);
}

TEST_F(Axe, TheFinishedAxeSplitsTheLogIntoFirewood) {
    Fit("Head");
    Fit("Wedge");
    HoldEdgeOnTheLog();
    ASSERT_TRUE(axe->hasBeenCalled);
    RunFor(0.6f);
    EXPECT_FALSE(Block().ActiveSelf());
    EXPECT_EQ(ChoppedPieces(), 2);
    EXPECT_FALSE(axe->hasBeenCalled);
    EXPECT_FALSE(Thing("Piece1").GetTransform().IsChildOf(&Block().GetTransform())) << "the pieces lie free";
    Release();
}

TEST_F(Axe, LetGoMidSwingItLeavesTheLogWhole) {
    Fit("Head");
    Fit("Wedge");
    HoldEdgeOnTheLog();
    ASSERT_TRUE(axe->hasBeenCalled);
    // Lifts the finger with the swing under way. The second that follows is longer than the 0.6 in
    // which a held axe splits the log.
    TouchScript::Up(1, Pixel(finger));
    RunFor(1);
    EXPECT_TRUE(Block().ActiveSelf());
    EXPECT_EQ(ChoppedPieces(), 0);
    EXPECT_FALSE(axe->hasBeenCalled);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
