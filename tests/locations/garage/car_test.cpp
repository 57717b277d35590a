// The repair car under real touches and the calls the garage's other machines make: driven along the road it burns
// fuel, knows the workshop and the car wash, meets the street's hazards and calls the tow truck, rises on the lift,
// and is set up for repair; its wheels, mud and decorations.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/decoration.hpp"
#include "locations/garage/car/fuel_inlet.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/car/tyre_counter.hpp"
#include "locations/garage/car/wheel.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tow-truck button that only counts its calls.
class TowCallStandIn : public MWBehaviour, public IGarageTowCall {
public:
    // Counts each call and keeps the latest car, so a test can tell one call from several as well
    // as who made it. The pointer does not own the car and is good only while the room stands.
    void CallFor(MWCGarageCarTire& car) override {
        ++calls;
        caller = &car;
    }
    int calls = 0;
    MWCGarageCarTire* caller = nullptr;

private:
    MW_REFLECTED(TowCallStandIn);
};
// Registering the type lets a room's text put a TowCallStandIn on an object by name, as the
// pothole test does on its tow button.
MW_COMPONENT(TowCallStandIn, MWBehaviour);

// Writes the room text for one car from the template. The ten ids run on from `id` in the order of
// the keys: with 900 the front socket is 901, the front wheel 903 and the black clip 909, so two
// cars in one room need ids at least ten apart. `more` follows the car's last line directly: text
// indented by two spaces adds to the car, and a line starting with a dash begins another object.
std::string CarAt(const std::string& name, float x, float y, const std::string& more = {}, int id = 900) {
    std::string ids;
    const char* keys[] = {"id",    "front_socket", "back_socket", "front_wheel", "back_wheel",
                          "inlet", "fuel_funnel",  "oil_funnel",  "red_clip",    "black_clip"};
    for (int i = 0; i < 10; ++i)
        ids += std::string(i ? ", " : "") + keys[i] + ": " + std::to_string(id + i);
    return "- name: " + name + "\n  use: garage/repair_car\n  at: [" + std::to_string(x) + ", " + std::to_string(y) +
           "]\n  with: {" + ids + ", color: \"#4F8FC0\"}\n" + more;
}

// Drives and repairs one car at a time, mostly built from the template through CarAt and Car. A
// test near the camera uses real touches; one out on the street or in the workshop goes through
// HoldAndMove, which speaks to the car's clickable directly. The car's parts are looked up by name
// after the room is built, and machines such as the lift are played by calling the car's own
// methods.
class CarTest : public LocationTest {
protected:
    CarTest() {
        // The workshop reaches past its car zone here, so that a car can be driven out of the zone by hand.
        general->rooms.push_back(CameraTest::Room("Garage", 300, 330));
        // Rooms are spans of x: a car at 455 stands in the car wash and one at 100 on the street,
        // whose end at 126 is where a driven car has to stop.
        general->rooms.push_back(CameraTest::Room("CarWash", 446, 464));
        general->rooms.push_back(CameraTest::Room("Exterior", 64, 126));
    }
    // The text has to hold an object named Car, as the helpers below look it up by that name.
    MWCGarageCarTire& Car(const std::string& yaml) {
        Room(yaml);
        return Component<MWCGarageCarTire>("Car");
    }
    MWCGarageCarTire& Car(float x = 0, float y = FloorY, const std::string& more = {}) {
        return Car(CarAt("Car", x, y, more));
    }
    MWCGarageCarWheel& Wheel(const char* name) { return Component<MWCGarageCarWheel>(name); }
    Engine::PolygonCollider2D& Body() { return Component<Engine::PolygonCollider2D>("Car"); }

    // Holds the car at its middle and moves the finger by `by` in `steps` frames, far from the camera if need be.
    void HoldAndMove(MWCGarageCarTire& car, Vec2 by, int steps = 10) {
        // Calling the clickable directly is what makes this work at x 320 as well as in view. The
        // car is still held on return. The start is read once, before the first move, so finger
        // positions do not depend on how far the car followed: {3, 0} in 30 steps is 0.1 a frame,
        // and the last step lands exactly on the full distance.
        MWClickableObject& clickable = Component<MWClickableObject>("Car");
        const Vec2 from = car.WorldPosition() + Vec2{0, 0.8f};
        clickable.PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            clickable.PointerHold(from + by * (static_cast<float>(i) / steps), 32001);
            Frames(1);
        }
    }
    void LetGo(MWCGarageCarTire& car) { Component<MWClickableObject>("Car").PointerUp(car.WorldPosition()); }
};

TEST_F(CarTest, DrivenToTheEndOfTheStreetItStopsThereWholeAndInTheRoom) {
    MWCGarageCarTire& car = Car(CarAt("Car", 122, 0.55f));
    camera->GoToRoom("Exterior", 1, 0);
    Frames(1);
    // Asks for x 130 from 122, well past the street's end at 126, so the stop has to come from the
    // car and not from the finger.
    HoldAndMove(car, {8, 0});
    // A copy of the bounds at the end of the street; the check after the drive back measures from
    // it.
    const Engine::Bounds body = Body().GetBounds();
    EXPECT_LE(body.Max().x, 126.001f) << "the car's body ends at the street's end";
    EXPECT_GT(car.WorldPositionX(), 123) << "it was driven up to it";
    // Starts a new hold from where the car stopped, not from where the finger had gone, so the car
    // moves back at once by the whole 3.
    HoldAndMove(car, {-3, 0});
    EXPECT_NEAR(car.WorldPositionX(), body.center.x - 3, 0.1f) << "and back";
}

TEST_F(CarTest, TheFingerDrivesItAlongTheRoadTurningItsRimsAndBurningFuelDownToEmpty) {
    MWCGarageCarTire& car = Car(-2);
    MWCGarageGasFillUp& tank = Component<MWCGarageGasFillUp>("Fuel inlet");
    // Enough for six held frames at 0.05 each. The drag takes twelve, so the rest of them run on
    // an empty tank.
    tank.gasLvl = 0.3f;
    Press({-2, FloorY + 0.8f});
    DragTo({2, FloorY + 0.8f}, 12);
    EXPECT_NEAR(car.WorldPositionX(), 2, 0.05f);
    EXPECT_NEAR(car.WorldPositionY(), FloorY, 1e-4f);
    // The rims are turned by the driving, so an angle of 0 would mean that the car slid along
    // without rolling.
    EXPECT_NE(car.frontRim->GetTransform().LocalEulerAngles().z, 0);
    // Every held frame burns 0.05, and an empty tank stays at empty rather than going into debt.
    EXPECT_EQ(tank.gasLvl, 0);
    Release();
    const float x = car.WorldPositionX();
    // The finger moves on after the release without a new press, so a car that still followed it
    // would show here.
    DragTo({4, FloorY + 0.8f});
    EXPECT_EQ(car.WorldPositionX(), x) << "a released car stays put";
}

// A car at x whose workshop and car-wash pictures and workshop arrows are the objects named after it.
std::string CarWithPreviews(const std::string& name, float x, int id) {
    // The four extra objects take ids from 20 to 23 above the car's own, clear of the ten the
    // template uses. Callers leave 100 between cars, so with 1000 the garage picture is 1020 and
    // the next car starts at 1100.
    const std::string n = std::to_string(id);
    // Each reference carries both the object's path and its id, and the objects written below have
    // to match the two.
    auto ref = [&](const char* what, int k) {
        return std::string("{_target: \"/") + name + " " + what + "\", _objectId: " + std::to_string(id + k) + "}";
    };
    return CarAt(name, x, 0.55f,
                 "  MWCGarageCarTire: {previewGarage: " + ref("garage", 20) + ", previewCarWash: " + ref("wash", 21) +
                     ", normalNavGarage: " + ref("arrow", 22) + ", noCarNavGarage: " + ref("arrow with car", 23) +
                     "}\n",
                 id) +
           "- name: " + name + " garage\n  active: false\n  MWIdentifier: {ID: " + std::to_string(id + 20) +
           "}\n  children:\n    - {name: Paint, SpriteRenderer: {color: [0.5, 0.5, 0.5, 1]}}\n"
           "    - {name: White, SpriteRenderer: {color: [1, 1, 1, 1]}}\n"
           "- {name: " +
           name + " wash, active: false, MWIdentifier: {ID: " + std::to_string(id + 21) +
           "}}\n"
           "- {name: " +
           name + " arrow, MWIdentifier: {ID: " + std::to_string(id + 22) +
           "}}\n"
           "- {name: " +
           name + " arrow with car, active: false, MWIdentifier: {ID: " + std::to_string(id + 23) + "}}\n";
}

TEST_F(CarTest, StartingInTheWorkshopOrTheCarWashItShowsItsPictureOnThatRoomsArrowInItsColour) {
    Room(CarWithPreviews("In", 320, 1000) + CarWithPreviews("Wash", 455, 1100) + CarWithPreviews("Out", 100, 1200));
    struct Case {
        const char* name;
        bool garage, wash;
    };
    // The colour that CarAt gives each car, #4F8FC0, written as fractions of 255.
    const Color blue{0x4F / 255.f, 0x8F / 255.f, 0xC0 / 255.f, 1};
    for (const Case c : {Case{"In", true, false}, Case{"Wash", false, true}, Case{"Out", false, false}}) {
        SCOPED_TRACE(c.name);
        const std::string n = c.name;
        MWCGarageCarTire& car = Component<MWCGarageCarTire>(n);
        EXPECT_EQ(car.inGarage, c.garage);
        EXPECT_EQ(car.inCarWash, c.wash);
        EXPECT_EQ(Find(n + " garage").ActiveSelf(), c.garage);
        EXPECT_EQ(Find(n + " wash").ActiveSelf(), c.wash);
        // The workshop arrow comes in two forms, plain and with a car, and exactly one of them
        // shows. The car wash has a picture but no arrow of its own in this room, so its car
        // leaves the plain arrow on.
        EXPECT_EQ(Find(n + " arrow").ActiveSelf(), !c.garage);
        EXPECT_EQ(Find(n + " arrow with car").ActiveSelf(), c.garage);
        // The grey part of the picture takes the car's colour and the pure white part stays white.
        // Where the car is not in the workshop, the grey is left as it was.
        EXPECT_EQ(Component<Engine::SpriteRenderer>(n + " garage/Paint").GetColor() == blue, c.garage);
        EXPECT_EQ(Component<Engine::SpriteRenderer>(n + " garage/White").GetColor(), Color(1, 1, 1, 1));
    }
    // After a load it looks again, a second and a half later.
    MWCGarageCarTire& out = Component<MWCGarageCarTire>("Out");
    // Moving the car by hand does not make it look where it is; the Loaded moment does, after its
    // wait. At 1.4 seconds it still holds the old answer, and at 1.6 the new one.
    out.SetWorldPositionX(321);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(1.4f);
    EXPECT_FALSE(out.inGarage);
    RunFor(0.2f);
    EXPECT_TRUE(out.inGarage);
}

TEST_F(CarTest, DrivenOutOfTheWorkshopItTakesItsPictureBackAndARoomChangeShowsOneRoadHazard) {
    MWCGarageCarTire& car = Car(CarAt("Car", 320, 0.55f, R"(  MWCGarageCarTire:
    previewGarage: {_target: /Garage preview, _objectId: 920}
    podHole: {_target: /Pothole, _objectId: 930}
    nail: {_target: /Nails, _objectId: 931}
    mud: {_target: /Puddle, _objectId: 932}
- {name: Garage preview, MWIdentifier: {ID: 920}}
- {name: Pothole, MWIdentifier: {ID: 930}}
- {name: Nails, MWIdentifier: {ID: 931}}
- {name: Puddle, MWIdentifier: {ID: 932}}
)"));
    ASSERT_TRUE(car.inGarage);
    // The camera goes into the workshop while the car is held: it turns to face left, and the road shows the nails.
    camera->GoToRoom("Garage", 0.5f, 0);
    Frames(1);
    // The next random draw is set to 1. Counting from 0 through pothole, nails and puddle, that is
    // the nails, so the other two have to be hidden.
    Engine::ScriptDraws({1});
    HoldAndMove(car, {0.5f, 0}, 2);
    // Nothing left means that the room change used the scripted draw, so the nails were chosen by
    // it and not by chance.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(car.GetTransform().LocalScale().x, -1);
    EXPECT_FALSE(Find("Pothole").ActiveSelf());
    EXPECT_TRUE(Find("Nails").ActiveSelf());
    EXPECT_FALSE(Find("Puddle").ActiveSelf());
    // Takes the car from about 320.5 to 310.5. That is outside the workshop's car zone but still
    // inside the room, which starts at 300, so the car gives up its picture while the room stays
    // the same.
    HoldAndMove(car, {-10, 0});
    EXPECT_FALSE(car.inGarage);
    EXPECT_FALSE(Find("Garage preview").ActiveSelf());
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u) << "the room did not change again, so nothing more was drawn";
}

// Where the street's hazard spot is, a car's front wheel stands on it with the car at this place.
constexpr Vec2 FrontOnTheSpot{80.4f - 0.78f, 1.1f};

TEST_F(CarTest, APotholeOnTheHazardSpotLetsTheTyreDownAndCallsTheTowTruck) {
    MWCGarageCarTire& car = Car(CarAt("Car", FrontOnTheSpot.x - 3, FrontOnTheSpot.y, R"(  MWCGarageCarTire:
    potHole: {_target: /Pothole, _objectId: 930}
    callTruck: {_target: /Tow button, _objectId: 933}
- {name: Pothole, MWIdentifier: {ID: 930}}
- {name: Tow button, MWIdentifier: {ID: 933}, BoxCollider2D: {size: [1, 1]}, TowCallStandIn: {}}
)"));
    // The car starts 3 to the left of the place where its front wheel meets the hazard spot.
    // Thirty steps of 0.1 roll the wheel onto it instead of jumping there.
    HoldAndMove(car, {3, 0}, 30);
    MWCGarageCarWheel& front = Wheel("Front wheel");
    EXPECT_TRUE(front.isDeflated);
    // A flat tyre shows in two ways, a picture narrowed to 0.7 and the deflated sprite; pumping it
    // up brings the scale back to 1.
    EXPECT_EQ(front.renderer->GetTransform().LocalScale().x, 0.7f);
    EXPECT_EQ(front.renderer->GetSprite(), front.deflated);
    EXPECT_FALSE(Body().Enabled()) << "a car with a flat tyre cannot be grabbed";
    TowCallStandIn& tow = Component<TowCallStandIn>("Tow button");
    EXPECT_EQ(tow.calls, 1) << "the car is let go at once, so the truck is called once";
    EXPECT_EQ(tow.caller, &car);
    // The call also moves the button's touch area up by half a unit from its centre.
    EXPECT_EQ(Component<Engine::BoxCollider2D>("Tow button").Offset(), Vec2(0, 0.5f));
}

TEST_F(CarTest, WithoutATowTruckTheFrontTyreStaysFullButTheBackOneGoesFlat) {
    MWCGarageCarTire& car = Car(CarAt("Car", FrontOnTheSpot.x - 3, FrontOnTheSpot.y, R"(  MWCGarageCarTire:
    nails: {_target: /Nails, _objectId: 931}
    mudSplash: {_target: /Splash, _objectId: 934}
- {name: Nails, MWIdentifier: {ID: 931}}
- {name: Splash, MWIdentifier: {ID: 934}}
)"));
    // The front wheel reaches the nails just as it reached the pothole, but here the car has no
    // tow button to call, so the tyre is spared and the car stays drivable.
    HoldAndMove(car, {3, 0}, 30);
    EXPECT_FALSE(Wheel("Front wheel").isDeflated);
    EXPECT_FLOAT_EQ(Component<MWCGarageCarMud>("Mud").mudy, 1) << "the splash muddies the car";
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Car/Mud/Splashes").GetColor().a, 1);
    // The wheels sit 0.78 ahead of and behind the car's middle, so 2 x 0.78 = 1.56 more puts the
    // back wheel where the front one was.
    HoldAndMove(car, {1.56f, 0}, 20);
    EXPECT_TRUE(Wheel("Back wheel").isDeflated);
    EXPECT_FALSE(Body().Enabled());
}

TEST_F(CarTest, OnTheLiftAWheelComesOffAndOnlyAFullOneMakesItDrivableAgain) {
    MWCGarageCarTire& car = Car(0, FloorY + 1.2f);
    MWCGarageCarWheel& front = Wheel("Front wheel");
    Engine::BoxCollider2D& socket = Component<Engine::BoxCollider2D>("Front socket");
    // On the ground the socket's collider is pushed 5000 up, out of any finger's reach, and
    // lifting brings it back to 0. The socket keeps holding its wheel meanwhile.
    EXPECT_EQ(socket.Offset(), Vec2(0, 5000));
    EXPECT_FALSE(front.draggable->Enabled()) << "the wheels cannot be reached while the car stands on the ground";

    car.Lift();
    RunFor(0.25f);
    // Lifted, the car stands at 1.25, and lowered at 0.55, so the lift moves it by 0.7.
    EXPECT_NEAR(car.WorldPositionY(), 1.25f, 1e-3f);
    EXPECT_FALSE(Find("Car/Front chock").ActiveSelf());
    EXPECT_EQ(socket.Offset(), Vec2(0, 0));
    ASSERT_TRUE(front.draggable->Enabled());

    car.wheelSocket1->Remove(*front.draggable);
    Frames(2);
    EXPECT_FALSE(Body().Enabled());
    // Let down while it is off the car, so what the socket receives is already a flat wheel.
    front.Deflate();
    car.wheelSocket1->Receive(*front.draggable, false, true);
    Frames(2);
    EXPECT_FALSE(Body().Enabled()) << "a flat tyre does not make it drivable";
    // The wheel comes off once more before it is pumped up, so that the car judges a full wheel as
    // it is received.
    car.wheelSocket1->Remove(*front.draggable);
    front.Inflate();
    car.wheelSocket1->Receive(*front.draggable, false, true);
    Frames(2);
    EXPECT_TRUE(Body().Enabled());

    car.Unlift();
    RunFor(0.25f);
    EXPECT_NEAR(car.WorldPositionY(), 0.55f, 1e-3f);
    EXPECT_TRUE(Find("Car/Front chock").ActiveSelf());
    EXPECT_FALSE(front.draggable->Enabled());
}

TEST_F(CarTest, ACarThatStartsWithAWheelOffIsDrivenOnceTheWheelIsBack) {
    // As a save made on the lift leaves it: the front wheel lies beside the car, its socket empty.
    MWCGarageCarTire& car = Car(R"(- name: Car
  layer: 8
  at: [-2, -3.4]
  PolygonCollider2D: {points: [[-1.4, 0.1], [1.4, 0.1], [1.4, 1.4], [-1.4, 1.4]], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCarTire: {}
  children:
    - name: Parts
      children:
        - {name: Front socket, layer: 8, at: [0.78, 0.38], BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}, MWIdentifier: {ID: 901}, MWSocket: {socketTag: {name: Garage\Wheel}}}
        - name: Back socket
          layer: 8
          at: [-0.78, 0.38]
          BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}
          MWIdentifier: {ID: 902}
          MWSocket: {socketTag: {name: Garage\Wheel}}
          children: [{name: Back wheel, use: garage/car_wheel, with: {id: 904}}]
- {name: Front wheel, use: garage/car_wheel, at: [4, -3], with: {id: 903}}
)");
    // The car has to notice the empty front socket at its start, with no wheel ever taken off in
    // this room. Without that, the check after the wheel is back would prove nothing.
    ASSERT_FALSE(Body().Enabled());
    car.Lift();
    car.wheelSocket1->Receive(*Wheel("Front wheel").draggable, false, true);
    car.Unlift();
    RunFor(0.3f);
    ASSERT_TRUE(Body().Enabled());
    // The lift has moved the car from the -3.4 it was placed at, so the finger aims from its
    // present height. 0.8 above the origin is inside the body, which spans 0.1 to 1.4.
    const float y = car.WorldPositionY();
    Press({-2, y + 0.8f});
    DragTo({1, y + 0.8f});
    Release();
    EXPECT_NEAR(car.WorldPositionX(), 1, 0.05f);
}

TEST_F(CarTest, ABrokenCarSmokesBlinksItsLowBatteryLightAndHasNoFuelOilOrCharge) {
    MWCGarageCarTire& car = Car();
    // Empties the tank, oil and battery together and starts both the smoke and the blinking light,
    // which the repairs below end one by one.
    car.SetCarForRepair();
    EXPECT_EQ(car.gas->gasLvl, 0);
    EXPECT_FALSE(car.oil->oil);
    EXPECT_FALSE(car.charge->charged);
    EXPECT_TRUE(car.smokeParticle->isPlaying);
    Engine::SceneObject& light = Find("Car/Low battery");
    Frames(3);
    EXPECT_TRUE(light.ActiveSelf());
    // The light changes about once a second: lit after the first frames, out by 1.05 seconds and
    // lit again a second later.
    RunFor(1.05f);
    EXPECT_FALSE(light.ActiveSelf());
    RunFor(1.0f);
    EXPECT_TRUE(light.ActiveSelf());
    // The repairs that the charger and the scene call: the blink stops with the light out, the smoke stops.
    car.RepairBatery();
    // Long enough for the light to go out and come on again, so a blink that was still running
    // would be caught lit.
    RunFor(2.5f);
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_FALSE(car.Blinking());
    car.RepairOil();
    EXPECT_FALSE(car.smokeParticle->isPlaying);
}

TEST_F(CarTest, TheRepairFaceShowsScratchesMudAndWarningLightsAndClearsTheGhostTools) {
    Car();
    MWCGarageCarRepairTool& repairs = Component<MWCGarageCarRepairTool>("Car");
    repairs.MakeScratch();
    EXPECT_EQ(repairs.scratchOpen->GetColor().a, 1);
    EXPECT_EQ(repairs.scretchClosed->GetColor().a, 1);
    repairs.MakeMudy();
    EXPECT_FLOAT_EQ(repairs.mud->mudy, 1);
    EXPECT_TRUE(repairs.mudSoundCtrl->IsPlaying());
    repairs.StartBlinkers();
    Frames(2);
    EXPECT_TRUE(repairs.blinkers->ActiveSelf());
    repairs.StopBlinkers();
    RunFor(1.5f);
    EXPECT_FALSE(repairs.blinkers->ActiveSelf());
    // The ghost tool needs a picture first, or the check after DeactivatePreviews would pass on a
    // renderer that was empty from the start.
    repairs.gasFunel->SetSprite(Ref<Engine::Sprite>(Engine::LoadSprite("emoji:⛽")));
    repairs.DeactivatePreviews();
    EXPECT_FALSE(repairs.gasFunel->GetSprite());
}

TEST_F(CarTest, WashedMudFadesOutOverTwoSecondsAndStops) {
    Car();
    MWCGarageCarMud& mud = Component<MWCGarageCarMud>("Mud");
    mud.mudy = 1;
    // Shows the level of 1 at once, which gives the fade a full picture to start from. Lowering
    // the number changes nothing to see until SlowUpdateMud is called.
    mud.UpdateMud();
    mud.mudy = 0;
    mud.SlowUpdateMud();
    RunFor(1.0f);
    // Halfway through two seconds the alpha is about a half; the margin of 0.06 leaves room for
    // the frames by which the fade moves.
    EXPECT_NEAR(mud.mudSprites[0]->GetColor().a, 0.5f, 0.06f);
    RunFor(1.2f);
    EXPECT_NEAR(mud.mudSprites[0]->GetColor().a, 0, 1e-4f);
    RunFor(1.0f);
    EXPECT_NEAR(mud.mudSprites[0]->GetColor().a, 0, 1e-4f) << "the fade ends at the mud level";
}

TEST_F(CarTest, TheAirPumpHeldOverAFlatTyreFillsItInOneStroke) {
    Car(0, FloorY + 1.2f, R"(- name: Pump
  use: toys/draggable
  at: [-4, -1]
  with: {id: 940, picture: "emoji:🎈", size: [0.6, 0.6], tags: [{socketTag: {name: Garage\AirPump}}]}
  children:
    - name: Sprites
      children:
        - {name: Handle, at: [0.019, 0.263]}
        - {name: Needle}
)");
    MWCGarageCarWheel& front = Wheel("Front wheel");
    // The tyre is let down before the lift raises the car, so the pump later finds a flat wheel
    // within reach.
    front.Deflate();
    Component<MWCGarageCarTire>("Car").Lift();
    RunFor(0.3f);
    Engine::SceneObject& needle = Find("Pump/Sprites/Needle");
    // Over the valve and away again within the stroke: the tyre stays flat. (The pump's picture is its first
    // child, then the handle and the needle.)
    Press({-4, -1});
    BringTo(Thing("Pump"), front.socket->WorldPosition());
    // The needle rests at -35 degrees, which reads as 325 because angles come back between 0 and
    // 360.
    EXPECT_NEAR(needle.GetTransform().LocalEulerAngles().z, 360 - 35, 1e-2f);
    RunFor(0.5f);
    DragTo({-4, -1});
    // Waits well past the end of the stroke that was broken off at half a second. The tyre stays
    // flat, so taking the pump away ends the stroke and does not merely delay its result.
    RunFor(1.2f);
    EXPECT_TRUE(front.isDeflated);
    // Held there for the whole stroke of a second: full, and the needle stands at 60.
    BringTo(Thing("Pump"), front.socket->WorldPosition());
    RunFor(0.8f);
    EXPECT_TRUE(front.isDeflated) << "still in its stroke";
    // Together with the 0.8 before it this makes the full second. The new hold needs all of it, as
    // nothing is carried over from the broken stroke.
    RunFor(0.2f);
    EXPECT_FALSE(front.isDeflated);
    EXPECT_EQ(front.renderer->GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(needle.GetTransform().LocalEulerAngles().z, 60, 1e-2f);
    Release();
}

TEST_F(CarTest, TheTyreCounterTellsWhenBothTyresAreOnAndEachTimeOneComesOff) {
    MWCGarageCarTire& car = Car(
        0, FloorY,
        R"(  MWCGarageCarTiresNew: {tireSocketFront: "./Parts/Front socket#MWSocket", tireSocketBack: "./Parts/Back socket#MWSocket"}
)");
    MWCGarageCarTiresNew& tyres = Component<MWCGarageCarTiresNew>("Car");
    int on = 0, off = 0;
    // The counters tell how often each event is raised: one when both tyres are on, the other each
    // time a tyre comes off.
    tyres.tireReceivedEvent.Add(&tyres, [&] { ++on; });
    tyres.tireRemovedEvent.Add(&tyres, [&] { ++off; });
    MWDraggableObject& wheel = *Wheel("Front wheel").draggable;
    car.Lift();
    // Set by hand, so the numbers below follow from a known start: 2 goes to 1 as the wheel comes
    // off and back to 2 when it is received.
    tyres.tireCounter = 2;
    car.wheelSocket1->Remove(wheel);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(tyres.tireCounter, 1);
    car.wheelSocket1->Receive(wheel, false, true);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(tyres.tireCounter, 2);
    // A receive counted on top of two, as after a count restored while a tyre was off, raises it again and
    // the counter stays at two.
    car.wheelSocket1->Remove(wheel);
    // Claims both tyres are on while one is off. A plain count would go to 3 on the next receive,
    // pass over 2 and never tell that the car is whole.
    tyres.tireCounter = 2;
    car.wheelSocket1->Receive(wheel, false, true);
    EXPECT_EQ(tyres.tireCounter, 2);
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, 2);
    // The block holds the tyres, and the car keeps them out of the finger's reach with it.
    tyres.SetTireBlock(true);
    // Two things keep a blocked tyre in place, its physics collider and the draggable itself, and
    // lifting the block has to switch on both.
    EXPECT_FALSE(tyres.frontTirePhysics->DraggableCollider()->Enabled());
    EXPECT_FALSE(wheel.Enabled());
    tyres.SetTireBlock(false);
    EXPECT_TRUE(tyres.frontTirePhysics->DraggableCollider()->Enabled());
    EXPECT_TRUE(wheel.Enabled());
}

TEST_F(CarTest, AHeldDecorationShowsFaintlyOnTheCarAtItsSpotAndGoesWhenLetGo) {
    // The car is a child of Spot, the object that carSpot names, so the decoration is led to the
    // car through the place where it stands.
    Room(R"(- name: Spot
  at: [0, -3.4]
  MWIdentifier: {ID: 950}
  children:
    - {name: Car, use: garage/repair_car, with: {id: 900, front_socket: 901, back_socket: 902, front_wheel: 903, back_wheel: 904, inlet: 905, fuel_funnel: 906, oil_funnel: 907, red_clip: 908, black_clip: 909}}
- name: Roof box
  use: toys/draggable
  at: [-4, -1]
  with: {id: 951, picture: "emoji:🧳", size: [1, 0.6]}
  MWCGarageCarDecor: {placeOfSocketInSprites: 2, decSprite: "emoji:🧳", carSpot: {_target: /Spot, _objectId: 950}}
)");
    Engine::SpriteRenderer& roof = Component<Engine::SpriteRenderer>("Spot/Car/Parts/Roof");
    Press({-4, -1});
    // One unit is enough: the box is still far from the car at (0, -3.4), so the faint picture
    // comes from being held and not from being near.
    DragTo({-3, -1});
    EXPECT_EQ(roof.GetSprite(), Component<MWCGarageCarDecor>("Roof box").decSprite);
    EXPECT_FLOAT_EQ(roof.GetColor().a, 0.4f);
    Release();
    EXPECT_FALSE(roof.GetSprite());
    // The alpha goes back to 1 along with the sprite being cleared, so a picture put on the roof
    // later is not shown faint.
    EXPECT_FLOAT_EQ(roof.GetColor().a, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
