// The cafeteria's trash can: its lid flips up as something goes in, and falls shut again; it takes everything. The
// tray stack clatters for each dish it hands out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "locations/school/cafeteria/trash_can.hpp"
#include "locations/school/cafeteria/tray_stack.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Drops a cup into the can and follows the hinge's angle frame by frame, then, in a room of its
// own, has a spawner hand out a dish and listens for the clatter. The lid is read through its
// hinge, the object that the can's component refers to by id.
class TrashCanTest : public SchoolTest {
protected:
    // Folds the angle into -180 to 180, so that its size measures the opening whichever way the
    // hinge turns: 285.12 + 540 is 825.12, which leaves 105.12 after whole turns and gives -74.88.
    float Lid() { return std::fmod(Named("Hinge").GetTransform().LocalEulerAngles().x + 540.f, 360.f) - 180.f; }
};

TEST_F(TrashCanTest, ItsLidFlipsUpForWhatGoesInAndFallsShut) {
    Room(R"(
- name: Can
  at: [0, -2.8]
  layer: 8
  BoxCollider2D: {size: [1.1, 1.4], isTrigger: true}
  MWSocket: {socketTag: {name: Miscs\TrashCan}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWCSchoolCafeteriaTrash: {lid: {_objectId: 9950}}
  children: [{name: Hinge, at: [0, 0.7], MWIdentifier: {ID: 9950}}]
- {name: Cup, use: toys/draggable, at: [-4, -3.4], with: {id: 9951, picture: "emoji:🥛", size: [0.6, 0.6], tags: [{socketTag: {name: Miscs\TrashCan}}]}}
- {name: Apple, use: toys/draggable, at: [4, -3.4], with: {id: 9952, picture: "emoji:🍎", size: [0.6, 0.6], tags: [{socketTag: {name: Miscs\TrashCan}}]}}
)");
    float widest = 0;
    Press(Thing("Cup").WorldPosition());
    DragTo({0, -2.4f});
    Release();
    // The lid is at its widest for a moment only, so each of the 30 frames is sampled and the
    // largest angle kept.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(Lid()));
    }
    // 0.208 x 360 = 74.88 degrees. The margin of 2 allows for a peak that falls between two
    // frames.
    EXPECT_NEAR(widest, 74.88f, 2) << "0.208 of a turn in 0.4 s";
    RunFor(0.8f);
    EXPECT_NEAR(Lid(), 0, 0.01f) << "shut again after 0.8 s more";
    Carry(Thing("Apple").WorldPosition(), {0, -2.4f});
    // The cup is still in the list, so the apple makes two.
    EXPECT_EQ(Named("Can").Get<MWSocket>()->DraggablesList().size(), 2u) << "it never refuses";
}

TEST_F(TrashCanTest, TheTrayStackClattersForEachDish) {
    // The pool manager is created and woken by hand before the spawner's room loads. The test owns
    // it and destroys it at the end.
    auto* pool = new Core::MWPoolManager();
    pool->HandleAwake();
    LoadRoom(R"(
- name: Trays
  use: toys/spawner
  with: {tag: School\Trays}
  MWCSchoolPlaySoundOnTrayFoodSpawn: {}
  children:
    - name: Pool
      children:
        - {name: Soup, use: toys/draggable, with: {id: 9960, picture: "emoji:🍲", tags: [{socketTag: {name: School\Trays}}]}}
        - {name: Salad, use: toys/draggable, with: {id: 9961, picture: "emoji:🥗", tags: [{socketTag: {name: School\Trays}}]}}
)");
    Component<MWCSchoolPlaySoundOnTrayFoodSpawn>("Trays").spwnSound = Clip("clatter");
    Frames(2);
    const Ref<Engine::AudioClip> clatter = Component<MWCSchoolPlaySoundOnTrayFoodSpawn>("Trays").spwnSound;
    // Filling the pool at load must not clatter; only a dish handed out does.
    EXPECT_FALSE(Sounding(clatter));
    RunFor(0.5f);
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Trays").GenerateNewItem());
    EXPECT_TRUE(Sounding(clatter));
    Engine::DestroyImmediate(*pool);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
