// The road's obstacles: every second room change draws one, taps fill the pothole and sweep the nails away, and a car
// driven over them takes the damage of the obstacle that lay there when it was pressed, on the wheel the half of the
// spot and the car's facing choose, once; an empty wheel socket is passed over.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/car/scratch.hpp"
#include "locations/garage/car/wheel.hpp"
#include "locations/garage/street/road_damage.hpp"
#include "locations/garage/street/road_obstacles.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Plays room changes, taps and car drives against one scene and reads the damage or the obstacles
// left showing. At the start only the nails lie on the road, while the pothole and the mud are
// hidden, so a test that wants another obstacle switches it on before the car is pressed. The car
// begins with oil, charge, two full tyres and no mud, which lets a changed value be put down to
// the drive. Room changes take their choice from scripted draws, so the obstacle that comes up is
// known beforehand.
constexpr const char* Road = R"(
- name: Road
  MWCGarageRandomObsticle: {obsticles: [./Pothole, ./Nails, ./Mud], prevObsticle: ./Nails}
  children:
    - name: Pothole
      at: [-3, 0]
      active: false
      layer: 8
      MWIdentifier: {ID: 65110}
      BoxCollider2D: {size: [1.5, 0.6], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGaragePotHole: {downscaleing: 0.2}
    - name: Nails
      at: [0, 0]
      layer: 8
      MWIdentifier: {ID: 65111}
      BoxCollider2D: {size: [1.5, 0.6], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGarageNailCleanUp: {bag: ../Bag, srClosed: ../Bag/Closed#SpriteRenderer, srOpen: ../Bag/Open#SpriteRenderer}
    - {name: Mud, active: false, MWIdentifier: {ID: 65112}}
    - name: Bag
      at: [69, 1.58]
      scale: [0, 0, 1]
      children:
        - {name: Closed, SpriteRenderer: {sprite: "emoji:👝"}}
        - {name: Open, SpriteRenderer: {sprite: "emoji:👝", enabled: false}}
- name: Car
  at: [60, 1]
  MWClickableObject: {actAsBackground: false}
  MWCGarageCarRepairTool: {mud: ./Mud#MWCGarageCarMud, blinkers: ./Light}
  MWCGarageCharged: {charged: true}
  MWCGarageScrech: {}
  MWCGarageOilFunellSocket: {oil: true}
  MWCGarageObsticleDetection:
    potHole: {_objectId: 65110}
    nails: {_objectId: 65111}
    mud: {_objectId: 65112}
    oil: ".#MWCGarageOilFunellSocket"
    charger: ".#MWCGarageCharged"
    screch: ".#MWCGarageScrech"
    FrontWheelSocket: ./Front#MWSocket
    BackWheelSocket: ./Back#MWSocket
  children:
    - {name: Mud, MWCGarageCarMud: {mudy: 0}}
    - {name: Light, active: false}
    - name: Front
      MWSocket: {socketTag: {name: Garage\Wheel}}
      children: [{name: Front wheel, MWCGarageCarWheel: {}}]
    - name: Back
      MWSocket: {socketTag: {name: Garage\Wheel}}
      children: [{name: Back wheel, MWCGarageCarWheel: {}}]
)";

class RoadTest : public LocationTest {
protected:
    // The scene is loaded anew for each test, so flat tyres and hidden obstacles do not carry over
    // from one to the next.
    void SetUp() override { Room(Road); }
    bool Shown(const char* name) { return Named(name).ActiveSelf(); }
    MWCGarageCarWheel& Wheel(const char* name) { return Component<MWCGarageCarWheel>(name); }
    // Presses the car, drives it to x (its facing set by scaleX) and holds it there for some frames.
    void Drive(float x, float scaleX = 1, int frames = 3) {
        Engine::Transform& car = Named("Car").GetTransform();
        // The facing is set before the press: 1 faces right and -1 turns the car round, which
        // swaps the wheel that takes the hit.
        car.SetLocalScale({scaleX, 1, 1});
        auto click = Named("Car").Get<Core::MWClickableObject>();
        // The press comes while the car is still where it stood before, ahead of the move. The
        // obstacle is settled at this moment, so changing the road after the press would not
        // change the damage.
        click->OnPointerDown(click, Vec2{x, 1});
        car.SetPosition({x, 1, 0});
        for (int i = 0; i < frames; ++i) {
            // The hold is repeated in each frame at the same place, as a finger resting on the car
            // would do.
            click->OnPointerHold(click, Vec2{x, 1});
            Frames(1);
        }
        click->OnPointerUp(click, Vec2{x, 1});
    }
};

TEST_F(RoadTest, EverySecondRoomChangeDrawsAnObstacleAndTheSameTwiceClearsTheRoad) {
    // Both draws pick entry 0, the pothole. The second change uses the first draw: the previous
    // obstacle is the nails, so the pothole appears. The fourth change draws 0 again, equal to the
    // previous one, and the road is left empty.
    Engine::ScriptDraws({0, 0});
    EnterRoom("Garage");
    EXPECT_TRUE(Shown("Nails")); // the first change draws nothing
    EnterRoom("Exterior");
    EXPECT_TRUE(Shown("Pothole"));
    EXPECT_FALSE(Shown("Nails"));
    EnterRoom("Garage");
    EnterRoom("Exterior");
    EXPECT_FALSE(Shown("Pothole"));
    EXPECT_FALSE(Shown("Nails"));
    EXPECT_FALSE(Shown("Mud"));
    // Four room changes used exactly two draws.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(RoadTest, ARoadTakenDownDrawsNoMore) {
    Engine::ScriptDraws({0});
    Engine::Destroy(Named("Road"));
    Frames(2);
    // Two changes are needed, because the first draws nothing even on a living road. With the road
    // still there, the second would use up the scripted draw and leave 0.
    EnterRoom("Garage");
    EnterRoom("Exterior");
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 1u); // nobody listens to the room changes any more
}

TEST_F(RoadTest, TapsFillThePotholeAndItComesBackWhole) {
    Named("Pothole").SetActive(true);
    Frames(1);
    // Each tap takes 0.2 off the scale, giving 0.8, 0.6 and 0.4. At 0.4 the collider is still 0.6
    // by 0.24 around the same centre, so tapping the centre keeps hitting it.
    for (float scale : {0.8f, 0.6f, 0.4f}) {
        Tap({-3, 0});
        EXPECT_NEAR(Named("Pothole").GetTransform().LocalScale().x, scale, 1e-4);
        EXPECT_NEAR(Named("Pothole").GetTransform().LocalScale().y, scale, 1e-4);
    }
    Tap({-3, 0});
    // The fourth tap hides the pothole instead of showing it at 0.2, and its full scale is
    // restored while it is hidden, ready for the next time it is drawn.
    EXPECT_FALSE(Shown("Pothole"));
    EXPECT_EQ(Named("Pothole").GetTransform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(RoadTest, ATapSweepsTheNailsIntoTheBagThatFliesOff) {
    Tap({0, 0});
    RunFor(0.4f); // the bag has grown, opened and is on its way
    EXPECT_FALSE(Find("Road/Bag/Closed").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Find("Road/Bag/Open").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_GT(Named("Bag").GetTransform().Position().x, 69);
    RunFor(0.6f);
    EXPECT_FALSE(Shown("Nails"));
    // The scale returns to 1 in x and y but to 0 in z, and the comparison covers all three.
    EXPECT_EQ(Named("Nails").GetTransform().LocalScale(), Vec3(1, 1, 0));
    // The bag is back at the place given in the scene with its closed picture showing, so the next
    // sweep starts from the same state as this one.
    EXPECT_NEAR(Named("Bag").GetTransform().Position().x, 69, 1e-4);
    EXPECT_NEAR(Named("Bag").GetTransform().Position().y, 1.58f, 1e-4);
    EXPECT_TRUE(Find("Road/Bag/Closed").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Road/Bag/Open").Get<Engine::SpriteRenderer>()->Enabled());
}

TEST_F(RoadTest, ThePotholeFlattensOneTyreTheBatteryAndScratchesTheBodyOnce) {
    Named("Nails").SetActive(false);
    Named("Pothole").SetActive(true);
    Drive(68.5f, 1, 5); // zone A, facing right: the back tyre
    EXPECT_TRUE(Wheel("Back wheel").isDeflated);
    EXPECT_FALSE(Wheel("Front wheel").isDeflated);
    // The charge and the oil start out true in the scene, so a false here is the work of the
    // drive.
    EXPECT_FALSE(Component<MWCGarageCharged>("Car").charged);
    EXPECT_TRUE(Component<MWCGarageScrech>("Car").scrached);
}

TEST_F(RoadTest, TheHalfOfTheSpotAndTheFacingChooseTheTyre) {
    Named("Nails").SetActive(false);
    Named("Pothole").SetActive(true);
    struct Case {
        float x, scaleX;
        const char* flat;
    };
    // The four rows cover both halves with both facings. Turning the car at the same x changes the
    // tyre, and so does moving to the other half with the same facing.
    for (const Case& c : {Case{68.5f, -1, "Front wheel"}, Case{72.5f, 1, "Front wheel"}, Case{72.5f, -1, "Back wheel"},
                          Case{68.5f, 1, "Back wheel"}}) {
        // The rows share one car, so both tyres are filled first. Without this the third row would
        // find the front tyre still flat from the first two and count 2 flat tyres instead of 1.
        Wheel("Front wheel").Inflate();
        Wheel("Back wheel").Inflate();
        Drive(c.x, c.scaleX);
        EXPECT_TRUE(Wheel(c.flat).isDeflated) << c.x << " " << c.scaleX;
        // The two flags add up as numbers, so a sum of 1 means that one tyre is flat and the other
        // is not.
        EXPECT_EQ(Wheel("Front wheel").isDeflated + Wheel("Back wheel").isDeflated, 1) << c.x << " " << c.scaleX;
    }
    Wheel("Front wheel").Inflate();
    Drive(70.5f); // between the halves
    Drive(66);    // before the spot
    // The back tyre is still flat from the last row of the table, so it is the front one that is
    // looked at here.
    EXPECT_FALSE(Wheel("Front wheel").isDeflated);
}

TEST_F(RoadTest, TheNailsMakeTheEngineSmokeAndTheMudWinsOverThem) {
    Drive(68.5f);
    EXPECT_FALSE(Component<MWCGarageOilFunellSocket>("Car").oil);
    EXPECT_TRUE(Wheel("Back wheel").isDeflated);
    EXPECT_EQ(Component<MWCGarageObsticleDetection>("Car").obsticle, MWCGarageObsticleDetection::Obsticle::nails);

    // The tyre is filled again so that its state after the second drive tells about that drive
    // alone.
    Wheel("Back wheel").Inflate();
    Named("Mud").SetActive(true); // nails and mud both lie there: the mud counts
    Drive(68.5f);
    EXPECT_FALSE(Wheel("Back wheel").isDeflated);
    // The mud count rises from 0 to 1 while the tyre stays full: only the obstacle that wins does
    // its damage.
    EXPECT_EQ(Component<MWCGarageCarMud>("Car/Mud").mudy, 1);
}

TEST_F(RoadTest, AWheelTakenOffIsPassedOver) {
    // At 68.5 and facing right the back wheel would be hit, so this is the one to remove. It goes
    // at once, and the drive meets an empty socket.
    Engine::DestroyImmediate(Named("Back wheel"));
    Drive(68.5f);
    EXPECT_FALSE(Component<MWCGarageOilFunellSocket>("Car").oil); // the engine still smokes
    // The hit meant for the missing wheel is not passed on to the other one.
    EXPECT_FALSE(Wheel("Front wheel").isDeflated);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
