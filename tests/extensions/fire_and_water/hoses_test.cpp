// Hoses by touch: the coiled hose carried to the garden tap lies laid out there; the fire hose's gun goes only as
// far as its hose reaches, puts a fire out and goes back onto its hook when let go.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/fire_and_water/fire_engine_hose.hpp"
#include "extensions/fire_and_water/garden_hose.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Hoses : public ThingsTest {
protected:
    Hoses() {
        Room(R"(
- name: Tap
  use: fire_and_water/garden_tap
  at: [-4, 0]
  with: {id: 30981, handle_id: 30982, coil_id: 30983, hose_id: 30984, nozzle_id: 30985, coil_at: [3.5, -2.6], hose_at: [1, -2.2]}
- name: Fire hose
  use: fire_and_water/fire_hose
  at: [4, 1.2]
  with: {id: 30986, hook_id: 30987, nozzle_id: 30988, reach_min: [-5, -4.6], reach_max: [1, 0.5]}
- {name: Fire, use: fire_and_water/fire, at: [-1, -3.4]}
)");
        gun = Thing("Fire hose").Get<Core::MWBehaviour>()->GetInChildren<MWEFullHose>().Get();
        hook = Find("Fire hose/Hook").Get<Core::MWSocket>().Get();
    }
    bool OnHook() { return hook->Contains(*gun->Get<Core::MWDraggableObject>()); }

    MWEFullHose* gun = nullptr;
    Core::MWSocket* hook = nullptr;
};

TEST_F(Hoses, TheCoilCarriedToTheTapIsLaidOut) {
    Engine::SceneObject& coil = Thing("Coil");
    ASSERT_FALSE(Thing("Hose").ActiveSelf());
    Bring(*coil.Get<Core::MWDraggableObject>(), Find("Tap/Place").Get<Core::MWSocket>()->WorldPosition());
    EXPECT_FALSE(coil.ActiveSelf()) << "the coil is gone";
    EXPECT_TRUE(Thing("Hose").ActiveSelf());
    EXPECT_TRUE(Thing("Handle").ActiveSelf());
    EXPECT_TRUE(Thing("Nozzle").ActiveSelf());
}

TEST_F(Hoses, TheFireHoseGunStaysWithinReachAndGoesBackOnItsHook) {
    ASSERT_TRUE(OnHook());
    Hold(gun->WorldPosition(), {-6, 3.5f});
    const Vec2 at = gun->WorldPosition();
    EXPECT_NEAR(at.x, -1, 0.01f);
    EXPECT_NEAR(at.y, 1.7f, 0.01f);
    EXPECT_FALSE(OnHook());
    Release();
    EXPECT_TRUE(OnHook());
}

TEST_F(Hoses, TheFireHosePutsAFireOut) {
    auto& fire = *Thing("Fire").Get<MWEFire>();
    fire.FireUp();
    RunFor(1);
    ASSERT_TRUE(fire.Get<Engine::BoxCollider2D>()->Enabled());
    Hold(gun->WorldPosition(), {0.3f, -2.9f});
    HoldThingAt(*gun, {0.3f, -2.9f});
    RunFor(2);
    EXPECT_FALSE(fire.Get<Engine::BoxCollider2D>()->Enabled()) << "the fire is out";
    for (const auto& flame : fire.particles)
        EXPECT_FALSE(flame->IsEmitting());
    Release();
    EXPECT_TRUE(OnHook());
}

// The hose sags under its nozzle and is split where it leaves the circle around its origin: the part inside is drawn
// behind, the rest in front; a curve that comes back inside the circle draws no front part.
TEST_F(Hoses, TheHoseHangsAndSplitsAtItsCircle) {
    struct Case {
        const char* what;
        Vec2 end;
        float minPoint, cutRadius;
        int back;      // points drawn behind, -1 for none
        int front;     // points drawn in front, -1 for none
        float secondY; // the curve's second point, an eighth of the way
    };
    const Case cases[] = {
        {"straight above: it dips below the origin first", {0, 4}, -10, 1, 5, 5, -0.178f},
        {"straight above, held up by the lowest middle point", {0, 4}, 0.5f, 1, 4, 6, 0.172f},
        {"close by: the curve leaves the circle and comes back", {0.5f, 0}, -10, 1, 6, -1, -0.459f},
        {"all inside the circle", {0.5f, 0}, -10, 10, 9, -1, -0.459f},
        {"off to the side", {3, 0}, -10, 1, 2, 8, -0.656f},
    };
    MWEHose& hose = *Thing("Fire hose").Get<MWEHose>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hose.minPoint = c.minPoint;
        hose.cutRadius = c.cutRadius;
        hose.MoveRope(c.end);
        Frames(1);
        ASSERT_EQ(hose.points.size(), 9u);
        EXPECT_NEAR(hose.points.back().x, c.end.x, 1e-4f);
        EXPECT_NEAR(hose.points.back().y, c.end.y, 1e-4f);
        EXPECT_NEAR(hose.points[1].y, c.secondY, 2e-3f);
        const Engine::LineRenderer& back = *hose.backLine;
        const Engine::LineRenderer& front = *hose.frontLine;
        EXPECT_EQ(back.Enabled() ? back.PositionCount() : -1, c.back);
        EXPECT_EQ(front.Enabled() ? front.PositionCount() : -1, c.front);
        if (back.Enabled() && front.Enabled()) {
            const Engine::Vec3 a = back.GetPosition(back.PositionCount() - 1), b = front.GetPosition(0);
            EXPECT_NEAR(a.x, b.x, 1e-5f) << "the two parts meet";
            EXPECT_NEAR(a.y, b.y, 1e-5f);
        }
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
