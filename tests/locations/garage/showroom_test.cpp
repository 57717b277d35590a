// The showroom's two stands under real taps: the stand that sinks one car and raises the next, round and round, and
// delivers the chosen car's real car below its holder's parent; and the paged stand whose button drives out the car
// of the page shown.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/showroom/car_scroller.hpp"
#include "locations/location_fixture.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three cars A, B and C on the stand, their real cars waiting in a holder below the street, the door, and the three
// buttons along the top.
std::string StandRoom(int cars = 3) {
    std::string yaml = R"(
- name: Street
  children:
    - name: Holder
      at: [-20, -9]
      children:)";
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < cars; ++i)
        yaml += "\n        - {name: Real " + std::string(names[i]) +
                ", MWIdentifier: {ID: " + std::to_string(65960 + i) + "}}";
    yaml += R"(
- name: Door
  at: [-5, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
- {name: Out, at: [0, 0]}
- {name: Confetti, children: [{name: Burst, ParticleSystem: {}}]}
- name: Stand
  at: [2, -1]
  children:)";
    for (int i = 0; i < cars; ++i)
        yaml += "\n    - {name: " + std::string(names[i]) +
                ", MWCGarageCarInShop: {realCar: {_objectId: " + std::to_string(65960 + i) +
                "}, carPreview: ./Model, carOnScreen: /Screen/" + names[i] + "}, children: [{name: Model}]}";
    yaml += "\n- name: Screen\n  children:";
    for (int i = 0; i < cars; ++i)
        yaml += "\n    - {name: " + std::string(names[i]) + "}";
    yaml += R"(
- name: Scroller
  MWCGarageCarScroller:
    SalonDoor: "/Door#MWEClickObjectAnimation"
    parentTransform: /Out
    psArray: [/Confetti]
    upButton: "/Up#MWClickableObject"
    downButton: "/Down#MWClickableObject"
    selectButton: "/Select#MWClickableObject"
    scrollableCarList: [)";
    for (int i = 0; i < cars; ++i)
        yaml += std::string(i ? ", " : "") + "\"/Stand/" + names[i] + "#MWCGarageCarInShop\"";
    yaml += R"(]
- {name: Up, at: [-4, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Down, at: [-2, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Select, at: [0, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";
    return yaml;
}

class Showroom : public LocationTest {
protected:
    MWCGarageCarScroller& Scroller() { return Component<MWCGarageCarScroller>("Scroller"); }
    // Which entries of the stand and the screen show, as a word: "A" for A alone.
    std::string Shown(const char* parent) {
        std::string shown;
        for (const char* name : {"A", "B", "C"})
            if (Engine::Transform* t = Find(parent).GetTransform().Find(name); t && t->Owner().ActiveSelf())
                shown += name;
        return shown;
    }
    Vec2 At(const char* path) {
        const Engine::Vec3 p = Find(path).GetTransform().Position();
        return {p.x, p.y};
    }
    void Press(const char* button) {
        Tap(At(button));
        RunFor(2.0f);
    }
};

TEST_F(Showroom, UpAndDownSinkTheCarAndRaiseTheNextRoundAndRound) {
    Room(StandRoom());
    EXPECT_EQ(Shown("Stand"), "A");
    EXPECT_EQ(Shown("Screen"), "A");
    Press("Down");
    EXPECT_EQ(Shown("Stand"), "C") << "down from the first wraps to the last";
    EXPECT_EQ(Shown("Screen"), "C");
    EXPECT_NEAR(Find("Stand/C").GetTransform().LocalPosition().y, 0, 1e-4f) << "risen back to the stand";
    Press("Up");
    EXPECT_EQ(Shown("Stand"), "A") << "up from the last wraps to the first";

    // The buttons are off while the old car sinks, and back on as soon as the next starts to rise.
    Tap(At("Up"));
    EXPECT_FALSE(Find("Select").Get<MWClickableObject>()->Enabled());
    RunFor(0.85f);
    EXPECT_TRUE(Find("Select").Get<MWClickableObject>()->Enabled());
    EXPECT_LT(Find("Stand/B").GetTransform().LocalPosition().y, -5) << "B is still rising";
}

TEST_F(Showroom, TheChosenCarDrivesOutItsRealCarStandsOnTheStreetAndTheCarAfterNextComes) {
    Room(StandRoom());
    Press("Select");
    auto& door = Component<Extensions::MWEClickObjectAnimation>("Door");
    EXPECT_EQ(door.index, 2) << "the door opened";
    Engine::SceneObject& real = Find("Street/Real A");
    EXPECT_EQ(real.GetTransform().Parent(), &Find("Street").GetTransform()) << "under its holder's parent";
    EXPECT_NEAR(real.GetTransform().Position().x, -20 + 35, 1e-3f);
    EXPECT_NEAR(real.GetTransform().Position().y, -9 + 9.2f, 1e-3f);
    EXPECT_NEAR(Find("Out/Model").GetTransform().Position().x, 196.6f, 1e-3f) << "the model drove to the door";
    EXPECT_NEAR(Find("Out/Model").GetTransform().Position().y, 0.992f, 1e-3f);
    EXPECT_FALSE(Find("Out/Model").ActiveSelf()) << "gone out of the door: its real car stands in its place";
    EXPECT_EQ(Scroller().scrollableCarList.size(), 2u);
    EXPECT_EQ(Shown("Stand"), "C") << "B is skipped until the child scrolls back";
    EXPECT_EQ(Shown("Screen"), "C");
    EXPECT_TRUE(Find("Up").Get<MWClickableObject>()->Enabled());

    // The door already open is not played again.
    Press("Select");
    EXPECT_EQ(door.index, 2);
    EXPECT_EQ(Find("Street/Real C").GetTransform().Parent(), &Find("Street").GetTransform());
}

TEST_F(Showroom, TheLastCarLeftKeepsItsPlaceAndLeavesTheScreenEmpty) {
    Room(StandRoom(1));
    Press("Select");
    EXPECT_TRUE(Scroller().scrollableCarList.empty());
    EXPECT_EQ(Shown("Stand"), "A") << "the only car's place stays";
    EXPECT_EQ(Shown("Screen"), "");
    // With nothing left every button switches the buttons off for good.
    Press("Up");
    EXPECT_FALSE(Find("Up").Get<MWClickableObject>()->Enabled());
    EXPECT_FALSE(Find("Select").Get<MWClickableObject>()->Enabled());
}

TEST_F(Showroom, ThePagedStandDrivesOutTheCarOfThePageShown) {
    Room(R"(
- name: List
  MWEScrollableObjectList: {objectsParent: ./Cars, colsPerPage: 1, rowsPerPage: 1, pause: 0}
  children:
    - name: Cars
      children: [{name: Pink}, {name: Orange}, {name: Grey}]
- name: Buy
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCarShopBuyButton: {scrollable: "/List#MWEScrollableObjectList", carsInScrollable: [/List/Cars/Pink, /List/Cars/Orange, /List/Cars/Grey]}
)");
    Frames(3);
    auto& list = Component<Menus::MWEScrollableObjectList>("List");
    list.ShowPage(2, 0, true, true);
    RunFor(3.0f);
    ASSERT_EQ(list.currentPage, 2);
    Tap({0, 3});
    RunFor(2.0f);
    // The list wraps each car in a holder of its own: the cars are known by the button's table.
    const auto& cars = Component<MWCGarageCarShopBuyButton>("Buy").carsInScrollable;
    EXPECT_NEAR(cars[2]->GetTransform().Position().x, 196.6f, 1e-3f);
    EXPECT_NEAR(cars[2]->GetTransform().Position().y, 0.992f, 1e-3f);
    EXPECT_GT(std::abs(cars[0]->GetTransform().Position().x - 196.6f), 1) << "the other pages' cars stay";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
