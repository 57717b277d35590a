// The school's small props: the alarm bells of three rooms that ring and stop together from any of their buttons,
// the logo that bounces and hears no tap while it does, the test paper that takes the grade of the pen held over it,
// and the bathroom's hand dryer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/bathroom/hand_dryer.hpp"
#include "locations/school/classroom/test_paper.hpp"
#include "locations/school/headmaster/alarm.hpp"
#include "locations/school/yard/logo.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;

// A bell with its button at x, bound to the three buttons (the third left unbound when `third` is empty).
std::string Bell(int n, float x, const std::string& third = "/Bell 3") {
    // An empty path becomes an empty map, which leaves that button unbound; otherwise the map
    // names the button's object by its path from the root and gives the component type to take
    // there.
    auto button = [](const std::string& path) {
        return path.empty()
                   ? std::string("{}")
                   : "{_target: \"" + path + "\", _objectId: 0, _typeId: \"Game:Mirrowen.Core.MWClickableObject\"}";
    };
    const std::string name = "Bell " + std::to_string(n);
    return "- name: " + name + "\n  at: [" + std::to_string(x) +
           ", 1]\n  layer: 8\n  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}\n"
           "  MWClickableObject: {actAsBackground: false}\n"
           "  MWEClickObjectAnimation: {objects: [./Left, ./Right], loop: true, frameSpeed: 0.1}\n"
           "  MWCSchoolAlarmSound: {alarmButton1: " +
           button("/Bell 1") + ", alarmButton2: " + button("/Bell 2") + ", alarmButton3: " + button(third) +
           ", loop: sounds/school_bell}\n"
           "  children: [{name: Left}, {name: Right, active: false}]\n";
}

class SchoolPropsTest : public LocationTest {
protected:
    MWCSchoolAlarmSound& Alarm(int n) { return Component<MWCSchoolAlarmSound>("Bell " + std::to_string(n)); }
    bool Swinging(int n) { return Component<MWEClickObjectAnimation>("Bell " + std::to_string(n)).isPlaying; }
    // Asks three things of bells 1 to 3: the stored switch, the sound and the swinging animation,
    // so a bell that rings without moving fails. Bell 4 is left to the test that makes it.
    void ExpectBells(bool ringing, const char* after) {
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(Alarm(n).isOn, ringing) << after << ": bell " << n;
            EXPECT_EQ(Alarm(n).Ringing(), ringing) << after << ": bell " << n;
            EXPECT_EQ(Swinging(n), ringing) << after << ": bell " << n;
        }
    }
};

TEST_F(SchoolPropsTest, AnyOfTheThreeButtonsRingsAndStopsAllThreeBells) {
    Room(Bell(1, -4) + Bell(2, 0) + Bell(3, 4));
    RunFor(0.2f);
    // An assertion ends the test here, since the taps below prove nothing unless the bells are
    // listening to their buttons.
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(Alarm(n).Listening());
    ExpectBells(false, "at the start");
    // Each tap lands on a different bell's button and flips the shared state: off, on, off, on.
    // Bells that answered to their own button alone would drift apart at the first tap.
    Tap({0, 1});
    ExpectBells(true, "the middle button");
    Tap({4, 1});
    ExpectBells(false, "the right button");
    Tap({-4, 1});
    ExpectBells(true, "the left button");
}

TEST_F(SchoolPropsTest, BellsLeftRingingRingAgainWhenTheyStartAndABellWithoutItsButtonsStaysDeaf) {
    // Bell 4 waits for a third button that is never bound.
    std::string room = Bell(1, -4) + Bell(2, 0) + Bell(3, 4) + Bell(4, -6, "");
    // Searches from the bell's own name to the next loop setting, so the saved state lands in that
    // bell's alarm. The animation's "loop: true" does not match the longer text, and bell 4 is not
    // listed, so it stays off.
    for (const char* n : {"name: Bell 1", "name: Bell 2", "name: Bell 3"}) {
        const std::string loop = "loop: sounds/school_bell";
        room.replace(room.find(loop, room.find(n)), loop.size(), loop + ", isOn: true");
    }
    Room(room);
    RunFor(0.2f);
    ExpectBells(true, "started as saved");
    EXPECT_FALSE(Alarm(4).Listening());
    Tap({-4, 1});
    ExpectBells(false, "a tap");
    Tap({-6, 1});
    RunFor(1);
    // Bell 4 was given the buttons of bells 1 and 2, and the tap at -4 pressed the first of them;
    // it still did nothing, because two bound buttons out of three are not enough.
    EXPECT_FALSE(Alarm(4).isOn);
    EXPECT_FALSE(Alarm(4).Ringing());
    ExpectBells(false, "a tap on the deaf bell");
}

TEST_F(SchoolPropsTest, TheLogoBouncesAndTakesNoSecondTapUntilItHasSettled) {
    Room(R"(
- name: Logo
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolLogoAnim: {kolvanTime: 0.2}
)");
    auto& logo = Component<MWCSchoolLogoAnim>("Logo");
    Engine::Transform& t = Named("Logo").GetTransform();
    // The bounce takes 0.8 s: up to 1.2 in its first fifth, down to 0.8 by its third, back to 1 by its last.
    auto watch = [&](int frames, float& high, float& low) {
        // Starts each watch from the present size, so the low found later is not mixed with an
        // earlier one.
        high = low = t.LocalScale().x;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            high = std::max(high, t.LocalScale().x);
            low = std::min(low, t.LocalScale().x);
        }
    };
    float high = 0, low = 0;
    Tap({0, 1});
    EXPECT_TRUE(logo.Bouncing());
    EXPECT_FALSE(Named("Logo").Get<Engine::BoxCollider2D>()->Enabled());
    // 12 frames are 0.2 s, just past the peak at 0.16 s.
    watch(12, high, low);
    EXPECT_NEAR(high, 1.2f, 0.02f);
    Tap({0, 1}); // not heard
    // By the end of this watch about 0.47 s have passed, close to the low at 0.48 s. Had the tap
    // restarted the bounce, it would be only about 0.27 s in and still on its way down.
    watch(16, high, low);
    EXPECT_NEAR(low, 0.8f, 0.02f);
    EXPECT_TRUE(logo.Bouncing());
    RunFor(0.3f);
    EXPECT_FALSE(logo.Bouncing());
    EXPECT_TRUE(Named("Logo").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(t.LocalScale().x, 1, 0.001f);
    EXPECT_NEAR(t.LocalScale().y, 1, 0.001f);
    Tap({0, 1});
    watch(12, high, low);
    EXPECT_NEAR(high, 1.2f, 0.02f) << "heard again";
}

TEST_F(SchoolPropsTest, APenHeldOverThePaperWritesItsGradeInPlaceOfTheOneThere) {
    auto pen = [](const char* name, float x, int id) {
        // The pens share a picture and a hover tag and differ in name, place and id, so the name
        // is what gives the colour.
        return std::string("- {name: \"") + name + "\", use: toys/draggable, at: [" + std::to_string(x) +
               ", -3.3], with: {id: " + std::to_string(id) +
               ", picture: \"emoji:🖊️\", size: [0.5, 0.5]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: "
               "School\\Paper}}]}}\n";
    };
    Room(std::string(R"(
- name: Paper
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWHovering: {hoverTag: {name: School\Paper}}
  MWCSchoolWriteOnPaper: {blueGrade: ./Blue, redGrade: ./Red, yellowGrade: ./Yellow}
  children: [{name: Blue, active: false}, {name: Red, active: false}, {name: Yellow, active: false}]
)") + pen("Red pen", -5, 901) +
         pen("Blue and red pen", -3, 902) + pen("Yellow Pen", 3, 903) + pen("Green pen", 5, 904));
    // The grades showing after this pen has gone back. The paper is not cleared between cases, so
    // the order counts: the green pen expects blue because the pen before it wrote blue.
    struct Case {
        const char* pen;
        bool blue, red, yellow;
    };
    // Each pen is carried over the paper and back; the green one changes nothing, the two-coloured one writes blue.
    const Case cases[] = {{"Red pen", false, true, false},
                          {"Blue and red pen", true, false, false},
                          {"Green pen", true, false, false},
                          {"Yellow Pen", false, false, true}};
    for (const Case& c : cases) {
        const Vec2 home = Thing(c.pen).WorldPosition();
        Press(home);
        DragTo({0, 1});
        BringTo(Thing(c.pen), {0, 1});
        DragTo(home);
        // The pen is let go at home, not over the paper, so the grade comes from hovering and must
        // last after the pen has left.
        Release();
        EXPECT_EQ(Named("Blue").ActiveSelf(), c.blue) << c.pen;
        EXPECT_EQ(Named("Red").ActiveSelf(), c.red) << c.pen;
        EXPECT_EQ(Named("Yellow").ActiveSelf(), c.yellow) << c.pen;
    }
}

class HandDryerTest : public LocationTest {
protected:
    void Dryer(bool on) {
        Room(std::string(R"(
- name: Dryer
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolHandDryer: {onLoop: sounds/blower, isOn: )") +
             (on ? "true" : "false") + R"(}
  children: [{name: Air, at: [0, -0.8], MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
)");
        Frames(2);
    }
    bool Blowing() { return Component<MWCSchoolHandDryer>("Dryer").Blowing(); }
    // Reads the particle component itself. The dryer's settings name no path to it, so this also
    // shows that the dryer found its child.
    bool Air() { return Component<Extensions::MWEInstantiateParticleSystem>("Air").isPlaying; }
};

TEST_F(HandDryerTest, ATapStartsAndTheNextStopsTheAirAndItsHum) {
    Dryer(false);
    EXPECT_FALSE(Blowing());
    Tap({0, 1});
    EXPECT_TRUE(Blowing());
    EXPECT_TRUE(Air());
    Tap({0, 1});
    EXPECT_FALSE(Blowing());
    EXPECT_FALSE(Air());
}

TEST_F(HandDryerTest, ADryerLeftBlowingBlowsWhenItStartsAndItsFirstTapStopsIt) {
    Dryer(true);
    EXPECT_TRUE(Blowing());
    EXPECT_TRUE(Air());
    // The dryer is already running from its saved state, so this tap has to turn it off rather
    // than start it afresh.
    Tap({0, 1});
    EXPECT_FALSE(Blowing());
    EXPECT_FALSE(Air());
    // The saved field follows too, not just the sound and the air.
    EXPECT_FALSE(Component<MWCSchoolHandDryer>("Dryer").isOn);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
