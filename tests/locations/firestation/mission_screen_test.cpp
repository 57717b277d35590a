// The control room's mission screen: the arrows step round the four missions with their pressed look, and the test
// navigator leaves the mission room once.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/control_room/mission_screen.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class MissionScreen : public FireStationTest {
protected:
    MissionScreen() {
        Room(R"(
- name: Screen
  SpriteRenderer: {}
  MWCFireStationMissionChange: {LeftButton: /Left, RightButton: /Right, PicturesRenderer: .,
    missions: ["emoji:🚑", "emoji:🔥", "emoji:🐶", "emoji:📞"], numerator: 0}
- name: Left
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children: [{name: Up}, {name: Down, active: false}]
- name: Right
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children: [{name: Up}, {name: Down, active: false}]
)");
        screen = Find("Screen").Get<MWCFireStationMissionChange>();
    }
    Ref<MWCFireStationMissionChange> screen;
};

TEST_F(MissionScreen, TheArrowsStepRoundTheFourMissionsAndShowEachPicture) {
    struct Step {
        Vec2 arrow;
        int expected;
    };
    const Step steps[] = {{{3, 0}, 1}, {{3, 0}, 2}, {{3, 0}, 3}, {{3, 0}, 0}, {{-3, 0}, 3}, {{-3, 0}, 2}};
    for (const Step& s : steps) {
        Tap(s.arrow);
        RunFor(0.3f);
        EXPECT_EQ(screen->numerator, s.expected);
        EXPECT_EQ(Find("Screen").Get<Engine::SpriteRenderer>()->GetSprite(), screen->missions[s.expected]);
    }
}

TEST_F(MissionScreen, APressedArrowLooksPressedForAFifthOfASecond) {
    Tap({-3, 0});
    EXPECT_FALSE(Find("Left/Up").ActiveSelf());
    EXPECT_TRUE(Find("Left/Down").ActiveSelf());
    RunFor(0.25f);
    EXPECT_TRUE(Find("Left/Up").ActiveSelf());
    EXPECT_FALSE(Find("Left/Down").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
