// The basement's lamp and bats under real touches: a tap switches the lamp, a quick double tap breaks it for ten
// seconds, and taking a thing out of the bats' corner sets them flying no more than once in thirteen seconds.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/basement/bats.hpp"
#include "locations/police/basement/lamp.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a small room with a lit lamp and a torch lying in a crate, plays touches or a save moment
// on it, and reads the outcome from the scene: which of the lamp's pictures is enabled and whether
// the bats' particle system plays. Each test calls Build first, since that makes the objects and
// fills the lamp reference. The waits between touches are part of what is checked, so they can't
// be shortened freely.
class LampAndBats : public LocationTest {
protected:
    void Build() {
        Room(R"(
- name: Lamp
  at: [-3, 1]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPoliceBasementLights: {lightOn: [./On], lightOff: [./Off], lightBroken: [./Broken], particles: [./Sparks], lightOnSound: sounds/switch_click, lightBrokenSound: sounds/glass_break}
  children:
    - {name: Off, SpriteRenderer: {sprite: "emoji:💡", enabled: false}}
    - {name: On, SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: Broken, SpriteRenderer: {sprite: "emoji:💥", enabled: false}}
    - {name: Sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 0.3}}
- name: Crate
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Police\Crate}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
  MWCPoliceBasementBat: {particle: /Bats}
  children:
    - {name: Torch, use: toys/draggable, with: {id: 67423, size: [1, 0.8], picture: "emoji:🔦", tags: [{socketTag: {name: Police\Crate}}]}}
- {name: Bats, at: [3, 3], MWEInstantiateParticleSystem: {sprite: "emoji:🦇", loop: false, duration: 1.2, rate: 10}}
)");
        lamp = Find("Lamp").Get<MWCPoliceBasementLights>();
        RunFor(0.3f);
    }
    bool On(const char* part) { return Find(std::string("Lamp/") + part).Get<Engine::SpriteRenderer>()->Enabled(); }
    // The burst is not looped and has a duration of 1.2 s, so this tells of a flight just begun.
    // Ask right after the carry, not after a long wait.
    bool BatsFlying() {
        return Find("Bats").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem()->IsPlaying();
    }
    Ref<MWCPoliceBasementLights> lamp;
};

TEST_F(LampAndBats, TapsHalfASecondApartSwitchTheLampAndAThirdEndsTheirSeries) {
    Build();
    Tap({-3, 1});
    EXPECT_FALSE(On("On"));
    RunFor(0.5f);
    Tap({-3, 1});
    EXPECT_TRUE(On("On"));
    RunFor(0.5f);
    Tap({-3, 1});
    EXPECT_FALSE(On("On"));
    EXPECT_FALSE(On("Broken")) << "three slow taps never break it";
}

TEST_F(LampAndBats, AQuickDoubleTapBreaksTheLampForTenSeconds) {
    Build();
    // The touches are sent by hand instead of through Tap to fix the gap: one frame down, one
    // frame up, then down again with the same touch number.
    TouchScript::Down(1, Pixel({-3, 1}));
    Frames(1);
    TouchScript::Up(1, Pixel({-3, 1}));
    Frames(1);
    TouchScript::Down(1, Pixel({-3, 1}));
    Frames(1);
    TouchScript::Up(1, Pixel({-3, 1}));
    Frames(2);
    EXPECT_TRUE(On("Broken"));
    EXPECT_FALSE(On("On"));
    EXPECT_FALSE(On("Off"));
    EXPECT_TRUE(lamp->Broken());
    RunFor(1);
    Tap({-3, 1});
    EXPECT_TRUE(On("Broken")) << "a broken lamp takes no tap";
    EXPECT_FALSE(On("On"));
    // With the second before, this makes 10.2 s plus the frames of the tap, just past the ten. It
    // also shows that the refused tap does not restart the wait: counted from that tap, 9.2 s have
    // gone by and the lamp would still be broken.
    RunFor(9.2f);
    EXPECT_FALSE(On("Broken"));
    EXPECT_TRUE(On("Off")) << "whole again, and off";
    EXPECT_FALSE(On("On"));
    Tap({-3, 1});
    EXPECT_TRUE(On("On")) << "and it answers taps again";
}

// The room's save keeps the lamp's pictures, not its ten seconds: one that comes back broken is whole again at once.
TEST_F(LampAndBats, ALampBroughtBackBrokenIsWholeAgain) {
    Build();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(On("On")) << "a whole lamp is left as it is";
    // The renderers are set by hand and no double tap is made, so no wait is running that could
    // mend the lamp. The Loaded hook has to do it from the pictures, and no frame passes before
    // the checks.
    for (const char* part : {"On", "Off"})
        Find(std::string("Lamp/") + part).Get<Engine::SpriteRenderer>()->SetEnabled(false);
    Find("Lamp/Broken").Get<Engine::SpriteRenderer>()->SetEnabled(true);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(On("Broken"));
    EXPECT_TRUE(On("Off"));
    EXPECT_FALSE(On("On"));
}

TEST_F(LampAndBats, TheBatsFlyAtMostOnceInThirteenSeconds) {
    Build();
    EXPECT_FALSE(BatsFlying());
    Carry(Thing("Torch").WorldPosition(), {0, -2.9f});
    EXPECT_TRUE(BatsFlying()) << "the torch taken out";
    Carry(Thing("Torch").WorldPosition(), {3, -2});
    EXPECT_FALSE(BatsFlying()) << "putting it back quietens them";
    // The waits add up to 12 s and the carries supply the rest of the thirteen, so a change in how
    // long Carry takes shifts both checks below. The refused take-out at about five seconds must
    // not restart the count, or the last one, some eight seconds later, would fail.
    RunFor(4);
    Carry(Thing("Torch").WorldPosition(), {0, -2.9f});
    EXPECT_FALSE(BatsFlying()) << "five seconds after their flight they stay";
    Carry(Thing("Torch").WorldPosition(), {3, -2});
    RunFor(8);
    Carry(Thing("Torch").WorldPosition(), {0, -2.9f});
    EXPECT_TRUE(BatsFlying()) << "thirteen seconds after it they fly again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
