// The jacuzzi corner: the jacuzzi that starts up and winds down through its frames, the bath colours that tint its
// bubbles, and the flower bed that holds flower pieces only.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/spa/bathroom/flower_bed.hpp"
#include "locations/spa/bathroom/jacuzzi.hpp"
#include "locations/spa/bathroom/jacuzzi_colour.hpp"
#include "locations/spa/spa_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The jacuzzi's button at (0, 0); its water over (0, 2); the side tables span x -4 to -2 and 2 to 4.
constexpr const char* Jacuzzi = R"(
- name: Jacuzzi
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSpaJacuzzi: {part: "./Bubbles#MWEInstantiateParticleSystem", buttonOnOn: ./On lit, buttonOnOff: ./On dark,
                  buttonOffOn: ./Off lit, buttonOffOff: ./Off dark, loop: sounds/hum,
                  animLoopOff: "./Still#MWEObjectAnimation", animLoopOn: "./Running#MWEObjectAnimation",
                  animGoingOn: "./Starting#MWEObjectAnimation", isOn: ON}
  children:
    - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}}
    - {name: On lit}
    - {name: On dark}
    - {name: Off lit}
    - {name: Off dark}
    - name: Still
      MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true}
      children: [{name: A}, {name: B, active: false}]
    - name: Running
      MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true}
      children: [{name: A}, {name: B, active: false}]
    - name: Starting
      MWEObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1}
      children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
- name: Water
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [10, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Spa\BathColour}}
  MWCSpaJacuzziColor: {pouringSound: sounds/pour, bubbles: [/Bubble 1, /Bubble 2],
                       part: "/Jacuzzi/Bubbles#MWEInstantiateParticleSystem", leftTableLimits: [-4, -2], rightTableLimits: [2, 4]}
- {name: Bubble 1, SpriteRenderer: {sprite: "emoji:🫧"}}
- {name: Bubble 2, SpriteRenderer: {sprite: "emoji:🫧"}}
- name: Flower bed
  at: [0, -1]
  layer: 9
  EdgeCollider2D: {points: [[-2, 0], [2, 0]]}
  MWPlacementCollider: {}
  MWCSpaFlowersColliders: {}
)";

// A bottle of bath colour: its pouring frames below it.
std::string Bottle(const char* name, int id, float x) {
    // The doubled backslash gives a single one in the text, so the tag matches the Water socket's,
    // which is written in a raw string. The x value is written with six decimals, which still
    // reads as a plain number.
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", 3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🧴\", tags: [{socketTag: {name: Spa\\BathColour}}]}, children: [{name: Pouring, "
           "MWEObjectAnimation: {objects: [./One, ./Two, ./Three], frameSpeed: 0.2}, children: [{name: One}, {name: "
           "Two, active: false}, {name: Three, active: false}]}]}\n";
}

class JacuzziTest : public SpaTest {
protected:
    void Build(bool on = false) {
        std::string scene = Jacuzzi;
        // Only the marker is written in two capitals; keys such as buttonOnOn differ in case and
        // are passed over. It has to be replaced before the room loads, as the jacuzzi takes its
        // first state from this value.
        scene.replace(scene.find("ON"), 2, on ? "true" : "false");
        // The bottles start at y 3, above the water, which spans y 1.5 to 2.5. Red alone stands at
        // an x within a side table's limits, 3 being between 2 and 4; the side table test relies
        // on this.
        scene += Bottle("Green bath colour", 72301, 0) + Bottle("Blue bath colour", 72302, 1) +
                 Bottle("Red bath colour", 72303, 3);
        // The ball and the rose are built alike apart from name, place, id and picture.
        scene += "- {name: Ball, use: toys/draggable, at: [-1, 3], with: {id: 72304, picture: \"emoji:⚽\"}}\n";
        scene += "- {name: Rose flowerpieceprefab, use: toys/draggable, at: [1, 3], with: {id: 72305, picture: "
                 "\"emoji:🌹\"}}\n";
        Room(scene);
    }
    MWCSpaJacuzzi& Tub() { return Component<MWCSpaJacuzzi>("Jacuzzi"); }
    MWCSpaJacuzziColor& Colour() { return Component<MWCSpaJacuzziColor>("Water"); }
    bool Bubbling() { return Named("Bubbles").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying; }
    Color Tint(const char* name) { return Named(name).Get<Engine::SpriteRenderer>()->GetColor(); }
    // Which of the three water looks shows, as three flags.
    std::string Looks() {
        // Joins the names of all looks in view, so two at once would give a longer text, and each
        // equality check also proves that no other look shows. The space after still and starting
        // belongs to the expected text.
        return std::string(Shown("Still") ? "still " : "") + (Shown("Starting") ? "starting " : "") +
               (Shown("Running") ? "running" : "");
    }
    // Reads only the lit pictures; both lit at once would give "on off" and fail either check.
    std::string Buttons() { return std::string(Shown("On lit") ? "on " : "") + (Shown("Off lit") ? "off" : ""); }
};

TEST_F(JacuzziTest, ATapStartsItUpThroughItsFramesAndAnotherWindsItDown) {
    Build();
    RunFor(0.6f);
    EXPECT_EQ(Looks(), "still ");
    EXPECT_EQ(Buttons(), "off");
    EXPECT_FALSE(Bubbling());

    Tap({0, 0});
    EXPECT_TRUE(Tub().isOn);
    EXPECT_TRUE(Bubbling());
    EXPECT_TRUE(Sounding("Jacuzzi"));
    EXPECT_EQ(Buttons(), "on ");
    EXPECT_EQ(Looks(), "starting ");
    // The three starting frames at 0.1 are over within this half second, and the running loop
    // takes their place.
    RunFor(0.5f);
    EXPECT_EQ(Looks(), "running");

    Tap({0, 0});
    EXPECT_FALSE(Tub().isOn);
    EXPECT_FALSE(Bubbling());
    EXPECT_FALSE(Sounding("Jacuzzi"));
    EXPECT_EQ(Buttons(), "off");
    // Winding down uses the same frames as starting up, so the look is starting again before it
    // ends as still.
    EXPECT_EQ(Looks(), "starting ");
    RunFor(0.5f);
    EXPECT_EQ(Looks(), "still ");
}

TEST_F(JacuzziTest, ItsLookIsRebuiltFromItsSwitchAfterALoad) {
    Build(true);
    // No tap here: the look, the lit button and the bubbles must all follow from the switch value
    // in the scene.
    RunFor(0.6f);
    EXPECT_EQ(Looks(), "running");
    EXPECT_EQ(Buttons(), "on ");
    EXPECT_TRUE(Bubbling());
    // Switched off by a load's value, it stands still at once, and the next tap starts it forward again.
    Tub().isOn = false;
    Load();
    // No time passes between the load and this check, so the winding down that a tap would show is
    // skipped.
    EXPECT_EQ(Looks(), "still ");
    EXPECT_EQ(Buttons(), "off");
    EXPECT_FALSE(Bubbling());
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_EQ(Looks(), "running");
}

TEST_F(JacuzziTest, ABottleHeldOverTheWaterUntilItsFramesEndTintsTheBubbles) {
    Build();
    Press({0, 3.2f});
    BringTo(Thing("Green bath colour"), {0, 2});
    EXPECT_TRUE(Colour().Pouring());
    EXPECT_TRUE(Sounding("Water"));
    // The bottle stays put while poured, though the finger moves.
    const Vec2 at = Thing("Green bath colour").WorldPosition();
    DragTo(finger + Vec2{0.5f, 0});
    EXPECT_NEAR(Thing("Green bath colour").WorldPosition().x, at.x, 0.01f);
    // The three pouring frames at 0.2 come to their end within this half second, while the bottle
    // is still held.
    RunFor(0.5f);
    EXPECT_FALSE(Colour().Pouring());
    EXPECT_FALSE(Sounding("Water"));
    // As fractions the green is about 0.733 and the blue 0.067. The margin of 0.01 is wider than
    // one step of 1/255, about 0.004, so rounding to a byte does no harm.
    const Color green{0, 187 / 255.f, 17 / 255.f, 1};
    for (const char* b : {"Bubble 1", "Bubble 2"}) {
        EXPECT_NEAR(Tint(b).g, green.g, 0.01f);
        EXPECT_NEAR(Tint(b).r, 0, 0.01f);
    }
    // The tint reaches the particles as well, through their start colour, besides the two bubble
    // sprites.
    EXPECT_NEAR(Named("Bubbles").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem()->startColor.b,
                green.b, 0.01f);
    // The pour must give the bottle free when it ends, or it could not be carried away.
    EXPECT_FALSE(Thing("Green bath colour").lockPosition);
    Release();

    // The water rests 3 s: a second bottle is ignored.
    HoldOver("Water", "Blue bath colour");
    EXPECT_FALSE(Colour().Pouring());
    // Just past the 3 s of rest, so the same bottle that was ignored a moment ago is taken now.
    RunFor(3.1f);
    HoldOver("Water", "Blue bath colour");
    EXPECT_TRUE(Colour().Pouring());
}

TEST_F(JacuzziTest, ABottleLetGoEarlyPoursNothingAndTheWaterRestsTwoSeconds) {
    Build();
    Press({0, 3.2f});
    BringTo(Thing("Blue bath colour"), {0, 2});
    ASSERT_TRUE(Colour().Pouring());
    // Another bottle while this one pours is ignored.
    HoldOver("Water", "Red bath colour");
    // Only part of the pour has run by now, so letting go cuts it short.
    RunFor(0.2f);
    Release();
    EXPECT_FALSE(Colour().Pouring());
    EXPECT_TRUE(Colour().Resting());
    // A pour cut short must release the bottle just as a finished one does.
    EXPECT_FALSE(Thing("Blue bath colour").lockPosition);
    // Red still at 1 means the bubble has kept its untinted colour.
    EXPECT_NEAR(Tint("Bubble 1").r, 1, 0.01f);
    // 1.5 s is inside the two seconds of rest, so the red bottle is refused. The 0.6 s that follow
    // make 2.1 s, just past the end.
    RunFor(1.5f);
    HoldOver("Water", "Red bath colour");
    EXPECT_FALSE(Colour().Pouring());
    RunFor(0.6f);
    EXPECT_FALSE(Colour().Resting());
}

TEST_F(JacuzziTest, ABottleOverASideTableStepsOneUnitAsideToPour) {
    Build();
    HoldOver("Water", "Red bath colour");
    const float x = Thing("Red bath colour").WorldPosition().x;
    // Red starts at x 3, in the middle of the right table, so one unit aside is 2 or 4. The test
    // accepts either side.
    EXPECT_TRUE(x == 2.f || x == 4.f) << x;
    EXPECT_FLOAT_EQ(Thing("Red bath colour").WorldPosition().y, 2);
    // Long enough for the red pour and the rest after it; otherwise the blue bottle would be
    // ignored and its place would prove nothing.
    RunFor(3.5f);
    HoldOver("Water", "Blue bath colour");
    // Blue's x of 1 is outside both tables' limits, so it pours where it is, without a step aside.
    EXPECT_FLOAT_EQ(Thing("Blue bath colour").WorldPosition().x, 1);
}

// What the bed hears when a thing lands on it.
void Land(MWDraggableObject& thing, Core::MWPlacementCollider& bed) {
    // The landing is made by hand: only the collider is filled in, with the thing's own support
    // collider, and the bed is called directly, so nothing has to fall first.
    Engine::Collision2D c;
    c.collider = thing.Physics()->SupportCollider();
    bed.OnCollision(Ref<Core::MWBehaviour>(&bed), c);
}

TEST_F(JacuzziTest, TheFlowerBedHoldsFlowerPiecesAndLetsAllElseFallThroughAndLandAgain) {
    Build();
    auto& bed = Component<Core::MWPlacementCollider>("Flower bed");
    // A thing whose support collider is switched off has no footing and falls through; switched
    // on, it can land again.
    const auto footing = [&](const char* name) { return Thing(name).Physics()->SupportCollider()->Enabled(); };
    Land(Thing("Rose flowerpieceprefab"), bed);
    // A flower piece keeps its footing from the moment it lands.
    EXPECT_TRUE(footing("Rose flowerpieceprefab"));

    // Two things landing within 0.2 s each get their own footing back.
    Land(Thing("Ball"), bed);
    EXPECT_FALSE(footing("Ball"));
    // The ball lands at 0 s and the bottle at 0.1 s. At 0.25 s the ball's 0.2 s are over but only
    // 0.15 s of the bottle's, and at 0.35 s both are. A single timer shared by the two would fail
    // one of these checks.
    RunFor(0.1f);
    Land(Thing("Green bath colour"), bed);
    EXPECT_FALSE(footing("Green bath colour"));
    RunFor(0.15f);
    EXPECT_TRUE(footing("Ball"));
    EXPECT_FALSE(footing("Green bath colour"));
    RunFor(0.1f);
    // The bottle's return must not take the ball's footing away again.
    EXPECT_TRUE(footing("Ball"));
    EXPECT_TRUE(footing("Green bath colour"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
