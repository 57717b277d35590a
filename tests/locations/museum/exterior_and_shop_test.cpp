// Before the museum and in its shop: the car's door turns its seat's touch area round, the banners never repeat a
// picture, the taxi sign lights and goes out; the sale sign counts up in tens and the till opens on every third tap
// with one thing put out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/museum/exterior/banners.hpp"
#include "locations/museum/exterior/car.hpp"
#include "locations/museum/exterior/taxi_sign.hpp"
#include "locations/museum/souvenir_shop/cash_register.hpp"
#include "locations/museum/souvenir_shop/sale_sign.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Loads two small scenes from text, taps objects at their scene positions and compares the
// components' fields, sprites and colliders with what each tap should leave behind. The tests on
// Front call Open themselves, because the seat's collider state is written into the text before
// loading, while the shop tests get their scene from SetUp. The banner test also queues the random
// draws before its tap, so which pictures come up is fixed. Helpers look objects up by name, so
// the names in the scene text and in the tests must stay the same.
const char* const Front = R"(
- name: Car
  MWCMuseumCar: {taxiDoor: ./Door, socket: ./Seat}
  children:
    - {name: Seat, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: SEAT}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
    - {name: Door, at: [-5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Sign
      at: [-5, 1]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCMuseumTaxi: {onButton: "emoji:🟨", offButton: "emoji:⬛"}
      children: [{name: Light, SpriteRenderer: {sprite: "emoji:⬛"}}]
- name: Left banner
  at: [1, 1]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🅰️"}
  MWCMuseumChangeBanner: {availableList: ["emoji:🅰️", "emoji:🅱️", "emoji:©️"], leftGameObject: {_target: "/Left banner"}, rightGameObject: {_target: "/Right banner"}}
- {name: Right banner, at: [3, 1], SpriteRenderer: {sprite: "emoji:🅱️"}}
)";

class FrontTest : public LocationTest {
protected:
    void Open(bool seatOn) {
        std::string scene = Front;
        // The search is case-sensitive, so it passes over the object's name Seat and finds the
        // placeholder. The 4 is the placeholder's length, and the edit is made on a copy so that
        // Front stays whole for the next test.
        scene.replace(scene.find("SEAT"), 4, seatOn ? "true" : "false");
        Room(scene.c_str());
        Frames(2);
    }
    bool SeatOpen() { return Named("Seat").Get<Engine::Collider2D>()->Enabled(); }
    // Turns the sprite shown into a letter by its place in the list: the second picture gives "B",
    // and a sprite that isn't in the list gives "?". The letters cover three pictures, so a longer
    // list needs a longer string here.
    std::string Banner(const char* name) {
        const Ref<Engine::Sprite> s = Named(name).Get<Engine::SpriteRenderer>()->GetSprite();
        // Both banners are looked up in the left one's list, since the right banner has no
        // component of its own.
        const auto& list = Component<MWCMuseumChangeBanner>("Left banner").resetList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == s)
                return std::string(1, "ABC"[i]);
        return "?";
    }
};

// The parameter is whether the seat's touch area is on when the scene loads.
class CarDoor : public FrontTest, public ::testing::WithParamInterface<bool> {};

// Starting from both states tells turning round from plain setting: with the area on at first, the
// taps must give off and then on. A door that simply switched the area on when opened would pass
// from off but fail from on.
TEST_P(CarDoor, TurnsTheSeatsTouchAreaRoundWhateverItWas) {
    const bool seatOn = GetParam();
    Open(seatOn);
    MWCMuseumCar& car = Component<MWCMuseumCar>("Car");
    Tap({-5, -2});
    EXPECT_TRUE(car.isOpened);
    EXPECT_EQ(SeatOpen(), !seatOn);
    Tap({-5, -2});
    EXPECT_FALSE(car.isOpened);
    EXPECT_EQ(SeatOpen(), seatOn);
}

INSTANTIATE_TEST_SUITE_P(FrontTest, CarDoor, ::testing::Bool());

// The light starts with the off picture, so the first tap has to change it for the check to hold.
TEST_F(FrontTest, TheTaxiSignLightsUpAndGoesOut) {
    Open(false);
    const Ref<Engine::SpriteRenderer> light = Named("Light").Get<Engine::SpriteRenderer>();
    MWCMuseumTaxi& sign = Component<MWCMuseumTaxi>("Sign");
    Tap({-5, 1});
    EXPECT_EQ(light->GetSprite(), sign.onButton);
    Tap({-5, 1});
    EXPECT_EQ(light->GetSprite(), sign.offButton);
}

// With pictures A, B and C and the banners at A and B: the left one draws among B and C, the right one among what
// is neither its own last picture nor the left one's new one.
struct BannerCase {
    int leftDraw, rightDraw;
    const char* left;
    const char* right;
};

class Banners : public FrontTest, public ::testing::WithParamInterface<BannerCase> {};

// For the draws 0 and 1, the left banner picks the first of B and C, which is B. The right one may
// then take neither its own B nor the left one's B, so it picks the second of A and C, which is C.
TEST_P(Banners, EachBannerGetsAPictureOtherThanItsLastAndTheirTwoDiffer) {
    const BannerCase& c = GetParam();
    Open(false);
    // The left banner's draw has to be queued first, as the expected letters depend on that order.
    // The casts are there because an int variable may not be narrowed to double inside braces.
    Engine::ScriptDraws({static_cast<double>(c.leftDraw), static_cast<double>(c.rightDraw)});
    Tap({1, 1});
    // Nothing left over shows that both banners really drew, so neither result came about without
    // its number.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Banner("Left banner"), c.left);
    EXPECT_EQ(Banner("Right banner"), c.right);
    EXPECT_EQ(Component<MWCMuseumChangeBanner>("Left banner").availableList.size(), 3u) << "the list is whole again";
}

// Three cases are enough: once the left banner has taken C, A is the one picture left for the
// right banner, so a draw of 1 would have nothing to point at.
INSTANTIATE_TEST_SUITE_P(FrontTest, Banners,
                         ::testing::Values(BannerCase{0, 0, "B", "A"}, BannerCase{0, 1, "B", "C"},
                                           BannerCase{1, 0, "C", "A"}));

// The tests rely on several names here: the animator is asked for the states open and close, and
// PutOut looks for the two receipts and for a parent whose name starts with Pool.
const char* const Shop = R"(
- name: Sale sign
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumSaleStand: {salePercentage3D: ./Percent}
  children: [{name: Percent, WorldText: {text: "SALE"}}]
- name: Till
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumCashRegister: {spawner: "./Receipts#MWClickSpawner", openSound: sounds/ring, closeSound: sounds/door_click}
  Animator:
    controller:
      name: Till
      defaultState: close
      states:
        - {name: close, clip: {name: close, length: 0.2, tracks: [{path: Drawer, property: position.y, keys: [{time: 0, value: 0}]}]}}
        - {name: open, clip: {name: open, length: 0.2, tracks: [{path: Drawer, property: position.y, keys: [{time: 0, value: -0.5}]}]}}
  children:
    - {name: Drawer}
    - name: Receipts
      at: [-1, -1]
      MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: Receipt 1, use: toys/draggable, with: {id: 91, picture: "emoji:🧾", size: [0.6, 0.6]}}
            - {name: Receipt 2, use: toys/draggable, with: {id: 92, picture: "emoji:🧾", size: [0.6, 0.6]}}
)";

class ShopTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Shop);
        Frames(2);
    }
    std::string SignText() { return Component<Engine::WorldText>("Percent").text; }
    // A receipt counts as out when it is active and no longer hangs under the pool. One that was
    // switched on but left in the pool is not counted.
    int PutOut() {
        int out = 0;
        for (const char* r : {"Receipt 1", "Receipt 2"})
            if (Named(r).ActiveInHierarchy() && !Named(r).GetTransform().Parent()->Owner().Name().starts_with("Pool"))
                ++out;
        return out;
    }
};

TEST_F(ShopTest, TheSaleSignCountsUpInTensAndGoesFromNinetyBackToTen) {
    // The scene gives the text no sorting of its own, so these values have to come from elsewhere
    // than the scene text.
    EXPECT_EQ(Component<Engine::WorldText>("Percent").SortingLayerName(), MWCMuseumSaleStand::TextLayer);
    EXPECT_EQ(Component<Engine::WorldText>("Percent").SortingOrder(), MWCMuseumSaleStand::TextOrder);
    std::vector<std::string> shown;
    // Ten taps go one past the top: the ninth shows 90% and the tenth 10%, so neither 0% nor 100%
    // ever turns up.
    for (int i = 0; i < 10; ++i) {
        Tap({-4, 0});
        shown.push_back(SignText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "10%"}));
    EXPECT_EQ(Component<MWCMuseumSaleStand>("Sale sign").sale, 10);
}

// The count goes 1, 2 and then back to 0 as the till opens, so the fourth tap finds it open and
// shuts it instead of counting towards another opening.
TEST_F(ShopTest, TheTillOpensOnTheThirdTapWithOneThingPutOutAndShutsOnTheFourth) {
    MWCMuseumCashRegister& till = Component<MWCMuseumCashRegister>("Till");
    const Ref<Engine::Animator> animator = Named("Till").Get<Engine::Animator>();
    Tap({2, 0});
    Tap({2, 0});
    EXPECT_FALSE(till.isOpen);
    EXPECT_EQ(till.numberTimesClicked, 2);
    EXPECT_EQ(PutOut(), 0);
    Tap({2, 0});
    EXPECT_TRUE(till.isOpen);
    EXPECT_EQ(till.numberTimesClicked, 0);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_EQ(PutOut(), 1);
    Tap({2, 0});
    EXPECT_FALSE(till.isOpen);
    EXPECT_TRUE(animator->IsInState("close"));
    // The count of one also shows that the receipt already out is not taken back.
    EXPECT_EQ(PutOut(), 1) << "shutting puts nothing out";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
