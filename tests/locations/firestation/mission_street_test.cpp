// The mission street's things: a fire's size and when it goes out, the lamps that break after five taps and are
// mended, the bin's lid, and the fire engine's ladder and cannon under a finger.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/ladder.hpp"
#include "locations/firestation/mision/bin.hpp"
#include "locations/firestation/mision/burning_house.hpp"
#include "locations/firestation/mision/street_lamps.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class Street : public FireStationTest {
protected:
    // The fire starts out, with a health of 0, so a test that needs flames has to light it first.
    // The lever and the ladder it turns are separate objects: the lever's collider stays where it
    // is while the ladder moves, and a second tap at the same point still finds it.
    Street() {
        Room(R"(
- {name: Fire, use: fire_and_water/fire, at: [-5, 0], with: {health: 0}, MWCMissionFire: {}}
- name: Lamps
  MWCMissionLamps: {}
  children:
    - {name: Lamp, use: firestation/street_lamp, at: [0, -3], with: {id: 8001}}
- name: Bin
  at: [4, -2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open]}
  MWCFireStationMissionTrash: {trashSocket: ./Opening, trashAnimation: .}
  children:
    - {name: Shut}
    - {name: Open, active: false}
    - {name: Opening, use: toys/socket, with: {id: 8002, tag: Default\Trash, size: [1, 0.5]}}
- name: Lever
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationFireTruckLadder: {ladder: /Ladder}
- {name: Ladder, at: [0, 2]}
)");
        fire = Named("Fire").Get<MWCMissionFire>();
        Frames(2);
    }
    Ref<MWCMissionFire> fire;
};

TEST_F(Street, AFireGoesOutAtATenthAndClampsItsSize) {
    struct Case {
        float written, size;
        bool burning;
    };
    // The limit itself counts as out: 0.11 burns on while 0.1 dies. 1.5 is cut to 1, and -0.5 ends
    // as a fire that is out.
    const Case cases[] = {{1, 1, true}, {0.11f, 0.11f, true}, {0.1f, 0.1f, false}, {1.5f, 1, true}, {-0.5f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Lights the fire again, since the case before may have put it out; every case then starts
        // from a full fire.
        fire->fireSize(1);
        RunFor(0.1f);
        fire->fireSize(c.written);
        // A fire going out is already on its way down, so only the upper bound is checked for it
        // and not the size in the table.
        if (c.burning)
            EXPECT_FLOAT_EQ(fire->fireSize(), c.size);
        else
            EXPECT_LE(fire->fireSize(), 0.1f) << "dying down";
        EXPECT_EQ(fire->Sounding(), c.burning);
        // Long enough for a dying fire to reach 0, while one that burns must still have health
        // left after the same wait.
        RunFor(1.5f);
        EXPECT_EQ(Named("Fire").Get<Extensions::MWEFire>()->fireHealth > 0, c.burning) << "it died down";
    }
}

// Water at a fire of 0.125 with start sizes drawn 1.4 and 0.4: the third check brings it to 0.095, where it is told
// to die down and then written, so it reads 0.095 with flames of 0.133 and 0.038 until the dying down goes on.
using BurningHouse = FireStationTest;
TEST_F(BurningHouse, AFireToldToDieDownKeepsTheSizeWrittenAfter) {
    LoadScene(R"(- {name: Fire, use: fire_and_water/fire, with: {health: 0.125}, MWCMissionFire: {}})");
    // The draws are queued after the scene is loaded and before its first frame, because the fire
    // takes them as it starts. The assertion below that none are left shows that both were used,
    // so the flame sizes can be worked out.
    Engine::ScriptDraws({1.4, 0.4}); // before the fire starts
    Frames(1);
    ASSERT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    auto fire = Named("Fire").Get<MWCMissionFire>();
    const auto flames = Named("Fire").GetAllInChildren<Engine::ParticleSystem>(true);
    ASSERT_GE(flames.size(), 2u);
    // Each check takes off 0.01: 0.115, 0.105, then 0.095, the first at or below 0.1. No frame
    // runs between the writes and the reads, so the dying down cannot yet have changed the values.
    // The flames follow the size: 0.095 × 1.4 = 0.133 and 0.095 × 0.4 = 0.038.
    for (int check = 0; check < 3; ++check)
        fire->fireSize(fire->fireSize() - fire->speed);
    EXPECT_NEAR(Named("Fire").Get<Extensions::MWEFire>()->fireHealth, 0.095f, 1e-5f);
    EXPECT_NEAR(flames[0]->startSize.min, 0.133f, 1e-5f);
    EXPECT_NEAR(flames[1]->startSize.min, 0.038f, 1e-5f);
    EXPECT_FALSE(fire->Sounding());
    RunFor(0.5f);
    EXPECT_LE(Named("Fire").Get<Extensions::MWEFire>()->fireHealth, 0) << "and then it goes out";
}

TEST_F(Street, TheFifthTapBreaksALampUntilTheMissionMendsIt) {
    auto lamp = Named("Lamp").Get<MWCFireStationStreetLights>();
    // The head's place is read from the built lamp, in world coordinates as Tap needs them, so the
    // test does not depend on the prefab's measurements.
    const Vec2 head = Find("Lamps/Lamp/Head").GetTransform().Position().XY();
    for (int i = 0; i < 4; ++i)
        Tap(head);
    EXPECT_TRUE(lamp->isWorking);
    EXPECT_TRUE(Find("Lamps/Lamp/Glow").Get<Engine::SpriteRenderer>()->Enabled());
    Tap(head);
    EXPECT_FALSE(lamp->isWorking);
    EXPECT_FALSE(Find("Lamps/Lamp/Glow").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Find("Lamps/Lamp/Cracks").Get<Engine::SpriteRenderer>()->Enabled());
    // clickCount holds the taps a lamp can still take, 5 when mended and 0 when broken, so a sixth
    // tap that was heard would show in it.
    Tap(head);
    EXPECT_EQ(lamp->clickCount, 0) << "a broken lamp hears nothing";
    // Mending goes through the parent, which reaches the lamp below it.
    Find("Lamps").Get<MWCMissionLamps>()->SetLamps();
    EXPECT_TRUE(lamp->isWorking);
    EXPECT_EQ(lamp->clickCount, 5);
    EXPECT_FALSE(Find("Lamps/Lamp/Cracks").Get<Engine::SpriteRenderer>()->Enabled());
}

// Whether the bin takes things is read from its socket, which has to be off from the start, on
// after one tap and off again after the second.
TEST_F(Street, TheBinTakesThingsOnlyWithItsLidUp) {
    auto socket = Find("Bin/Opening").Get<Core::MWSocket>();
    EXPECT_FALSE(socket->Enabled());
    Tap({4, -2});
    EXPECT_TRUE(socket->Enabled());
    EXPECT_TRUE(Find("Bin").Get<MWCFireStationMissionTrash>()->isOpen);
    Tap({4, -2});
    EXPECT_FALSE(socket->Enabled());
}

TEST_F(Street, TheLadderRisesOverASecondAndATapMeanwhileIsIgnored) {
    auto ladder = Find("Lever").Get<MWCFireStationFireTruckLadder>();
    auto angle = [&] { return Find("Ladder").GetTransform().LocalEulerAngles().z; };
    Tap({-3, 2});
    RunFor(0.2f);
    EXPECT_NEAR(angle(), 0, 0.01f) << "still for the first 0.3 s";
    // Called directly, so the press reaches the ladder whatever the touch handling would do with
    // it.
    ladder->OnPointerDown(); // a second press while it turns
    RunFor(1);
    // Open and no longer playing, with the angle near 8 degrees, means that one turn ran to its
    // end and the press in between neither reversed nor restarted it.
    EXPECT_TRUE(ladder->isOpen);
    EXPECT_FALSE(ladder->isPlaying);
    EXPECT_GT(angle(), 7.f);
    EXPECT_LT(angle(), 8.01f);
    Tap({-3, 2});
    // Covers the 0.3 s of standing still as well as the turn back.
    RunFor(1.2f);
    EXPECT_FALSE(ladder->isOpen);
    EXPECT_LT(angle(), 1.f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
