// The playground's plank bridge, which sags under a child and wobbles after, and its slide.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/playground/plank_bridge.hpp"
#include "locations/preschool/playground/slide.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Puts a girl on the bridge's deck or the slide's top through their sockets, lets set spans of
// time run, and compares world positions with those read beforehand. The starting heights have to
// be read before she is put on, since the bridge tests measure against them. The two save tests
// raise the saving moment by hand and read positions straight after, with no frame run in between,
// so the bridge and the slide must settle within that call.
constexpr const char* Yard = R"(
- name: Bridge
  at: [-3, 0]
  MWCPreschoolBridge: {socket: "./Deck#MWSocket", bridgeR: [{_target: ./P1}, {_target: ./P2}, {_target: ./P3}]}
  children:
    - {name: P1, at: [-0.8, 0], MWIdentifier: {ID: 75796}}
    - {name: P2, at: [0, 0], MWIdentifier: {ID: 75797}}
    - {name: P3, at: [0.8, 0], MWIdentifier: {ID: 75798}}
    - {name: Deck, at: [0, 0.3], use: toys/socket, with: {id: 75799, tag: Default\CharStandArea, size: [2, 1]}}
- name: Slide
  at: [3, 1]
  MWCPreschoolSlideDown: {socket: "./Top#MWSocket", endPos: ./Foot, sound: sounds/room_slide}
  children:
    - {name: Top, use: toys/socket, with: {id: 75789, tag: Default\CharSitArea, size: [1.2, 1.2]}}
    - {name: Foot, at: [2, -2]}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
)";

class PlaygroundTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Yard);
    }
    Vec3 At(const char* name) { return Named(name).GetTransform().Position(); }
    void Put(const char* socket) { Component<MWSocket>(socket).Receive(Thing("Girl"), true, true); }
    void TakeOff(const char* socket) { Component<MWSocket>(socket).Remove(Thing("Girl")); }
    static void Saving() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); }
};

TEST_F(PlaygroundTest, TheBridgeSagsUnderAChildWithTheChildAndWobblesBackAfter) {
    const float rest = At("P2").y, deck = At("Deck").y;
    Put("Deck");
    RunFor(0.6f);
    EXPECT_NEAR(At("P2").y, rest - MWCPreschoolBridge::sag, 0.002f);
    // P1 can be measured against P2's rest height because both planks are laid out at height 0.
    EXPECT_NEAR(At("P1").y, rest - MWCPreschoolBridge::sag, 0.002f);
    EXPECT_NEAR(At("Deck").y, deck - MWCPreschoolBridge::sag, 0.01f) << "the child sinks with the middle plank";

    TakeOff("Deck");
    EXPECT_NEAR(At("Deck").y, deck, 1e-4f) << "the deck rises back at once";
    float most = 0;
    // One reading could catch the plank just as it passes its rest height, so the largest offset
    // over 60 frames is kept.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        most = std::max(most, std::fabs(At("P2").y - rest));
    }
    EXPECT_GT(most, 0.005f) << "the planks wobble";
    EXPECT_LT(most, MWCPreschoolBridge::reach);
    RunFor(4);
    EXPECT_FALSE(Component<MWCPreschoolBridge>("Bridge").Moving());
    EXPECT_NEAR(At("P2").y, rest, 0.05f);
}

TEST_F(PlaygroundTest, ASaveWhileTheBridgeSagsOrWobblesPutsThePlanksAtRest) {
    const Vec3 rest = At("P3");
    Put("Deck");
    RunFor(0.3f);
    Saving();
    EXPECT_NEAR(At("P3").y, rest.y, 1e-4f);
    // A child put on while it wobbles lowers it again from the rest places.
    TakeOff("Deck");
    RunFor(0.5f);
    Put("Deck");
    RunFor(0.6f);
    // Measured from the height before the first child: had the bridge taken a wobbling height as
    // its new rest, this sag would be off.
    EXPECT_NEAR(At("P3").y, rest.y - MWCPreschoolBridge::sag, 0.002f);
    EXPECT_NEAR(At("P3").x, rest.x, 0.002f);
}

TEST_F(PlaygroundTest, AChildAtTheTopSlidesDownAfterASecondAndStandsAtTheFoot) {
    Put("Top");
    const Vec3 top = At("Girl");
    // The readings fall at 0.9 s (still waiting), 1.8 s (between top and foot) and 2.6 s
    // (arrived), so the slide itself must take less than 1.6 s after the wait of one second.
    RunFor(0.9f);
    EXPECT_NEAR(At("Girl").x, top.x, 1e-3f) << "a second's wait first";
    RunFor(0.9f);
    const Vec3 mid = At("Girl");
    EXPECT_GT(mid.x, top.x);
    EXPECT_LT(mid.x, At("Foot").x);
    RunFor(0.8f);
    EXPECT_NEAR(At("Girl").x, At("Foot").x, 1e-3f);
    EXPECT_NEAR(At("Girl").y, At("Foot").y, 1e-3f);
    EXPECT_EQ(Component<Extensions::MWECharacterController>("Girl").charState(), Extensions::CharState::Standing);
    EXPECT_FALSE(Component<MWCPreschoolSlideDown>("Slide").Sliding());
}

TEST_F(PlaygroundTest, ASaveDuringTheSlideStoresTheChildAtTheFoot) {
    Put("Top");
    RunFor(0.5f); // still waiting at the top
    // At 0.5 s she has not begun to move, yet the save must put her at the foot rather than leave
    // her at the top.
    Saving();
    EXPECT_NEAR(At("Girl").x, At("Foot").x, 1e-3f);
    EXPECT_NEAR(At("Girl").y, At("Foot").y, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
