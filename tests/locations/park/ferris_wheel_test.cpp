// The ferris wheel's carts and booth: the lowest cart with a rider has its photo taken as the wheel starts and the
// cart before it loses its photo; the booth fetches the photos, pages through them round and round, and prints the
// one shown. A tap target places the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/animated_prop.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/ferris_wheel/wheel_cart.hpp"
#include "locations/park/ferris_wheel/wheel_photo_booth.hpp"
#include "locations/park/pictures.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Carts at the given heights, numbered in order, each with a seat; the wheel starts at a tap on its button.
std::string WheelRoom(const std::vector<float>& heights) {
    // Objects are tied together by these numbers: camera 64790, wheel 64791, seats from 64792
    // upwards. The booth's room uses 64798 and 64799, so a test that loads both has room for six
    // carts, whose seats end at 64797.
    std::string yaml = R"(
- name: Cart camera
  at: [30, 0, -10]
  MWIdentifier: {ID: 64790}
  Camera: {enabled: false, orthographicSize: 1}
  MWCBrisko1WheelRoomCapture: {rCamera: {_target: .}, quality: 1}
- {name: Start, at: [-5, -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Wheel
  MWIdentifier: {ID: 64791}
  Animator: {controller: {defaultState: Default, states: [{name: Default, clip: {name: Default, length: 0.1}}, {name: Interactive, clip: {name: Interactive, length: 2, loop: true}}]}}
  MWCMallAnim: {anim: ., activator: /Start, _isActive: false}
- name: Handler
  MWCBrisko1WheelRoomCameraHandler: {rWheel: {_target: /Wheel, _objectId: 64791, _typeId: "Game:Mirrowen.Extensions.MWCMallAnim"}}
- {name: Girl, use: characters/girl, at: [-6, -3.4]}
- {name: Boy, use: characters/boy, at: [6, -3.4]}
)";
    // Carts stand three apart from x -4, so three of them are at -4, -1 and 2. The cast to int is
    // needed because n is unsigned: without it -4 would wrap round and cart 0 would get an
    // enormous x.
    for (std::size_t n = 0; n < heights.size(); ++n)
        yaml += "- name: Cart " + std::to_string(n) + "\n  at: [" + std::to_string(-4 + 3 * static_cast<int>(n)) +
                ", " + std::to_string(heights[n]) + "]\n  MWCBrisko1WheelCart: {number: " + std::to_string(n) +
                ", rCamera: {_target: /Cart camera, _objectId: 64790, _typeId: "
                "\"Game:Mirrowen.Locations.MWCBrisko1WheelRoomCapture\"}}\n  children:\n    - {name: Seat " +
                std::to_string(n) + ", use: toys/socket, with: {id: " + std::to_string(64792 + n) +
                ", tag: Default\\CharSitArea, size: [1.5, 1.2]}}\n";
    return yaml;
}

class WheelTest : public LocationTest {
protected:
    // Builds the room and lets two frames pass before a test touches it. Tests call this first, as
    // Cart, Ride, Lift and StartWheel look up objects that exist only afterwards.
    void Wheel(const std::vector<float>& heights) {
        WakePoses();
        Room(WheelRoom(heights));
        Frames(2);
        // The room text gives the capture no prefab, so a plain sprite is set here, before a test
        // can start the wheel and have a photo taken.
        Component<MWCBrisko1WheelRoomCapture>("Cart camera").prefab = Solid(100, 80, 100);
    }
    MWCBrisko1WheelCart& Cart(int n) { return Component<MWCBrisko1WheelCart>("Cart " + std::to_string(n)); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on and report further failures of its own.
    void Ride(const char* doll, int cart) {
        ASSERT_TRUE(Component<MWSocket>("Seat " + std::to_string(cart)).Receive(Thing(doll)));
        Frames(30);
    }
    // Here y is the new height in the world and not an amount to add, so the same call also lowers
    // a cart. The cart keeps its x and its z becomes 0.
    void Lift(int cart, float y) {
        Engine::Transform& t = Find("Cart " + std::to_string(cart)).GetTransform();
        t.SetPosition({t.Position().x, y, 0});
    }
    // The wheel starts turning: the tap on its button plays its turning state.
    void StartWheel() {
        // Plays the state on the component itself, without the button, and the frame that follows
        // gives the carts time to respond.
        Component<Extensions::MWCMallAnim>("Wheel").PlayInteractiveState();
        Frames(1);
    }
};

// Carts 1 and 2 tie at -1 and the lower number wins. Raising cart 1 to 2 leaves cart 2 lowest, and
// as no frame runs in between, the answer follows the heights at the moment of asking.
TEST_F(WheelTest, TheLowestCartIsTheFirstOfEqualHeights) {
    Wheel({5, -1, -1});
    EXPECT_EQ(MWCBrisko1WheelCart::LowestIndex(), 1);
    Lift(1, 2);
    EXPECT_EQ(MWCBrisko1WheelCart::LowestIndex(), 2);
}

// Cart 1 is lowest with the girl in it: its photo is taken where it hangs; the wheel starting again keeps it. Then
// cart 2, empty, is lowest: it gets none, and cart 1 loses its photo.
TEST_F(WheelTest, EachStartPhotographsTheLowestRiderAndForgetsTheCartBefore) {
    Wheel({5, -1, 0});
    Ride("Girl", 1);
    // Uses the real button once, so the way from the tap through the wheel to the cart's photo is
    // covered; later starts go through StartWheel.
    Tap({-5, -3});
    const Ref<Engine::Sprite> photo = Cart(1).Capture();
    ASSERT_TRUE(photo);
    const Engine::Vec3 camera = Find("Cart camera").GetTransform().Position();
    EXPECT_FLOAT_EQ(camera.x, Cart(1).WorldPosition().x);
    // The camera takes its x from the cart and its y from the cart's height of -1 less the offset,
    // while z stays at the -10 the room gave it.
    EXPECT_FLOAT_EQ(camera.y, -1 - MWCBrisko1WheelCart::CAPTURE_OFFSET_Y);
    EXPECT_FLOAT_EQ(camera.z, -10);
    StartWheel();
    // Compares the sprite itself, so a second photo that merely looked the same would fail.
    EXPECT_EQ(Cart(1).Capture(), photo) << "a cart keeps the photo it has";

    // The heights are now 5, 4 and -2. Cart 2 is lowest and cart 1 comes before it, so cart 1
    // loses its photo even though the empty cart 2 gets none in exchange.
    Lift(1, 4);
    Lift(2, -2);
    StartWheel();
    EXPECT_FALSE(Cart(2).Capture()) << "nobody rides in it";
    EXPECT_FALSE(Cart(1).Capture()) << "the cart before the lowest";

    Ride("Boy", 0);
    // The heights are now -3, 4 and -2, which makes cart 0 lowest. The boy was seated first and
    // the seat is a child of the cart, so it moves down with it.
    Lift(0, -3);
    StartWheel();
    EXPECT_TRUE(Cart(0).Capture());
    EXPECT_FALSE(Cart(2).Capture()) << "before cart 0 comes the last cart";
}

// With one cart, the cart before the lowest wraps round to the lowest itself, so index 0 is both
// photographed and cleared by the same start. Wheels of two or more carts do not meet this case.
TEST_F(WheelTest, ASingleCartForgetsThePhotoItHasJustTaken) {
    Wheel({0});
    Ride("Girl", 0);
    StartWheel();
    EXPECT_FALSE(Cart(0).Capture());
}

// The tests tap these controls by position, all at y -2: Print at x -5, Fetch at -3, Left at -1,
// Right at 1 and Lookout at 3. Moving one means changing its taps. Print's box ends at y -2.5,
// exactly where the box of the wheel's Start button begins, so the two do not overlap when both
// rooms are loaded.
constexpr const char* BoothRoom = R"(
- name: Booth
  MWCBrisko1WheelRoomPhotoBooth:
    screen: ./Screen#SpriteRenderer
    trigger: /Print
    getCapturesTrigger: /Fetch
    buttonToLeft: /Left
    buttonToRight: /Right
    rSpawner: {_target: /Photos, _objectId: 64799, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
  children: [{name: Screen, SpriteRenderer: {}}]
- {name: Print, at: [-5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Fetch, at: [-3, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Left, at: [-1, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [1, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Photos
  at: [4, 2]
  MWIdentifier: {ID: 64799}
  MWClickSpawner: {poolTransform: ./Pool}
  children: [{name: Pool, children: [{name: Photo, use: toys/draggable, with: {id: 64798, picture: "emoji:🖼"}}]}]
- {name: Lookout, at: [3, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCBrisko1CameraOnClick: {goToPosition: [2.5, 1]}}
)";

// Adds the pool manager before a test builds its rooms, so that it is there for the spawner that
// hands out printed photos.
class WheelBoothTest : public WheelTest {
protected:
    WheelBoothTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~WheelBoothTest() override {
        Engine::DestroyImmediate(*pools);
        // Cleared by hand because the static pointer would otherwise carry over into the next
        // test.
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCBrisko1WheelRoomPhotoBooth& Booth() { return Component<MWCBrisko1WheelRoomPhotoBooth>("Booth"); }
    // Gives the name of the sprite on the booth's screen, or "empty" when there is none, so a
    // blank screen can be compared like any photo.
    std::string Shown() {
        Ref<Engine::Sprite> s = Component<Engine::SpriteRenderer>("Booth/Screen").GetSprite();
        return s ? s->Name() : "empty";
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(WheelBoothTest, FetchingBringsThePhotosOfTheCartsInNumberOrder) {
    Wheel({-1, 0, 1});
    Room(BoothRoom);
    Frames(2);
    Tap({-3, -2});
    EXPECT_EQ(Shown(), "empty") << "no photos yet";
    Ride("Girl", 0);
    Ride("Boy", 2);
    // Cart 0 is lowest at -1 and the girl is photographed. The cart before it is cart 2, which has
    // no photo yet to lose.
    StartWheel();
    // Now cart 2 is lowest and the boy is photographed. The cart cleared this time is cart 1, so
    // cart 0 keeps its photo and two are there to fetch. Starting in the other order would clear
    // cart 2's photo again.
    Lift(2, -3);
    StartWheel();
    ASSERT_TRUE(Cart(0).Capture() && Cart(2).Capture());
    Tap({-3, -2});
    // Cart 1 has no photo and is left out altogether, without an empty place in the list.
    EXPECT_EQ(Booth().captures, (std::vector<Ref<Engine::Sprite>>{Cart(0).Capture(), Cart(2).Capture()}));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Booth/Screen").GetSprite(), Cart(0).Capture());
}

TEST_F(WheelBoothTest, TheArrowsGoRoundAndPrintingTakesTheShownPhotoOffTheList) {
    Room(BoothRoom);
    Frames(2);
    Tap({1, -2});
    Tap({-1, -2});
    EXPECT_EQ(Shown(), "empty") << "the arrows do nothing without photos";
    // Photos are put straight into the list under names, so neither wheel nor riders are needed
    // and the order can be read off the screen.
    Booth().captures = {Solid(4, 4, 100, "A"), Solid(4, 4, 100, "B"), Solid(4, 4, 100, "C")};
    // Raises the loaded moment three times over; afterwards an arrow must still move by a single
    // photo for each press.
    for (int load = 0; load < 3; ++load)
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    std::vector<std::string> seen;
    // Counting from A, two presses to the left give C and B, and three to the right give C, A and
    // B, so the list is passed over its end in both directions.
    for (Vec2 arrow : {Vec2{-1, -2}, Vec2{-1, -2}, Vec2{1, -2}, Vec2{1, -2}, Vec2{1, -2}}) {
        Tap(arrow);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"C", "B", "C", "A", "B"})) << "one photo a press, round and round";
    // B is on the screen after the last arrow, so it is the photo that gets printed and leaves the
    // list.
    Tap({-5, -2});
    Frames(2);
    EXPECT_TRUE(Named("Photo").ActiveInHierarchy());
    // The pooled photo was set up with a picture of its own, so the name B shows that printing
    // replaced it.
    EXPECT_EQ(Named("Photo").GetInChildren<Engine::SpriteRenderer>()->GetSprite()->Name(), "B");
    ASSERT_EQ(Booth().captures.size(), 2u);
    EXPECT_EQ(Booth().captures[0]->Name(), "A");
    EXPECT_EQ(Booth().captures[1]->Name(), "C");
    // After printing, the screen returns to the first photo and does not stay at B's old place,
    // which C now holds.
    EXPECT_EQ(Shown(), "A");
}

TEST_F(WheelBoothTest, TheLookoutPlacesTheCameraAtItsSpot) {
    Room(BoothRoom);
    Frames(2);
    Tap({3, -2});
    // Only x and y come from the lookout's goToPosition; the depth checked below is not given
    // anywhere in the room.
    const Engine::Vec3 eye = Core::MWCameraManager::Instance->CameraTransform()->Position();
    EXPECT_FLOAT_EQ(eye.x, 2.5f);
    EXPECT_FLOAT_EQ(eye.y, 1);
    EXPECT_FLOAT_EQ(eye.z, -32000);
    // Far back, the camera still sees the room and a tap still reaches the lookout.
    Tap({3, -2});
    EXPECT_FLOAT_EQ(Core::MWCameraManager::Instance->CameraTransform()->Position().x, 2.5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
