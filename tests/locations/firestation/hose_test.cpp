// The fire engine's hose as the garage places it: a chain of links hung on the reel, turning on their joints, whose
// last link follows the nozzle wherever a finger takes the head, and which falls back when the head is put away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/hose.hpp"
#include "locations/firestation/garage/vehicle.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class Hose : public FireStationTest {
protected:
    Hose() {
        Room("- {name: Engine, use: firestation/fire_engine, at: [0, -1.2]}");
        Frames(3);
        hose = Named("Hose head").Get<MWCFireStationTruckHose>();
    }
    Vec2 At(const std::string& path) { return Find(path).GetTransform().Position().XY(); }
    Vec2 Nozzle() { return hose->LinePoints().back()->Position().XY(); }
    Vec2 LastLink() { return At("Engine/Hose reel/Link 10"); }
    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    Ref<MWCFireStationTruckHose> hose;
};

TEST_F(Hose, TheLinesPointsAreTheReelItsLinksInOrderAndTheNozzle) {
    const auto& points = hose->LinePoints();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(&points.front()->Owner(), &Find("Engine/Hose reel"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(&points[static_cast<std::size_t>(i)]->Owner(), &Find("Engine/Hose reel/Link " + std::to_string(i)));
    EXPECT_EQ(&points.back()->Owner(), &Named("Hose head").GetTransform().Child(0)->Owner());
    // Each joint holds the next link, strongly enough that no drag tears it.
    auto& reelJoint = *Find("Engine/Hose reel").Get<Engine::HingeJoint2D>();
    EXPECT_EQ(reelJoint.ConnectedBody().Get(), Find("Engine/Hose reel/Link 1").Get<Engine::Rigidbody2D>().Get());
    EXPECT_EQ(reelJoint.BreakForce(), 2000000);
    auto& middle = *Find("Engine/Hose reel/Link 5").Get<Engine::HingeJoint2D>();
    EXPECT_EQ(middle.ConnectedBody().Get(), Find("Engine/Hose reel/Link 6").Get<Engine::Rigidbody2D>().Get());
}

TEST_F(Hose, TheLinksFollowTheNozzleAndKeepTheirSpacing) {
    RunFor(1.5f);
    const Vec2 reel = At("Engine/Hose reel");
    EXPECT_LT(Distance(LastLink(), Nozzle()), 0.3f) << "at rest the last link hangs at the head in its holder";

    Press(Named("Hose head").Get<Core::MWDraggableObject>()->WorldPosition());
    RunFor(0.2f);
    const Vec2 far{reel.x + 3.5f, reel.y + 2};
    DragTo(far, 20);
    RunFor(1.5f);
    EXPECT_GT(Nozzle().x, reel.x + 3);
    EXPECT_LT(Distance(LastLink(), Nozzle()), 0.3f) << "the last link is pulled after the head";
    // The links hang between reel and nozzle as a chain: none is further from the one before than it was made
    // (the first hangs 0.6 from the reel's middle, the others 0.48 apart).
    const auto& points = hose->LinePoints();
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_LT(Distance(points[i]->Position().XY(), points[i - 1]->Position().XY()), 0.62f) << "link " << i;
    // The drawn line goes through them.
    auto& line = *Find("Engine/Hose reel/Line").Get<Engine::LineRenderer>();
    ASSERT_EQ(line.PositionCount(), 12);
    const Vec3 drawn = line.GetPosition(5);
    EXPECT_NEAR(drawn.x, points[5]->Position().x, 1e-3f);

    Release();
    RunFor(2);
    EXPECT_TRUE(Component<MWSocket>("Engine/Hose holder").Contains(*Named("Hose head").Get<Core::MWDraggableObject>()));
    EXPECT_LT(Distance(LastLink(), Nozzle()), 0.3f) << "the chain falls back with the head";
}

// A line at rest is left as drawn while nothing it is drawn from moves; whatever moves, goes or is swapped among its
// points and limits is drawn from at the next frame, clamped by the limits while both are there.
TEST_F(Hose, TheLineAtRestIsDrawnAgainWhenAPointOrALimitMovesGoesOrIsSwapped) {
    auto& line = *Find("Engine/Hose reel/Line").Get<Engine::LineRenderer>();
    auto drawn = [&] {
        std::vector<Vec2> out;
        for (int i = 0; i < line.PositionCount(); ++i)
            out.push_back(line.GetPosition(i).XY());
        return out;
    };
    auto expected = [&] {
        std::vector<Vec2> out;
        const bool clamped = hose->limitMin && hose->limitMax;
        for (const Ref<Engine::Transform>& point : hose->LinePoints()) {
            Vec2 p = point->Position().XY();
            if (clamped) {
                const Vec2 a = hose->limitMin->GetTransform().Position().XY();
                const Vec2 b = hose->limitMax->GetTransform().Position().XY();
                p = {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                     std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
            }
            out.push_back(p);
        }
        return out;
    };
    const Vec2 reel = At("Engine/Hose reel");
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a link moved",
         [&] {
             Find("Engine/Hose reel/Link 10").GetTransform().SetPosition({reel.x + 2, reel.y, 0});
         }},
        {"a limit moved over the reel",
         [&] {
             Find("Engine/Hose limit low").GetTransform().SetPosition({reel.x + 0.2f, reel.y + 0.2f, 0});
         }},
        {"a limit swapped for another thing", [&] { hose->limitMax = &Find("Engine/Hose reel"); }},
        {"a limit destroyed", [&] { Engine::DestroyImmediate(Find("Engine/Hose limit low")); }},
    };
    for (const auto& c : cases) {
        RunFor(1.5f);
        world.GetClock().timeScale = 0; // the chain stops swinging: nothing moves but what the case moves
        Frames(2);
        ASSERT_EQ(drawn(), expected()) << "at rest, before " << c.change;
        const std::vector<Vec2> before = drawn();
        c.make();
        Frames(1);
        EXPECT_NE(drawn(), before) << c.change << " moves the line";
        EXPECT_EQ(drawn(), expected()) << c.change;
        world.GetClock().timeScale = 1;
    }
}

TEST_F(Hose, StowingTheVehiclesLinePutsTheHoseBackInItsHolder) {
    auto& head = *Named("Hose head").Get<Core::MWDraggableObject>();
    auto& holder = Component<MWSocket>("Engine/Hose holder");
    holder.Remove(head);
    Frames(2);
    ASSERT_FALSE(holder.Contains(head));
    Component<MWCFireStationFireAmbulanceTruck>("Engine").ResetLine();
    Frames(3);
    EXPECT_TRUE(holder.Contains(head));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
