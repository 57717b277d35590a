// Reward icons flying to their counter under real frames.
#include <gtest/gtest.h>

#include "menus/widgets/ui_satellites.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

// Sends copies of a template icon from a point to the counter paired with that template in the
// manager's targets. Icons in flight are the manager's children, so the tests count those to see
// how many have left and how many have arrived.
struct Satellites : Mirrowen::Testing::WorldTest {
    UISatelliteManager* manager = nullptr;
    UISatellite* star = nullptr;
    Engine::SceneObject* counter = nullptr;

    Satellites() {
        manager = &Make("Rewards").Add<UISatelliteManager>();
        auto& t = Make("Star template");
        // The template itself stays out of sight; what flies is made from it.
        t.SetActive(false);
        star = &t.Add<UISatellite>();
        counter = &Make("Star counter");
        counter->GetTransform().SetPosition({6, 3, 0});
        manager->targets.push_back({Ref<UISatellite>(star), Ref<Engine::Transform>(&counter->GetTransform())});
        Frames(1);
    }
    std::vector<Engine::SceneObject*> Flying() const {
        std::vector<Engine::SceneObject*> out;
        for (Engine::Transform* c : manager->GetTransform().Children())
            out.push_back(&c->Owner());
        return out;
    }
};

// With 0.2 s between departures the three leave at about 0, 0.2 and 0.4 s, so all are out at 0.5 s
// while the first is still flying.
TEST_F(Satellites, IconsLeaveOneByOneRunLevelToTheCounterAndVanish) {
    manager->SpawnSatellites(*star, 3, {-6, 3, 0}, nullptr, 0.2f, 1);
    EXPECT_TRUE(manager->IsSpawning());
    Frames(1);
    EXPECT_EQ(Flying().size(), 1u);
    RunFor(0.5f);
    EXPECT_EQ(Flying().size(), 3u);
    for (Engine::SceneObject* o : Flying())
        EXPECT_NEAR(o->GetTransform().Position().y, 3, 1e-3f) << "start and end at one height: a straight run";
    RunFor(0.2f);
    EXPECT_FALSE(manager->IsSpawning());
    RunFor(1);
    EXPECT_TRUE(Flying().empty()) << "arrived and gone";
}

TEST_F(Satellites, NothingToFlyOrNowhereToGo) {
    manager->SpawnSatellites(*star, 0, {0, 0, 0}, nullptr, 0.1f, 1);
    // Checked without running a frame, so a count of zero must not leave the manager marked as
    // spawning.
    EXPECT_FALSE(manager->IsSpawning()) << "set and cleared at once";
    // This template has no entry in targets, so there is no counter to fly to and no icon may
    // appear.
    auto& other = Make("Heart template").Add<UISatellite>();
    manager->SpawnSatellites(other, 3, {0, 0, 0}, nullptr, 0.1f, 1);
    RunFor(0.5f);
    EXPECT_TRUE(Flying().empty());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
