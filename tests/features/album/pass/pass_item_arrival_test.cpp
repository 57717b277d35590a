// A thing the reward pass gives drops onto the floor of the room in view, in the middle of the screen, once its tag
// is unlocked; without a floor it stays where it waited.
#include <gtest/gtest.h>

#include "core/rooms/mw_room.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "features/album/pass/pass_item_arrival.hpp"
#include "features/minigames/minigame_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

struct ItemArrival : MinigameTest {
    // The room in view, with a floor of its own whose top stands at y -3 when `thick`.
    Engine::EdgeCollider2D& Floor(bool thick) {
        auto& room = Make("Hall room");
        auto& hall = room.Add<Core::MWRoom>();
        auto& ground = Make("Ground", &room);
        ground.GetTransform().SetPosition({0, -4.5f, 0});
        auto& edge = ground.Add<Engine::EdgeCollider2D>();
        edge.SetPoints({{-20, 0}, {20, 0}});
        edge.SetEdgeRadius(thick ? 1.5f : 0.5f);
        Core::RoomInformations* info = Core::MWCameraManager::Instance->CurrentRoom();
        EXPECT_NE(info, nullptr);
        if (info)
            info->room = Ref<Core::MWRoom>(&hall);
        return edge;
    }
    // The thing waits far from the view, its body kinematic.
    QuillpassUnlockedItemBehaviour& Thing(ObjectUniqueTag& tag) {
        Room("", R"(
- name: Kite
  use: toys/draggable
  at: [200, 10]
  with: {id: 93001, picture: "emoji:🪁"}
)");
        auto& arrival = Find("Kite").Add<QuillpassUnlockedItemBehaviour>();
        arrival.objectTag = Ref(&tag);
        Frames(1);
        return arrival;
    }
};

TEST_F(ItemArrival, AnUnlockedThingDropsOntoTheFloorInTheMiddleOfTheScreen) {
    Engine::EdgeCollider2D& floor = Floor(true);
    ObjectUniqueTag& tag = Tag();
    QuillpassUnlockedItemBehaviour& kite = Thing(tag);
    tag.SetIsUnlocked(true);
    const Vec3 at = kite.GetTransform().Position();
    EXPECT_NEAR(at.x, view->GetTransform().Position().x, 0.01f) << "the middle of the screen";
    EXPECT_NEAR(at.y, -3 + QuillpassUnlockedItemBehaviour::aboveTheFloor, 0.01f);
    EXPECT_EQ(kite.GetTransform().Parent(), &floor.GetTransform());
    EXPECT_EQ(kite.Get<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Dynamic);
    tag.SetIsUnlocked(false); // locked again, it stays
    EXPECT_EQ(kite.GetTransform().Parent(), &floor.GetTransform());
}

TEST_F(ItemArrival, WithoutAFloorInTheRoomTheThingStaysWhereItWaited) {
    Floor(false);
    ObjectUniqueTag& tag = Tag();
    QuillpassUnlockedItemBehaviour& kite = Thing(tag);
    tag.SetIsUnlocked(true);
    EXPECT_NEAR(kite.GetTransform().Position().x, 200, 0.01f);
}

} // namespace
} // namespace Mirrowen::Features::Testing
