// The car wash under real presses on its control panel: one module at a time, the machine of the one before sent
// home first, the exit locked while a module runs, the car's water, bubbles and sparkle, the mud washed off, the
// middle button, a pause in the room, and the panel that binds the car in the bay.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car_wash/brushes.hpp"
#include "locations/garage/car_wash/control_panel.hpp"
#include "locations/garage/car_wash/dryer.hpp"
#include "locations/garage/car_wash/soap_bar.hpp"
#include "locations/garage/car_wash/water_bar.hpp"
#include "locations/garage/street/entrance_button.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Modules = MWCGarageCarWasher::Modules;

// The panel's buttons in view, each with its light; the exit button of the bay and a car with its three effects
// (children 4 to 6) and its mud; the four machines at their rest places in a room at the car wash's x.
constexpr const char* WashRoom = R"(
- name: Panel
  MWIdentifier: {ID: 65392}
  MWCGarageCarWasher:
    currentModule: none
    entranceButtonGameObject: {_target: /Exit, _objectId: 65390}
    wash: "./Wash#MWClickableObject"
    soap: "./Soap#MWClickableObject"
    scrub: "./Scrub#MWClickableObject"
    rinse: "./Rinse#MWClickableObject"
    dryer: "./Dryer#MWClickableObject"
    start: "./Start#MWClickableObject"
    soapModu: {_target: "/Room/Soap bar", _objectId: 65391, _typeId: "Game:Mirrowen.Locations.MWCGarageCarWasherSoap"}
    washerScript: "/Room/Water bar#MWCGarageCarWasherWater"
    scrubScript: "/Room/Brushes#MWCGarageCarWasherScrub"
    dryerScript: "/Room/Dryer#MWCGarageCarWasherDryer"
    washOn: ./Wash/On
    soapOn: ./Soap/On
    scrubOn: ./Scrub/On
    rinseOn: ./Rinse/On
    dryerOn: ./Dryer/On
    startButtonOff: ./Start/Off
    dummyClick: ./Dummy
  MWCGarageControlPanel:
    carWasher: "/Panel#MWCGarageCarWasher"
    rEntranceButton: {_target: /Exit, _objectId: 65390, _typeId: "Game:Mirrowen.Locations.MWCGarageEntranceButton"}
  children:
    - {name: Wash, at: [-4, 2], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: On, active: false}]}
    - {name: Soap, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: On, active: false}]}
    - {name: Scrub, at: [0, 2], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: On, active: false}]}
    - {name: Rinse, at: [2, 2], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: On, active: false}]}
    - {name: Dryer, at: [4, 2], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: On, active: false}]}
    - {name: Start, at: [0, 0], layer: 8, BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Off}]}
    - {name: Dummy}
- {name: Exit, at: [-5, -2], MWIdentifier: {ID: 65390}, MWCGarageEntranceButton: {}}
- name: Car
  at: [455, 1]
  MWCGarageCarTire: {carMud: "./Mud#MWCGarageCarMud"}
  children:
    - {name: Mud, SpriteRenderer: {sprite: "emoji:🟤"}, MWCGarageCarMud: {mudSprites: [".#SpriteRenderer"], mudy: 1}}
    - {name: Body}
    - {name: Wheel 1}
    - {name: Wheel 2}
    - {name: Water, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
    - {name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
    - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}}
- name: Room
  at: [447.32, 0]
  children:
    - name: Water bar
      at: [12.466, -1.69]
      MWCGarageCarWasherWater: {washManager: "/Panel#MWCGarageCarWasher", particle: ["./Jet#MWEInstantiateParticleSystem"], Sound: sounds/door_slide, Sound2: sounds/spray_hiss}
      children: [{name: Jet, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]
    - name: Soap bar
      MWIdentifier: {ID: 65391}
      MWCGarageCarWasherSoap:
        washManager: {_target: /Panel, _objectId: 65392, _typeId: "Game:Mirrowen.Locations.MWCGarageCarWasher"}
        ceilingDor: {_target: "/Room/Soap door", _objectId: 65393}
        particle: ["./Foam#MWEInstantiateParticleSystem"]
        carSpot: {_target: "/Room/Car spot", _objectId: 65396}
        socket: {_target: "/Soap socket", _objectId: 65394, _typeId: "Game:Mirrowen.Core.MWSocket"}
        pipes: ["/Room/Pipes/Red", "/Room/Pipes/Green", "/Room/Pipes/Blue"]
      children: [{name: Foam, MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}}]
    - {name: Soap door, at: [12.1, 7.5], MWIdentifier: {ID: 65393}}
    - name: Brushes
      at: [12.466, -1.69]
      MWCGarageCarWasherScrub: {washManager: "/Panel#MWCGarageCarWasher", mid: ./Arm, refr: ./Arm/Tip, scruber: ./Arm/Brush}
      children: [{name: Arm, children: [{name: Tip, at: [0, 1]}, {name: Brush}]}]
    - name: Dryer
      at: [12.36, 11.18]
      MWCGarageCarWasherDryer: {washManager: "/Panel#MWCGarageCarWasher", ceilingDor: "/Room/Dryer door", particle: ["./Air#MWEInstantiateParticleSystem"]}
      children: [{name: Air, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
    - {name: Dryer door, at: [12.36, 7.6]}
    - {name: Car spot, MWIdentifier: {ID: 65396}}
    - name: Pipes
      children: [{name: Red}, {name: Green, active: false}, {name: Blue, active: false}]
- {name: Soap socket, use: toys/socket, at: [3, -2.5], with: {id: 65394, tag: Garage\Soap, size: [1.5, 1.5]}}
- name: Blue soap
  at: [-3, -2.5]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.2]}, {size: [0.6, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 65395}
  MWDraggableObject: {socketTags: [{socketTag: {name: Garage\Soap}}]}
  MWCGarageSoapColor: {color: [0.2, 0.4, 1, 1], num: 2}
)";

class CarWashTest : public LocationTest {
protected:
    CarWashTest() {
        Room(WashRoom);
        washer = &Component<MWCGarageCarWasher>("Panel");
        exit = &Component<MWCGarageEntranceButton>("Exit");
        water = &Component<MWCGarageCarWasherWater>("Room/Water bar");
        soapBar = &Component<MWCGarageCarWasherSoap>("Room/Soap bar");
        brushes = &Component<MWCGarageCarWasherScrub>("Room/Brushes");
        dryer = &Component<MWCGarageCarWasherDryer>("Room/Dryer");
        Frames(2);
    }
    // The exit button brings the car into the bay.
    void CarIn() {
        exit->currentCar = &Named("Car");
        exit->carRecivedEvent();
        exit->TurnButtonOn();
        Frames(1);
    }
    void Press(const char* button) {
        const Vec3 at = Named(std::string("Panel/") + button).GetTransform().Position();
        Tap({at.x, at.y});
    }
    bool Shown(const char* path) { return Named(std::string("Panel/") + path).ActiveSelf(); }
    bool Playing(const char* effect) { return Component<Extensions::MWEInstantiateParticleSystem>(effect).isPlaying; }
    float X(const MWBehaviour& b) { return b.GetTransform().Position().x; }
    float Y(const MWBehaviour& b) { return b.GetTransform().Position().y; }
    float Y(const char* path) { return Named(path).GetTransform().Position().y; }

    MWCGarageCarWasher* washer = nullptr;
    MWCGarageEntranceButton* exit = nullptr;
    MWCGarageCarWasherWater* water = nullptr;
    MWCGarageCarWasherSoap* soapBar = nullptr;
    MWCGarageCarWasherScrub* brushes = nullptr;
    MWCGarageCarWasherDryer* dryer = nullptr;
};

TEST_F(CarWashTest, AButtonDoesNothingWithoutACarNorForTheModuleInUse) {
    Press("Soap");
    RunFor(1);
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_FALSE(Shown("Soap/On"));
    EXPECT_NEAR(Y("Room/Soap door"), 7.5f, 1e-3f);

    CarIn();
    Press("Soap");
    RunFor(1);
    Press("Soap"); // the soap bar is on its way: a second press does not send it back
    RunFor(2);
    EXPECT_EQ(washer->currentModule, Modules::Soap);
    EXPECT_TRUE(washer->isGone);
    EXPECT_NEAR(Y(*soapBar), 10.71f - 6.1f, 0.05f);
}

TEST_F(CarWashTest, SoapComesDownFoamsAlongTheCarAndGoesBackUp) {
    CarIn();
    const float restX = X(*soapBar);
    Press("Soap");
    EXPECT_TRUE(Shown("Soap/On"));
    EXPECT_TRUE(Shown("Start/Off"));
    EXPECT_FALSE(exit->buttonIsActive); // the car cannot leave while a module runs
    RunFor(0.45f);
    EXPECT_NEAR(Y("Room/Soap door"), 7.5f + 0.2f * 0.45f / 0.5f, 0.03f); // the door opens first
    EXPECT_NEAR(Y(*soapBar), 10.71f, 1e-3f);
    RunFor(2.2f); // down 6.1 in 2 s after the door: over the car, and the pass begins
    EXPECT_NEAR(Y(*soapBar), 10.71f - 6.1f, 1e-3f);
    EXPECT_FALSE(washer->isRedy);
    EXPECT_TRUE(Playing("Room/Soap bar/Foam"));
    EXPECT_FALSE(Playing("Car/Bubbles")); // the bubbles come a second after the pass begins
    RunFor(1);
    EXPECT_TRUE(Playing("Car/Bubbles"));
    EXPECT_LT(X(*soapBar), restX - 1);
    RunFor(9.5f); // along and back, then up again, and the door shuts
    EXPECT_NEAR(X(*soapBar), restX, 1e-3f);
    EXPECT_NEAR(Y(*soapBar), 10.71f, 1e-3f);
    EXPECT_FALSE(Playing("Room/Soap bar/Foam"));
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_FALSE(Shown("Soap/On"));
    EXPECT_FALSE(Shown("Start/Off"));
    EXPECT_TRUE(exit->buttonIsActive);
    EXPECT_NEAR(Y("Room/Soap door"), 7.5f, 1e-3f);
    RunFor(21); // thirty seconds after they began the bubbles stop
    EXPECT_FALSE(Playing("Car/Bubbles"));
}

// The end of a pass, counted in frames from the tool's leave (its jets or foam stop, the tool goes up or down in
// 2.01 s): the water bar frees the module at once and lets the car out half a second later; the soap bar does both
// at once.
TEST_F(CarWashTest, APassEndsAsItsMachineSaysFromTheEndOfItsLeave) {
    struct Case {
        const char* button;
        const char* jets;
        int freed, out; // frames after the leave starts
    };
    for (const Case c : {Case{"Wash", "Room/Water bar/Jet", 121, 151}, Case{"Soap", "Room/Soap bar/Foam", 121, 121}}) {
        CarIn();
        Press(c.button);
        for (int i = 0; i < 60 * 8 && !Playing(c.jets); ++i)
            Frames(1);
        ASSERT_TRUE(Playing(c.jets)) << c.button;
        while (Playing(c.jets))
            Frames(1); // the frame the leave starts
        int freed = 0, out = 0;
        for (int frame = 1; frame <= 60 * 3 && !out; ++frame) {
            Frames(1);
            if (!freed && washer->currentModule == Modules::none) {
                freed = frame;
                EXPECT_FALSE(Shown(std::string(c.button).append("/On").c_str())) << "its light goes with it";
            }
            if (exit->buttonIsActive)
                out = frame;
        }
        EXPECT_EQ(freed, c.freed) << c.button;
        EXPECT_EQ(out, c.out) << c.button;
        EXPECT_FALSE(Shown("Start/Off")) << c.button;
        RunFor(3);
    }
}

TEST_F(CarWashTest, TheNextModuleWaitsForTheMachineBeforeToComeHome) {
    CarIn();
    Press("Soap");
    RunFor(5); // the soap pass runs, and the bubbles with it
    ASSERT_TRUE(Playing("Car/Bubbles"));
    Press("Dryer");
    EXPECT_FALSE(washer->isGone);
    EXPECT_FALSE(Shown("Soap/On"));
    EXPECT_FALSE(Playing("Room/Soap bar/Foam")); // the foam stops at once
    EXPECT_FALSE(Component<MWClickableObject>("Panel/Wash").Enabled());
    EXPECT_FALSE(Component<MWClickableObject>("Panel/Start").Enabled());
    Press("Rinse"); // locked while the soap bar travels home
    EXPECT_EQ(washer->currentModule, Modules::Dryer);
    EXPECT_NEAR(Y(*dryer), 11.18f, 1e-3f);

    RunFor(6); // sideways at speed 4, up in 2 s, the door shut: then the dryer comes
    EXPECT_NEAR(X(*soapBar), 459.45f, 1e-3f);
    EXPECT_NEAR(Y(*soapBar), 10.71f, 1e-3f);
    EXPECT_TRUE(washer->isGone);
    EXPECT_TRUE(Component<MWClickableObject>("Panel/Wash").Enabled());
    EXPECT_TRUE(Shown("Dryer/On"));
    RunFor(3);
    EXPECT_NEAR(Y(*dryer), 11.18f - 6.9f, 1e-3f);
    EXPECT_FALSE(Playing("Car/Bubbles")); // the dryer's pass stopped them
    RunFor(1.1f);
    EXPECT_TRUE(Playing("Car/Sparkle"));
    RunFor(12);
    EXPECT_NEAR(Y(*dryer), 11.18f, 1e-3f); // the dryer ends where it started, its door shut again
    EXPECT_NEAR(Y("Room/Dryer door"), 7.6f, 1e-3f);
}

TEST_F(CarWashTest, AChoiceMadeWhileAMachineComesInEndsTheWaitForIt) {
    CarIn();
    Press("Wash");
    RunFor(1); // the water bar is rising
    Press("Scrub");
    RunFor(30);
    // Only the brushes made a pass: the water bar went home and stayed there.
    EXPECT_FALSE(Playing("Room/Water bar/Jet"));
    EXPECT_NEAR(X(*water), 459.786f, 1e-3f);
    EXPECT_NEAR(Y(*water), -1.69f, 1e-3f);
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_FALSE(Shown("Wash/On"));
    EXPECT_FALSE(Shown("Scrub/On"));
    EXPECT_FALSE(Component<MWCGarageCarTire>("Car").carMud->mudy > 0);
}

TEST_F(CarWashTest, TheEndOfARinsePutsOutTheRinseLight) {
    CarIn();
    Press("Rinse");
    RunFor(1);
    EXPECT_TRUE(Shown("Rinse/On"));
    RunFor(14);
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_FALSE(Shown("Rinse/On"));
    EXPECT_TRUE(exit->buttonIsActive);
}

TEST_F(CarWashTest, WashingStopsTheBubblesAndTakesTheMudOff) {
    CarIn();
    MWCGarageCarMud& mud = *Component<MWCGarageCarTire>("Car").carMud;
    Press("Soap");
    RunFor(15);
    ASSERT_TRUE(Playing("Car/Bubbles"));
    EXPECT_GT(mud.mudy, 0);
    Press("Wash");
    RunFor(2.2f); // the water bar rises and its pass begins
    EXPECT_FALSE(Playing("Car/Bubbles"));
    EXPECT_EQ(mud.mudy, 0);
    RunFor(1);
    EXPECT_TRUE(Playing("Car/Water"));
    // The mud fades slowly rather than going at once.
    const float left = Component<Engine::SpriteRenderer>("Car/Mud").GetColor().a;
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(left, 0.8f);
    RunFor(2);
    EXPECT_LE(Component<Engine::SpriteRenderer>("Car/Mud").GetColor().a, 0.01f);
}

TEST_F(CarWashTest, AnEffectStartedAgainIsNotStoppedByTheTimerOfTheOneBefore) {
    CarIn();
    Press("Wash");
    RunFor(20); // the wash ends and its water plays on
    ASSERT_TRUE(Playing("Car/Water"));
    Press("Rinse"); // at 20 s the second wash pass starts the water again
    RunFor(14);     // past the first one's thirty seconds
    EXPECT_TRUE(Playing("Car/Water"));
    RunFor(20);
    EXPECT_FALSE(Playing("Car/Water"));
}

TEST_F(CarWashTest, TheMiddleButtonSendsTheMachineHomeAndFreesTheCar) {
    CarIn();
    Press("Scrub");
    RunFor(4);
    Press("Start");
    EXPECT_FALSE(washer->isGone);
    EXPECT_EQ(washer->currentModule, Modules::Scrub);
    EXPECT_FALSE(exit->buttonIsActive);
    RunFor(5);
    EXPECT_TRUE(washer->isGone);
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_TRUE(exit->buttonIsActive);
    EXPECT_FALSE(Shown("Start/Off"));
    EXPECT_FALSE(Shown("Scrub/On"));
    EXPECT_NEAR(X(*brushes), 459.786f, 1e-3f);
    EXPECT_NEAR(Y(*brushes), -1.69f, 1e-3f);
}

TEST_F(CarWashTest, APauseInTheCarWashSendsEveryMachineHomeAndLeavesTheDoorsShut) {
    Core::MWGeneralGameManager::Instance->rooms.push_back(Core::Testing::CameraTest::Room("CarWash", 447.32f, 462.68f));
    CarIn();
    Press("Dryer");
    RunFor(3);
    world.SetPaused(true); // the camera is in another room: nothing changes
    world.SetPaused(false);
    EXPECT_EQ(washer->currentModule, Modules::Dryer);
    EXPECT_TRUE(washer->isGone);

    ASSERT_TRUE(Core::MWCameraManager::Instance->GoToRoom("CarWash", 0.5f, 0));
    Frames(2);
    for (int pause = 0; pause < 3; ++pause) {
        world.SetPaused(true);
        world.SetPaused(false);
        RunFor(0.2f);
    }
    EXPECT_EQ(washer->currentModule, Modules::none);
    EXPECT_FALSE(Shown("Dryer/On"));
    EXPECT_TRUE(Shown("Start/Off"));
    EXPECT_TRUE(exit->buttonIsActive);
    RunFor(8);
    EXPECT_TRUE(washer->isGone);
    EXPECT_NEAR(Y(*dryer), 11.18f, 1e-3f);
    // Sent home again and again, the ceiling doors stay at their shut height.
    EXPECT_NEAR(Y("Room/Dryer door"), 7.6f, 1e-3f);
    EXPECT_NEAR(Y("Room/Soap door"), 7.5f, 1e-3f);
    EXPECT_TRUE(Component<MWClickableObject>("Panel/Soap").Enabled());
}

TEST_F(CarWashTest, AfterALoadTheWashListensOnceToTheNewExitButtonAndItsCar) {
    CarIn();
    // A load makes the room's things anew: here the exit button, with the car still in the bay.
    Engine::DestroyImmediate(Named("Exit"));
    LoadScene(R"(
- {name: Exit, at: [-5, -2], MWIdentifier: {ID: 65390}, MWCGarageEntranceButton: {}}
)");
    auto& fresh = Component<MWCGarageEntranceButton>("Exit");
    fresh.currentCar = &Named("Car");
    washer->wet = {};
    for (int load = 0; load < 2; ++load) {
        const auto ids = Core::MWIdentifier::GetIdentifierDictionary();
        Core::RComponent::AssignAllComponents(ids);
        Core::RGameObject::AssignAllGameObjects(ids);
        world.CallSaveHooks(Engine::SaveMoment::Loaded);
        Frames(3);
    }
    EXPECT_EQ(fresh.carRecivedEvent.Count(), 2u); // the panel and the wash, once each
    EXPECT_EQ(fresh.carLeftEvent.Count(), 2u);
    EXPECT_EQ(washer->wet.Get(), &Component<Extensions::MWEInstantiateParticleSystem>("Car/Water"));
    fresh.TurnButtonOn();
    Press("Soap");
    EXPECT_FALSE(fresh.buttonIsActive);
    fresh.carLeftEvent();
    EXPECT_FALSE(washer->wet);
    EXPECT_TRUE(Shown("Start/Off"));
}

TEST_F(CarWashTest, EachMachineKeepsItsTwoSoundsForGood) {
    CarIn();
    const auto controllers = [] {
        return Core::MWUtilities::FindAllComponentsOfType<Core::MWAudioController>().size();
    };
    const std::size_t before = controllers();
    for (const char* module : {"Wash", "Scrub", "Wash", "Scrub"}) {
        Press(module);
        RunFor(16);
    }
    EXPECT_EQ(controllers(), before);
    EXPECT_TRUE(water->SoundCtrl);
    EXPECT_TRUE(water->SoundCtrl2 && water->SoundCtrl2->Loop());
}

TEST_F(CarWashTest, TheMiddleBrushRidesTheCarsOutline) {
    // A car body on the car bodies' layer under the brush's arm while the brushes stand over the car.
    LoadScene(R"(
- {name: Roof, at: [459.786, 3.2], layer: 29, BoxCollider2D: {size: [3, 2.4]}}
)");
    CarIn();
    Press("Scrub");
    RunFor(2.2f);
    RunFor(0.3f); // the tip, at y 3.58 inside the roof, climbs 0.1 a frame to the roof's top and rides it
    EXPECT_NEAR(Y("Room/Brushes/Arm/Tip"), 4.4f, 0.11f);
    Engine::Destroy(Named("Roof"));
    RunFor(0.5f); // free, the arm sinks until its tip is down at y 2
    EXPECT_NEAR(Y("Room/Brushes/Arm/Tip"), 2, 0.11f);
}

TEST_F(CarWashTest, ASoapBottleColoursTheFoamAndTheCarsBubbles) {
    auto& bubbles = Component<Extensions::MWEInstantiateParticleSystem>("Car/Bubbles");
    bubbles.Play();
    Carry({-3, -2.5f}, {3, -2.5f});
    const Color blue{0.2f, 0.4f, 1, 0.6f};
    EXPECT_EQ(Component<Extensions::MWEInstantiateParticleSystem>("Room/Soap bar/Foam").ParticleSystem()->startColor,
              blue);
    EXPECT_FALSE(Named("Room/Pipes/Red").ActiveSelf());
    EXPECT_TRUE(Named("Room/Pipes/Blue").ActiveSelf());
    EXPECT_EQ(soapBar->curentpipe, 2);
    // The car's bubbles take the colour once a car stands in the bay.
    RunFor(1);
    EXPECT_TRUE(bubbles.isPlaying);
    Named("Car").GetTransform().SetParent(&Named("Room/Car spot").GetTransform());
    Frames(2);
    EXPECT_EQ(bubbles.ParticleSystem()->startColor, blue);
    EXPECT_FALSE(bubbles.isPlaying);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
