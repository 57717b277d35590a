// A doll and the bottom menu's shelf, played with the camera and real touches: parked while out of view and back in
// place, dropped onto the open shelf and taken off it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/characters/shelf_double.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {

// Checks how dolls go between a room and the shelf, which ShelfDouble plays here. Looking at
// another room for long enough parks a doll and leaves a marker in its place; looking back returns
// it to the same parent, position, order and pose. A doll dropped on the open shelf belongs to the
// menu instead and stays there until a finger takes it off. The last test checks the marker alone,
// by moving it, its parent or the view.
MW_REGISTER(ShelfDouble, Core::MWBehaviour) {}

namespace {

class Parking : public ExtensionsTest {
protected:
    Parking() {
        WakePoses();
        // Made before the room is loaded, so the shelf is already there when the dolls come into
        // the scene.
        shelf = &Make("Shelf").Add<ShelfDouble>();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Boy, use: characters/boy, at: [4, -3.4]}
- name: Chair
  at: [0, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        boy = Find("Boy").Get<MWECharacterController>().Get();
    }
    Vec2 Grip(const MWECharacterController& doll) const { return doll.WorldPosition() + Vec2{0, 1.4f}; }
    // The two frames let the dolls meet the new view before a test reads them or starts to wait.
    void LookAt(const char* room) {
        camera->GoToRoom(room, 0.5f, 0);
        Frames(2);
    }

    ShelfDouble* shelf = nullptr;
    MWECharacterController* girl = nullptr;
    MWECharacterController* boy = nullptr;
};

TEST_F(Parking, ADollOutOfViewWaitsOnTheShelfAndComesBackSittingWhereItWas) {
    // The finger ends 1.4 above the chair, at (0, -1.2), which brings the doll's origin to the
    // seat at (0, -2.6).
    Carry(Grip(*girl), Vec2{0, -2.6f} + Vec2{0, 1.4f});
    MWSocket& chair = *Find("Chair").Get<MWSocket>();
    ASSERT_TRUE(chair.Contains(*girl->DraggableObject()));
    ASSERT_EQ(girl->charState(), CharState::Sitting);
    // Parent, local position and order are noted while she sits, because parking changes them and
    // the return must restore these very values.
    Engine::Transform* seat = girl->GetTransform().Parent();
    const Engine::Vec3 at = girl->GetTransform().LocalPosition();
    const int order = girl->DraggableObject()->SortingOrder();
    // Counters and not flags, so that a second parking or return would show: gone must still be 1
    // at the end.
    int gone = 0, back = 0;
    girl->OnBecameInvisible.Add(nullptr, [&](Ref<Core::MWBehaviour>) { ++gone; });
    girl->OnBecameVisible.Add(nullptr, [&](Ref<Core::MWBehaviour>) { ++back; });

    // A glance away and back again is not enough.
    LookAt("Kitchen");
    // Half a second away is too short to park her. The 1.5 s back in the hall are longer than the
    // 1.2 s that suffice below, so a wait that went on after her return would show here.
    RunFor(0.5f);
    LookAt("Hall");
    RunFor(1.5f);
    EXPECT_FALSE(girl->IsInMenu());
    EXPECT_EQ(gone, 0);

    LookAt("Kitchen");
    RunFor(1.2f);
    ASSERT_TRUE(girl->IsInMenu());
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(shelf->GroupOf(girl->Owner()), "ChildFemale");
    EXPECT_EQ(girl->charState(), CharState::Standing) << "it stands on the shelf";
    EXPECT_FALSE(girl->OwnedByMenu()) << "parked, not dropped";
    EXPECT_EQ(girl->DraggableObject()->SortingOrder(), MWECharacterController::menuOrder);
    // A kinematic body is not pulled by gravity, so she does not fall off the shelf.
    EXPECT_TRUE(girl->DraggableObject()->Physics()->Kinematic());
    // While she is parked the marker stays under the seat and stands for her place. It is kept
    // here because it is checked again after her return.
    Ref<MWEVisibility> marker = girl->Visibility();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTransform().Parent(), seat) << "the marker keeps its place";
    EXPECT_TRUE(boy->IsInMenu()) << "every doll of the hall";

    LookAt("Hall");
    Frames(2);
    EXPECT_FALSE(girl->IsInMenu());
    EXPECT_EQ(back, 1);
    EXPECT_EQ(girl->GetTransform().Parent(), seat);
    EXPECT_EQ(girl->GetTransform().LocalPosition(), at);
    EXPECT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_EQ(girl->DraggableObject()->SortingOrder(), order);
    EXPECT_TRUE(chair.Contains(*girl->DraggableObject()));
    // With the doll back, the marker hangs below her own sprites and so moves along with her.
    EXPECT_TRUE(marker->GetTransform().IsChildOf(&girl->DraggableObject()->Sprites()->GetTransform()));

    // Seen again, the place stays; a doll put on the shelf by hand does not go back by itself.
    RunFor(2);
    EXPECT_FALSE(girl->IsInMenu());
    EXPECT_EQ(gone, 1);
}

TEST_F(Parking, ADollDroppedOntoTheOpenShelfStaysThereUntilTakenAgain) {
    shelf->open = true;
    int dropped = 0;
    boy->onManualAddToMenu.Add(nullptr, [&](Ref<Core::MWBehaviour>) { ++dropped; });

    // Carried down over the shelf, it shows where it will go; lifted again, it takes its placeholder back.
    const Vec2 from = Grip(*boy);
    TouchScript::Down(1, Pixel(from));
    Frames(2);
    const Vec2 over = {2, -3.2f};
    // From (4, -2) to (2, -3.2) in eight steps, each (-0.25, -0.15) and one frame long, so the
    // doll is dragged over the shelf and does not jump there.
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(from + (over - from) * (static_cast<float>(i) / 8)));
        Frames(1);
    }
    EXPECT_TRUE(boy->IsReadyToGoInMenu());
    TouchScript::Up(1, Pixel(over));
    Frames(20);
    EXPECT_FALSE(boy->IsReadyToGoInMenu()) << "the placeholder went back";
    ASSERT_TRUE(boy->IsInMenu());
    // This is what sets him apart from a parked doll, for whom it is false: looking back at the
    // hall does not bring him home.
    EXPECT_TRUE(boy->OwnedByMenu());
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(shelf->GroupOf(boy->Owner()), "open") << "into the group that shows";

    // Out of view, a dropped doll is not parked a second time.
    LookAt("Kitchen");
    RunFor(1.5f);
    EXPECT_TRUE(boy->IsInMenu());
    LookAt("Hall");
    Frames(3);
    EXPECT_TRUE(boy->IsInMenu()) << "nothing to go back to";

    // Pulled up off the shelf, it is carried from there and put down where the finger lets go.
    shelf->open = false;
    // He now stands on the shelf, so the grip is worked out anew and not taken from the place
    // where he was first lifted.
    const Vec2 onShelf = Grip(*boy);
    TouchScript::Down(1, Pixel(onShelf));
    Frames(3);
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(onShelf + (Vec2{-2, 1.5f} - onShelf) * (static_cast<float>(i) / 8)));
        Frames(1);
    }
    EXPECT_FALSE(boy->IsInMenu());
    TouchScript::Up(1, Pixel({-2, 1.5f}));
    // Let go at height 1.5, he needs these frames to fall before his height is compared with the
    // floor.
    Frames(60);
    EXPECT_FALSE(boy->IsInMenu());
    EXPECT_NEAR(boy->WorldPositionY(), FloorY, 0.05f) << "it fell to the floor";
}

TEST_F(Parking, ADollClosedShelfOrNotTakingPartStaysInTheRoom) {
    // The boy keeps the default and serves as the control: he is parked after the same wait, so
    // the time was long enough and the flag alone holds her back.
    girl->addToMenu = false;
    LookAt("Kitchen");
    RunFor(1.5f);
    EXPECT_FALSE(girl->IsInMenu()) << "does not take part";
    EXPECT_TRUE(boy->IsInMenu());
    boy->HideCharacter();
    LookAt("Hall");
    Frames(2);
    EXPECT_TRUE(boy->IsInMenu()) << "a hidden doll ignores its marker";
}

// A marker keeps where it stood across while its transform stands: each way its place can change is seen at once.
TEST_F(Parking, AMarkerSeesEveryWayItsPlaceCanChange) {
    Engine::SceneObject& far = Make("Far");
    far.GetTransform().SetPosition({30, 0, 0});
    struct Case {
        const char* what;
        std::function<void(Engine::Transform& marker, Engine::Transform& holder)> change;
        bool visible;
    };
    // The marker starts at local x 3 in a parent at 0, and the view holds x -3 and 3 but not -9 or
    // anything further out used here.
    const std::vector<Case> cases = {
        {"nothing changed", [](auto&, auto&) {}, true},
        {"moved out of view",
         [](Engine::Transform& m, auto&) {
             m.SetPosition({20, 0, 0});
         },
         false},
        {"its parent moved out of view",
         [](auto&, Engine::Transform& h) {
             // Local 3 in a parent at -20 puts the marker at x -17.
             h.SetPosition({-20, 0, 0});
         },
         false},
        {"its parent grew, taking it out",
         [](auto&, Engine::Transform& h) {
             // Local 3 times 8 puts it at x 24, though neither object's position was touched.
             h.SetLocalScale({8, 1, 1});
         },
         false},
        {"its parent turned half round",
         [](auto&, Engine::Transform& h) {
             // Half a turn takes x 3 to -3, still in view, so a change of place must lead to a new
             // check and not simply to hidden.
             h.SetLocalEulerAngles({0, 0, 180});
         },
         true},
        {"put under a far parent, keeping its local place",
         [&far](Engine::Transform& m, auto&) { m.SetParent(&far.GetTransform(), false); }, false},
        {"moved in its parent",
         [](Engine::Transform& m, auto&) {
             m.SetLocalPosition({-9, 0, 0});
         },
         false},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::SceneObject& holder = Make("Holder" + std::to_string(n++));
        Engine::SceneObject& at = Make("Marker");
        at.GetTransform().SetParent(&holder.GetTransform(), false);
        at.GetTransform().SetLocalPosition({3, 0, 0});
        MWEVisibility& marker = at.Add<MWEVisibility>();
        // Asked twice before the change, so a place kept from the first answer is in use when the
        // change comes.
        ASSERT_TRUE(marker.IsObjectVisible());
        ASSERT_TRUE(marker.IsObjectVisible()) << "read again as it stands";
        k.change(at.GetTransform(), holder.GetTransform());
        EXPECT_EQ(marker.IsObjectVisible(), k.visible);
    }
    // The view moving away, the marker standing still.
    Engine::SceneObject& at = Make("Still");
    // Only the camera moves here, so the marker may keep its place between calls but not its
    // answer.
    MWEVisibility& still = at.Add<MWEVisibility>();
    ASSERT_TRUE(still.IsObjectVisible());
    LookAt("Kitchen");
    EXPECT_FALSE(still.IsObjectVisible());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
