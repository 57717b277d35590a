// The desk drawer: a tap slides it open or shut; what lies in a shut drawer cannot be picked up, and a tall thing
// put in sinks to the rim.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/headmaster/desk_drawer.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string Drawer(bool isOpen, bool lockContents, const char* at = "-2") {
    return std::string(R"(
- name: Drawer
  at: [)") +
           at + R"(, 0]
  layer: 8
  PolygonCollider2D: {points: [[-0.9, -0.3], [0.9, -0.3], [0.9, 0.3], [-0.9, 0.3]], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolDrawer: {limits: [-2, -4], socketCollider: ./Inside, upperLimit: 0.5, isOpen: )" +
           (isOpen ? "true" : "false") + ", disableDraggableColliders: " + (lockContents ? "true" : "false") + R"(}
  children:
    - name: Inside
      layer: 8
      BoxCollider2D: {size: [1.4, 0.5], offset: [0, 0.08], isTrigger: true}
      MWSocket: {socketTag: {name: School\Drawer}, maxAcceptedItems: 3, objectsSplits: 3, GoToAnchorX: true, GoToAnchorY: true}
      children:
        - {name: Key, use: toys/draggable, with: {id: 980, picture: "emoji:🔑", size: [0.5, 0.5], tags: [{socketTag: {name: School\Drawer}}]}}
- {name: Bottle, use: toys/draggable, at: [3, -3.4], with: {id: 981, picture: "emoji:🍼", size: [0.5, 2.0], tags: [{socketTag: {name: School\Drawer}}]}}
)";
}

class DeskDrawerTest : public LocationTest {
protected:
    MWCSchoolDrawer& Desk() { return Component<MWCSchoolDrawer>("Drawer"); }
    MWSocket& Inside() { return Component<MWSocket>("Inside"); }
    float OffsetY() { return Named("Inside").Get<Engine::BoxCollider2D>()->Offset().y; }
    bool InDrawer(const char* thing) { return Thing(thing).CurrentSocketParent() == Ref<MWSocket>(&Inside()); }
};

TEST_F(DeskDrawerTest, ATapSlidesItOpenAndShutAndAShutDrawerKeepsWhatItHolds) {
    Room(Drawer(false, true));
    Frames(2);
    EXPECT_EQ(OffsetY(), MWCSchoolDrawer::ShutOffsetY) << "out of reach while shut";
    // A finger on the key of a shut drawer takes the drawer, not the key: the drawer slides open.
    Carry(Thing("Key").WorldPosition(), {3, 0});
    EXPECT_TRUE(InDrawer("Key")) << "a shut drawer's key cannot be picked up";
    EXPECT_TRUE(Desk().isOpen);
    Tap({-4.7f, -0.2f});
    RunFor(0.35f);
    ASSERT_FALSE(Desk().isOpen);

    Tap({-2.7f, -0.2f});
    EXPECT_TRUE(Desk().IsSliding());
    Tap({-2.7f, -0.2f}); // not taken while it slides
    RunFor(0.35f);
    EXPECT_TRUE(Desk().isOpen);
    EXPECT_FALSE(Desk().IsSliding());
    EXPECT_NEAR(Desk().LocalPosition().x, -4, 1e-4f);
    EXPECT_EQ(OffsetY(), MWCSchoolDrawer::OpenOffsetY);
    Carry(Thing("Key").WorldPosition(), {3, -3.4f});
    EXPECT_FALSE(Thing("Key").HaveASocketParent()) << "open, it gives the key";

    // A tall bottle put in sinks until its top is level with the rim.
    Carry(Thing("Bottle").WorldPosition(), Component<MWSocket>("Inside").WorldPosition());
    RunFor(0.5f);
    ASSERT_TRUE(InDrawer("Bottle"));
    const Ref<Engine::Collider2D> drag = Thing("Bottle").Owner().GetAll<Engine::Collider2D>()[1];
    EXPECT_NEAR(drag->GetBounds().Max().y, Desk().upperLimit, 0.02f);

    Tap({-4.7f, -0.2f});
    RunFor(0.35f);
    EXPECT_FALSE(Desk().isOpen);
    EXPECT_NEAR(Desk().LocalPosition().x, -2, 1e-4f);
    Carry(Thing("Bottle").WorldPosition(), {3, -3.4f});
    EXPECT_TRUE(InDrawer("Bottle")) << "shut in again";

    Tap({-2.7f, -0.2f});
    RunFor(0.35f);
    Carry(Thing("Bottle").WorldPosition(), {3, -3.4f});
    EXPECT_FALSE(Thing("Bottle").HaveASocketParent()) << "pickable once it opens again";
}

// A drawer whose contents stay touchable always starts shut: one left open is pushed in, so that it looks shut too.
TEST_F(DeskDrawerTest, ADrawerThatStartsShutStandsShut) {
    Room(Drawer(true, false, "-4"));
    Frames(2);
    EXPECT_FALSE(Desk().isOpen);
    EXPECT_NEAR(Desk().LocalPosition().x, -2, 1e-4f);
    EXPECT_EQ(OffsetY(), MWCSchoolDrawer::ShutOffsetY);
    Tap({-2.7f, -0.2f});
    RunFor(0.35f);
    EXPECT_TRUE(Desk().isOpen);
    EXPECT_NEAR(Desk().LocalPosition().x, -4, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
