/*
 * Tests prizes that wait behind a lock and a gift that flies to its room. The lock button parks
 * the toy it sits on high above the room until its tag is unlocked through
 * PersistentUnlockTagsBehaviour; then the toy drops onto the floor of the current room, or waits
 * until the camera reaches a room that has one. The camera begins in the hall, so a test chooses
 * between the two by going to the kitchen before or after unlocking. The data folder is a scratch
 * folder for the life of a test, so unlocked tags do not pass from one to another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/files.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/rewards/prize_locks.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The hall has no floor to drop a prize on; the kitchen has one.
class PrizeLockTest : public Core::Testing::CameraTest {
protected:
    PrizeLockTest() {
        // Set before the game starts, so that nothing is read from or written to the usual data
        // folder.
        Engine::Folders::SetDataFolder(scratch.Path());
        StartGame();
        MakeRoom("Hall", false);
        MakeRoom("Kitchen", true);
        Frames(1);
    }
    ~PrizeLockTest() override {
        // The loaded tag goes as well, or the next test could get one that is already unlocked.
        Engine::Assets::UnloadAll();
        Engine::Folders::SetDataFolder({});
    }
    void MakeRoom(const std::string& name, bool floor) {
        auto& room = Make(name);
        // The room is inactive until it has its name and floor, so that it is complete when it is
        // first enabled.
        room.SetActive(false);
        room.Add<Core::MWRoom>().RoomTag.RoomName = name;
        if (floor) {
            auto& f = Make("Floor", &room);
            f.Add<Engine::BoxCollider2D>().SetIsTrigger(true);
            f.Add<Core::MWPlacementCollider>();
        }
        room.SetActive(true);
    }
    // The tag is loaded as an asset from a file written here, which gives it a fixed _GUID.
    ObjectUniqueTag& Tag() {
        const std::filesystem::path file = scratch / "content" / "prize.yaml";
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the load below reads it.
        std::ofstream(file) << "ObjectUniqueTag: {_GUID: 9c1bc661fa7d439382caf0732bfd1216}";
        std::string error;
        return *dynamic_cast<ObjectUniqueTag*>(
            Engine::Assets::Load(Engine::TypeOf<ObjectUniqueTag>(), scratch / "content", "prize", error));
    }
    // A toy with a lock button on it, standing at x 3 in the hall.
    UnlockButtonHiddenGiftObject& Prize(ObjectUniqueTag& tag) {
        auto& toy = Make("Toy");
        // Inactive until the lock has its tag and the toy its place and body: the lock parks the
        // toy when it starts, and x 3 has to be known by then to drop it there later.
        toy.SetActive(false);
        toy.GetTransform().SetPosition({3, 1, 0});
        toy.Add<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        toy.Add<Engine::BoxCollider2D>();
        toy.Add<MWDraggableObject>();
        auto& button = Make("Lock", &toy);
        auto& lock = button.Add<UnlockButtonHiddenGiftObject>();
        lock.objectTag = Ref<ObjectUniqueTag>(&tag);
        toy.SetActive(true);
        Frames(2);
        return lock;
    }

    Mirrowen::Testing::ScratchFolder scratch{"mw-prize"};
};

TEST_F(PrizeLockTest, ALockedPrizeIsParkedAndDropsBackWhereItStoodOnceItsTagOpens) {
    ObjectUniqueTag& tag = Tag();
    // The camera goes to the room with the floor first, so the drop can happen at the moment of
    // unlocking.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    UnlockButtonHiddenGiftObject& lock = Prize(tag);
    Engine::SceneObject& toy = Find("Toy");
    // 900 is the height of the parking place. The body is kinematic there, so gravity does not
    // pull the toy down.
    EXPECT_NEAR(toy.GetTransform().LocalPosition().y, 900, 1e-3);
    EXPECT_TRUE(toy.Get<Engine::Rigidbody2D>()->IsKinematic());

    PersistentUnlockTagsBehaviour::Instance()->Unlock(tag);
    // No frame has run since Unlock, so the toy drops within that call. It becomes a child of the
    // kitchen's floor, yet its place in the world is still x 3.
    EXPECT_TRUE(lock.IsUnlocked());
    EXPECT_FALSE(lock.DropPending());
    EXPECT_EQ(toy.GetTransform().Parent(), &Find("Kitchen/Floor").GetTransform());
    EXPECT_NEAR(toy.GetTransform().Position().x, 3, 1e-4);
}

// Unlocked in a room with nothing to land on, the prize waits parked, and drops in the next room with a floor.
TEST_F(PrizeLockTest, APrizeUnlockedWhereThereIsNoFloorDropsAtTheNextRoomWithOne) {
    ObjectUniqueTag& tag = Tag();
    UnlockButtonHiddenGiftObject& lock = Prize(tag);
    Engine::SceneObject& toy = Find("Toy");
    ASSERT_EQ(camera->CurrentRoom()->RoomName, "Hall");
    PersistentUnlockTagsBehaviour::Instance()->Unlock(tag);
    EXPECT_TRUE(lock.DropPending());
    // Unlocked but still parked: the tag is open, and only the floor is wanting.
    EXPECT_NEAR(toy.GetTransform().LocalPosition().y, 900, 1e-3);

    // The change of room is what sets off the waiting drop; the tag is not unlocked a second time.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_FALSE(lock.DropPending());
    EXPECT_EQ(toy.GetTransform().Parent(), &Find("Kitchen/Floor").GetTransform());
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// A gift that flies to its place: the camera goes to the gift's room, and its picture flies from the chosen bubble to
// the gift and goes.
TEST_F(PrizeLockTest, AFlyingGiftTakesTheCameraToItsRoomAndItsPictureFliesThere) {
    auto& gift = Make("Kite");
    gift.SetActive(false);
    gift.GetTransform().SetPosition({30, 2, 0});
    gift.Add<Engine::SpriteRenderer>().SetSprite(Ref<Engine::Sprite>());
    auto& item = gift.Add<MWGiftItem>();
    item.RoomTag.RoomName = "Kitchen";
    ASSERT_EQ(camera->CurrentRoom()->RoomName, "Hall");
    item.Unlock(-1, {-5, 0, 0}); // chosen left of the middle of the screen
    EXPECT_TRUE(gift.ActiveSelf());
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Kitchen");
    EXPECT_NEAR(camera->CurrentRoom()->leftLimit, 20, 1e-4);
    Engine::SceneObject* picture = Engine::SceneObject::Find("ImageGO");
    ASSERT_NE(picture, nullptr);
    // The camera now stands at the kite's x, 30, and the bubble was 5 left of the middle, so the
    // picture starts at 25. Left at -5 it would be outside the new view.
    const float start = picture->GetTransform().Position().x;
    EXPECT_NEAR(start, 25, 1e-3) << "it keeps its place on the screen while the camera goes";
    RunFor(0.1f);
    EXPECT_GT(picture->GetTransform().Position().x, start) << "on its way to the kite";
    RunFor(2);
    // Both the picture and the gift's component are gone at the end, while the kite itself stays
    // in the room.
    EXPECT_EQ(Engine::SceneObject::Find("ImageGO"), nullptr);
    EXPECT_FALSE(gift.Get<MWGiftItem>());
}

} // namespace
} // namespace Mirrowen::Features::Testing
