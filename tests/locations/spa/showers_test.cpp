// The bathroom's water: the standing shower's taps and head, the floor under it that rinses shampoo off, the simple
// shower's handle, and the sauna whose needle drops with each pour and creeps back.
#include <gtest/gtest.h>

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/running_water.hpp"
#include "locations/shared/shower_floor.hpp"
#include "locations/shared/standing_shower.hpp"
#include "locations/shared/station_shower.hpp"
#include "locations/spa/bathroom/sauna.hpp"
#include "locations/spa/bathroom/simple_shower.hpp"
#include "locations/spa/spa_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The cold tap at (-2, 2), the warm tap at (2, 2), the head at (0, 3); the floor socket at (0, -2.8).
constexpr const char* Showers = R"(
- name: Standing shower
  at: [0, 0]
  MWCStandingShower: {particle: "./Spray#MWEInstantiateParticleSystem", waterloopSound: sounds/water_run,
                      coldWaterClickable: "./Cold#MWClickableObject", warmWaterClickable: "./Warm#MWClickableObject",
                      showerClickable: "./Head#MWClickableObject"}
  MWCShower: {socket: "./Tray#MWSocket"}
  children:
    - {name: Cold, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Warm, at: [2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Head, at: [0, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Spray, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
    - {name: Tray, use: toys/socket, at: [0, -2.8], with: {id: 72201, tag: Default\CharStandArea, size: [2, 1]}}
- name: Sauna
  at: [5, -2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Spa\Scoop}}
  MWCSpaSauna: {indicator: ./Needle, burstPart: "./Steam#MWEInstantiateParticleSystem", burstSound: sounds/spray_hiss}
  children:
    - {name: Needle, at: [0, 2], rotation: 110}
    - {name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false}}
- name: Simple shower
  at: [-5, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSpaShower: {particle: "./Water#MWEInstantiateParticleSystem", rotateThis: ./Handle}
  children:
    - {name: Handle}
    - {name: Water, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
- {name: Scoop, use: toys/draggable, at: [5, 1], with: {id: 72202, picture: "emoji:🥄", tags: [{socketTag: {name: Spa\Scoop}}]}}
- {name: Girl, use: characters/girl, at: [3, -3.4]}
- {name: Bubbles, active: false, ParticleSystem: {duration: 60, loop: false}}
)";

// Each test gets one room with three separate stations, and finds their parts by the names in the
// scene. Taps land at world points, while the sauna's pours and the shower floor's visitors are
// mostly handed straight to the sockets. Water state, spray, sound and angles are then read back
// from the components.
class ShowersTest : public SpaTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Showers);
    }
    MWCStandingShower& Shower() { return Component<MWCStandingShower>("Standing shower"); }
    // Reads the effect's own playing flag, so the answer changes as soon as the component is told
    // to play or stop. "Water" and "Steam" name the effects of the simple shower and the sauna.
    bool Spraying(const char* name = "Spray") {
        return Named(name).Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying;
    }
    // The raw Euler angle may come back wrapped, such as 250 for -110 or -180 for 180. Callers
    // that expect more than a small angle take fabs or fmod before they compare.
    float Angle(const char* name) { return Named(name).GetTransform().LocalEulerAngles().z; }
    void LetGo(Vec2 at) { Tap(at); }
    // The bubbles have a 60-second duration and do not loop, far longer than the rinsing test
    // plays, so shampoo that is gone there was rinsed off and did not run out. The check in here
    // keeps a failed shampooing from passing later as a rinse.
    MWECharacterController& Shampooed() {
        MWECharacterController& girl = Component<MWECharacterController>("Girl");
        girl.addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 60);
        EXPECT_TRUE(girl.hasShampooPS());
        return girl;
    }
    MWCSpaSauna& Sauna() { return Component<MWCSpaSauna>("Sauna"); }
    // Tells the socket directly that the scoop has come over it. No finger moves and no frame
    // runs, so the needle cannot creep between pours.
    void Pour() { HoldOver("Sauna", "Scoop"); }
};

// Each row starts from what the row before it left: warm alone, both shut by the head, both opened
// by the head, cold shut, warm shut, cold opened. Reordering the rows changes what they should
// expect.
TEST_F(ShowersTest, TheTapsAndTheHeadOpenAndShutTheWater) {
    struct Step {
        Vec2 at;
        bool cold, warm;
    };
    // The head shuts both when either runs, and opens both when both are shut.
    const Step steps[] = {{{2, 2}, false, true},  {{0, 3}, false, false}, {{0, 3}, true, true},
                          {{-2, 2}, false, true}, {{2, 2}, false, false}, {{-2, 2}, true, false}};
    for (const Step& s : steps) {
        LetGo(s.at);
        // Active at once, before the taps have turned.
        EXPECT_EQ(Shower().IsActive(), s.cold || s.warm);
        EXPECT_EQ(Spraying(), s.cold || s.warm);
        EXPECT_EQ(Sounding("Standing shower"), s.cold || s.warm);
        // The taps take about a second to turn and hear nothing meanwhile, so the next row's tap
        // must wait for them.
        RunFor(1.1f);
        EXPECT_EQ(Shower().ColdWaterOn(), s.cold);
        EXPECT_EQ(Shower().WarmWaterOn(), s.warm);
        // An open tap has made a half turn, which may read as 180 or -180.
        EXPECT_NEAR(std::fabs(Angle("Cold")), s.cold ? 180 : 0, 0.5f);
        EXPECT_NEAR(std::fabs(Angle("Warm")), s.warm ? 180 : 0, 0.5f);
    }
}

TEST_F(ShowersTest, TheTapsAreDeafWhileTheyTurn) {
    LetGo({-2, 2});
    RunFor(0.3f);
    EXPECT_TRUE(Shower().Turning());
    // Turning the cold tap switches off the warm tap's collider too, so neither tap can be used
    // until the turn is over.
    EXPECT_FALSE(Named("Warm").Get<Engine::BoxCollider2D>()->Enabled());
    LetGo({2, 2});
    EXPECT_FALSE(Shower().WarmWaterOn());
    RunFor(1);
    EXPECT_TRUE(Named("Warm").Get<Engine::BoxCollider2D>()->Enabled());
    // This tap opens the water, which also shows that the one made during the turn was dropped.
    // Had it been kept and carried out late, the water would already run and this tap would shut
    // it.
    LetGo({2, 2});
    EXPECT_TRUE(Shower().WarmWaterOn());
}

TEST_F(ShowersTest, ADollPutUnderRunningWaterIsRinsedAtOnceAndOneStandingThereWithinSixSeconds) {
    MWECharacterController& girl = Shampooed();
    // Dry, the floor rinses no one.
    Component<MWSocket>("Tray").Receive(Thing("Girl"));
    // Longer than the six seconds in the test's name, so at least one of the floor's rounds falls
    // within the wait and must leave her shampooed.
    RunFor(7.6f);
    EXPECT_TRUE(girl.hasShampooPS());
    // She steps off and comes back once the water runs, because the prompt rinse is expected when
    // a doll arrives.
    Component<MWSocket>("Tray").Remove(Thing("Girl"));
    LetGo({0, 3});
    Component<MWSocket>("Tray").Receive(Thing("Girl"));
    RunFor(0.5f);
    EXPECT_FALSE(girl.hasShampooPS());

    // Shampooed again where she stands, she is rinsed at the next round.
    Shampooed();
    // One whole interval reaches the next round wherever in the current one she was shampooed; the
    // extra tenth covers the frame it falls on.
    RunFor(MWCShower::checkInterval + 0.1f);
    EXPECT_FALSE(girl.hasShampooPS());
}

TEST_F(ShowersTest, TheSimpleShowerTurnsItsHandleAndRunsItsWater) {
    Tap({-5, 1});
    // The switch and the water change with the tap itself; only the handle takes time.
    EXPECT_TRUE(Component<MWCSpaShower>("Simple shower").isOn);
    EXPECT_TRUE(Spraying("Water"));
    RunFor(0.5f);
    // Half way through the turn the shower cannot be tapped. By 1.1 s, half a second plus 0.6, the
    // handle has arrived and the collider is back.
    EXPECT_FALSE(Named("Simple shower").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(0.6f);
    EXPECT_NEAR(std::fabs(Angle("Handle")), 180, 0.5f);
    EXPECT_TRUE(Named("Simple shower").Get<Engine::BoxCollider2D>()->Enabled());
    Tap({-5, 1});
    RunFor(1.1f);
    EXPECT_FALSE(Component<MWCSpaShower>("Simple shower").isOn);
    EXPECT_FALSE(Spraying("Water"));
    EXPECT_NEAR(Angle("Handle"), 0, 0.5f);
}

// The needle rests at 110, so the first pour gives 80 and the seventh -100. An eighth would give
// -130 but stops at -110, and the ninth leaves it there.
TEST_F(ShowersTest, EachPourDropsTheNeedleThirtyDegreesDownToItsColdest) {
    const float expected[] = {80, 50, 20, -10, -40, -70, -100, -110, -110};
    for (float t : expected) {
        Pour();
        EXPECT_FLOAT_EQ(Sauna().Temperature(), t);
        // Opens the stones by hand in place of the three-second wait, during which the needle
        // would creep and the exact comparison fail.
        Sauna().ReenableCollider();
    }
    // And creeps back a tenth of a degree every 0.05 s.
    RunFor(1.02f);
    // 1.02 s holds twenty steps of 0.05 s, so the needle has risen 20 x 0.1 = 2 degrees. The
    // tolerance leaves room for one step more or less.
    EXPECT_NEAR(Sauna().Temperature(), -110 + 2, 0.15f);
    // Adding 720 keeps the sum positive and fmod drops whole turns: an angle of 250 against a
    // temperature of -110 gives 1080, which leaves 0.
    EXPECT_NEAR(std::fmod(Angle("Needle") - Sauna().Temperature() + 720, 360.f), 0, 0.15f);
}

TEST_F(ShowersTest, TheStonesDoNotSenseASecondPourWithinThreeSeconds) {
    Press({5, 1.6f});
    BringTo(Thing("Scoop"), {5, -2});
    // The drag plays frames, so the needle may already have crept a little above 80.
    EXPECT_NEAR(Sauna().Temperature(), 80, 0.5f);
    EXPECT_TRUE(Spraying("Steam"));
    EXPECT_FALSE(Named("Sauna").Get<Engine::BoxCollider2D>()->Enabled());
    DragTo({5, 1.6f});
    // The finger took hold 0.6 above the scoop's position, and -1.4 is the same 0.6 above the
    // sauna at -2, so the scoop is back over the stones.
    DragTo({5, -1.4f});
    RunFor(1);
    // Creeping alone lifts the needle above 80; a second pour would have sent it down to about 50.
    EXPECT_GT(Sauna().Temperature(), 80);
    Release();
    // With the second already waited this makes 3.1 s since the pour, just past the time the
    // stones stay closed.
    RunFor(2.1f);
    EXPECT_TRUE(Named("Sauna").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(ShowersTest, ASaveFindsTheSaunaAtRest) {
    Pour();
    Pour();
    RunFor(0.5f);
    // Two pours brought the needle to 50 and half a second raised it to about 51. The save must
    // put it back to rest within the call, as no frame runs before the checks, and must open the
    // collider ahead of its three seconds.
    Save();
    EXPECT_FLOAT_EQ(Sauna().Temperature(), MWCSpaSauna::rest);
    EXPECT_NEAR(std::fmod(Angle("Needle") - MWCSpaSauna::rest + 720, 360.f), 0, 0.01f);
    EXPECT_TRUE(Named("Sauna").Get<Engine::BoxCollider2D>()->Enabled());
    // Another second shows that the creep has ended and does not carry the needle past its rest.
    RunFor(1);
    EXPECT_FLOAT_EQ(Sauna().Temperature(), MWCSpaSauna::rest);
}

// The floor rinses under whichever water its object carries: a basin tap or the fire station's shower, not only the
// standing shower; with none of them it is never wet.
TEST_F(SpaTest, TheShowerFloorReadsWhicheverWaterStandsOnItsObject) {
    Room(R"(
- {name: Basin, MWEGrandparentsSinkController: {}, MWCShower: {}}
- {name: Station, MWCFireStationShower: {}, MWCShower: {}}
- {name: Dry, MWCShower: {}}
)");
    auto& basin = Component<MWCShower>("Basin");
    auto& station = Component<MWCShower>("Station");
    EXPECT_FALSE(basin.IsShowerActive());
    EXPECT_FALSE(station.IsShowerActive());
    // The flags are set directly and no frame runs before the floor is asked, so it has to read
    // them at the moment of the question and not from its last round.
    Component<Extensions::MWEGrandparentsSinkController>("Basin").isPlaying = true;
    Component<MWCFireStationShower>("Station").isOn = true;
    EXPECT_TRUE(basin.IsShowerActive());
    EXPECT_TRUE(station.IsShowerActive());
    // A floor with no water beside it must answer false, not fail on the absent component.
    EXPECT_FALSE(Component<MWCShower>("Dry").IsShowerActive());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
