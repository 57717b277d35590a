// The drinks stand's pieces: the cup's colour following the filler, the button that shows the stream, the cup
// stack's colour, the splashes on the counter and the signpost that sends the camera off.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/drinks/cup_colour.hpp"
#include "locations/park/drinks/drink_colour.hpp"
#include "locations/park/drinks/filler_button.hpp"
#include "locations/park/drinks/signpost.hpp"
#include "locations/park/drinks/splash_counter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEWaterFiller;

// A park cup, whose part named "color" holds its white band.
std::string Cup(const std::string& name, int id, float x) {
    // The entry starts at column zero and ends with a newline, so cups can be joined with + as
    // top-level entries of a room. A caller that nests a cup has to add the indentation in front
    // and cut the newline itself.
    return "- {name: " + name + ", at: [" + std::to_string(x) +
           ", -3.4], use: park/drink_cup, MWIdentifier: {ID: " + std::to_string(id) + "}}\n";
}

// Each test builds its room in its own body, after this fixture's constructor, so the pool manager
// is already awake when the cups and the stack come into being.
class DrinksTest : public LocationTest {
protected:
    DrinksTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~DrinksTest() override {
        Engine::DestroyImmediate(*pools);
        // Instance is static and outlives the fixture, so it is cleared here to keep the next test
        // from meeting a pointer to the destroyed manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools = nullptr;
    // Walks everything below the cup and returns the first part of that name. The search has to
    // reach switched-off parts too, since the band of Cup C is read after its "color" part has
    // been turned off. A missing part throws with both names instead of handing back a null.
    Engine::SceneObject& Part(const std::string& cup, const std::string& name) {
        for (const Ref<Engine::Transform>& t : Named(cup).GetAllInChildren<Engine::Transform>(true))
            if (t->Owner().Name() == name)
                return t->Owner();
        throw std::runtime_error(cup + " has no " + name);
    }
    // The colour comes back by value, so a test can hold on to one reading and compare it with a
    // later one.
    Color Band(const std::string& cup) { return Part(cup, "Band").Get<Engine::SpriteRenderer>()->GetColor(); }
};

// Red is the channel to watch: from white to blue it falls from 1 to 0 over the one-second fill,
// while blue is 1 at both ends.
TEST_F(DrinksTest, AFillTintsTheCupTowardTheDrinkAndAStoppedFillKeepsItsColour) {
    Room(R"(
- name: Filler
  MWEWaterFiller: {socket: ./Tray, autoStart: false, useButtons: false}
  MWCBriskoWaterFillerColor: {fillDuration: 1, color: [0, 0, 1, 1]}
  children:
    - {name: Tray, at: [0, -2], use: toys/socket, with: {id: 940, tag: Consumables\Dispenser, size: [2, 1.5], capacity: -1}}
)" + Cup("Cup A", 941, -3) +
         Cup("Cup B", 942, 3) + Cup("Cup C", 943, 5));
    Part("Cup C", "color").SetActive(false);
    auto& tray = Component<MWSocket>("Tray");
    // Order matters here: Cup A goes in first, and only the first cup in the tray is expected to
    // take the tint.
    ASSERT_TRUE(tray.Receive(Thing("Cup A")));
    ASSERT_TRUE(tray.Receive(Thing("Cup B")));
    Frames(20);
    auto& filler = Component<MWEWaterFiller>("Filler");
    filler.StartFill({0, 0, 1, 1});
    RunFor(0.5f);
    filler.StopFill();
    const Color half = Band("Cup A");
    EXPECT_NEAR(half.r, 0.5f, 0.06f) << "half-way from white to blue";
    EXPECT_NEAR(half.b, 1, 1e-4);
    RunFor(0.5f);
    EXPECT_NEAR(Band("Cup A").r, half.r, 1e-4) << "a stopped fill keeps the colour it reached";
    EXPECT_EQ(Band("Cup B").r, 1) << "only the first cup is tinted";
    filler.StartFill({0, 0, 1, 1});
    RunFor(0.5f);
    // Worked through: the second fill starts at red 0.5 and is half done after 0.5 s, so red is
    // about 0.25. Had it merely finished the first fill's remaining half second, red would already
    // be 0.
    EXPECT_NEAR(Band("Cup A").r, half.r / 2, 0.06f) << "the next fill goes on from there over a full second";
    // Brings the second fill to 1.1 s, just past its full second, so the colour must have reached
    // pure blue.
    RunFor(0.6f);
    EXPECT_NEAR(Band("Cup A").r, 0, 1e-4);

    // A cup whose coloured part is switched off is not tinted.
    filler.StopFill();
    // Both earlier cups leave the tray so that Cup C is the first cup in it; otherwise its white
    // band would prove nothing.
    tray.Remove(Thing("Cup A"));
    tray.Remove(Thing("Cup B"));
    ASSERT_TRUE(tray.Receive(Thing("Cup C")));
    Frames(20);
    filler.StartFill({0, 0, 1, 1});
    // Longer than the one-second fill, so a tint would have had time to show completely.
    RunFor(1.2f);
    EXPECT_EQ(Band("Cup C").r, 1) << "a cup whose band is switched off is not tinted";
}

// Automatic start and buttons are off for both fillers, so the stream changes only through the
// PlayParticle and StopParticle calls made here. The first filler shows it by enabling a renderer,
// the second by turning a lever to -40 degrees while it runs and back to 0 when it stops.
TEST_F(DrinksTest, TheButtonShowsTheStreamByItsLightOrByTurning) {
    Room(R"(
- name: Light filler
  MWEWaterFiller: {autoStart: false, useButtons: false}
  MWCBrisko1WaterFillerButton: {spriteRenderer: "./Light#SpriteRenderer"}
  children: [{name: Light, SpriteRenderer: {sprite: "emoji:🟢"}}]
- name: Lever filler
  MWEWaterFiller: {autoStart: false, useButtons: false}
  MWCBrisko1WaterFillerButton: {spriteRenderer: "./Lever#SpriteRenderer", behaviour: Rotate, rotations: [-40, 0], rotationSpeed: 80}
  children: [{name: Lever, SpriteRenderer: {sprite: "emoji:🕹️"}}]
)");
    auto light = Named("Light").Get<Engine::SpriteRenderer>();
    EXPECT_FALSE(light->Enabled()) << "stopped at start";
    Component<MWEWaterFiller>("Light filler").PlayParticle();
    Frames(1);
    EXPECT_TRUE(light->Enabled());
    Component<MWEWaterFiller>("Light filler").StopParticle();
    Frames(1);
    EXPECT_FALSE(light->Enabled());

    // Brings angles above 180 to their negative equal, so 320 reads as -40 and the lever's whole
    // travel lies between -40 and 0.
    auto z = [&] {
        const float a = Named("Lever").GetTransform().LocalEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    Component<MWEWaterFiller>("Lever filler").PlayParticle();
    // At 80 degrees a second the 40 degree turn takes half a second, so after two frames the lever
    // must have left 0 without having arrived.
    Frames(2);
    EXPECT_LT(z(), -0.5f);
    EXPECT_GT(z(), -39) << "it turns at its speed, not at once";
    RunFor(0.8f);
    EXPECT_NEAR(z(), -40, 0.01f);
    Component<MWEWaterFiller>("Lever filler").StopParticle();
    RunFor(0.7f);
    EXPECT_NEAR(z(), 0, 0.01f);
}

TEST_F(DrinksTest, TheCupStackPaintsEveryCupItHandsOut) {
    // The eight spaces put the cup's entry under Pool's children, and substr drops its newline
    // because the text that follows begins with one.
    Room(R"(
- name: Stack
  at: [-3, -2.4]
  use: toys/spawner
  with: {tag: Test\Stack, pause: 0}
  MWCBrisko1SpawnerColor: {newColor: [1, 0, 0, 1]}
  children:
    - name: Pool
      children:
)" + std::string("        ") +
         Cup("Cup 1", 951, 0).substr(0, Cup("Cup 1", 951, 0).size() - 1) + R"(
- {name: Lonely, MWCBrisko1SpawnerColor: {}}
)");
    Frames(3);
    EXPECT_FALSE(Named("Lonely").Get<MWCBrisko1SpawnerColor>()) << "without a spawner it removes itself";
    Press({-3, -2.4f});
    Frames(3);
    Release();
    Frames(3);
    EXPECT_TRUE(Named("Cup 1").ActiveInHierarchy());
    // Green is the telling channel: a white band also has red 1, so the red check alone would pass
    // on an unpainted cup.
    EXPECT_EQ(Band("Cup 1").g, 0);
    EXPECT_EQ(Band("Cup 1").r, 1);
}

TEST_F(DrinksTest, ACupLandingOnTheCounterGetsASplashThatGoesWhenItIsLifted) {
    Room(R"(
- name: Counter
  at: [0, -1]
  layer: 9
  EdgeCollider2D: {points: [[-4, 0], [4, 0]]}
  MWPlacementCollider: {}
  MWCBrisko1GroundParticleSystem: {ps: /Splash}
- {name: Splash, active: false, ParticleSystem: {loop: false, duration: 0.3, playOnAwake: false}}
)" + Cup("Cup", 961, 1));
    auto& counter = Component<MWCBrisko1GroundParticleSystem>("Counter");
    // The cup starts at y -3.4, below the counter's edge at y -1, so it is carried up to 1.5 and
    // let go to fall onto it from above.
    Press(Thing("Cup").WorldPosition());
    DragTo({1, 1.5f});
    Release();
    RunFor(1.5f);
    ASSERT_EQ(counter.Splashes(), 1);
    Engine::Transform& t = Named("Counter").GetTransform();
    Engine::SceneObject* splash = nullptr;
    // A splash is recognised by its particle system among the counter's children. The loop keeps
    // the last match, which is the only one because the count was just asserted to be 1.
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.Child(i)->Owner().Get<Engine::ParticleSystem>())
            splash = &t.Child(i)->Owner();
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->GetTransform().Position().x, 1, 0.1f) << "under the cup";
    Press(Thing("Cup").WorldPosition());
    DragTo({1, 2.5f});
    // The finger is still down here, so the splash has to go on the lift itself and not on the
    // later release.
    Frames(5);
    EXPECT_EQ(counter.Splashes(), 0);
    Release();
}

TEST_F(DrinksTest, TheSignpostSendsTheCameraToItsRoomWheneverItIsSwitchedOn) {
    Room(R"(
- {name: Arrow, active: false, MWCBrisko1OnEnableRoomChange: {onEnableRoom: {RoomName: Kitchen}, startLocation: 0}}
)");
    Named("Arrow").SetActive(true);
    RunFor(1);
    EXPECT_EQ(Core::MWCameraManager::Instance->CurrentRoom()->RoomName, "Kitchen");
    // Takes the camera away again, so that finding it in the Kitchen afterwards can only be due to
    // the second switching on.
    Core::MWCameraManager::Instance->GoToRoom("Hall", 0, 0);
    RunFor(1);
    // The arrow is still on from before; it has to go off first for the next call to count as
    // switching on.
    Named("Arrow").SetActive(false);
    Named("Arrow").SetActive(true);
    RunFor(1);
    EXPECT_EQ(Core::MWCameraManager::Instance->CurrentRoom()->RoomName, "Kitchen");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
