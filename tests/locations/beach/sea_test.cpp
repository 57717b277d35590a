// The sea under real touches: what lands dips in and floats a quarter (a doll half, by her body) under the line with
// a wave, a press lifts it out, the right end holds things off, fish dive and sometimes leave a heart, a ridden
// surfboard glides along the water, and a save takes the waves away until the load draws them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/beach/beach_fixture.hpp"
#include "locations/beach/sea/heart.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SeaTest : public BeachTest {
protected:
    void Beach(const std::string& onFloor) { Room(SeaYaml, onFloor); }
};

constexpr const char* CrateOnFloor = R"(
  children:
    - {name: Crate, use: toys/draggable, at: [-3, 0.5], with: {id: 6910, size: [1, 1], picture: "emoji:📦"}}
)";

TEST_F(SeaTest, ACrateDipsInThenSettlesAQuarterOfItsPictureUnderTheLineWithAWave) {
    Beach(CrateOnFloor);
    DropAt("Crate", {0, 2});
    ASSERT_TRUE(Floats("Crate"));
    EXPECT_NEAR(SupportBottom("Crate"), 0, 0.02f); // set on the line as it lands
    const float h = Pictures("Crate").height;
    const float landed = Thing("Crate").WorldPositionY();
    float lowest = landed;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        lowest = std::min(lowest, Thing("Crate").WorldPositionY());
    }
    EXPECT_NEAR(lowest, landed - 0.75f * h, 0.02f);
    ASSERT_NE(Wave("6910_wave"), nullptr);
    EXPECT_NEAR(Wave("6910_wave")->GetTransform().Position().x, Thing("Crate").WorldPositionX(), 1e-3f);
    RunFor(2.1f);
    EXPECT_NEAR(Pictures("Crate").yMin(), -0.25f * h, 0.02f);
    EXPECT_TRUE(Thing("Crate").Physics()->Kinematic());

    // A press stops its bob and takes its wave away.
    Tap(Thing("Crate").WorldPosition());
    RunFor(0.1f);
    EXPECT_EQ(Wave("6910_wave"), nullptr);
    EXPECT_EQ(Sea().waves.size(), 0u);
}

TEST_F(SeaTest, APressDuringTheSinkStopsOnlyThatThing) {
    Beach(R"(
  children:
    - {name: Crate, use: toys/draggable, at: [-3, 0.5], with: {id: 6910, size: [1, 1], picture: "emoji:📦"}}
    - {name: Ball, use: toys/draggable, at: [3, 0.5], with: {id: 6911, size: [1, 1], picture: "emoji:⚽"}}
)");
    DropAt("Crate", {-2, 2});
    DropAt("Ball", {2, 2});
    RunFor(0.3f);
    Press(Thing("Crate").WorldPosition());
    Frames(2);
    EXPECT_EQ(Engine::Tween::Count(Thing("Crate").Owner()), 0);
    EXPECT_GT(Engine::Tween::Count(Thing("Ball").Owner()), 0);
    Release();
}

TEST_F(SeaTest, AThingIsHeldOffTheRightEndButNotOffTheLeft) {
    Beach(CrateOnFloor);
    DropAt("Crate", {5.6f, 2});
    ASSERT_TRUE(Floats("Crate"));
    const float w = Pictures("Crate").width;
    EXPECT_NEAR(Thing("Crate").GetTransform().LocalPosition().x, 6 - w / 2 - MWCWater::RightMargin, 1e-3f);

    Press(Thing("Crate").WorldPosition());
    DragTo({-1, 2.5f});
    DragTo({-5.6f, 2});
    Frames(15);
    const float x = Thing("Crate").WorldPositionX();
    Release();
    for (int i = 0; i < 60 && !Floats("Crate"); ++i)
        Frames(1);
    ASSERT_TRUE(Floats("Crate"));
    EXPECT_NEAR(Thing("Crate").WorldPositionX(), x, 1e-3f);
}

// Dolls rest by their body's height alone: children half under, grown-ups 0.3 deeper, 0.15 in a swim ring.
TEST_F(SeaTest, DollsRestHalfUnderByBodyAndGrownUpsDeeperUnlessInASwimRing) {
    WakePoses();
    // Low in the view, as a finger holds a grown-up far above her feet.
    const float line = -2.5f;
    Room(std::string(SeaYaml) + "  at: [0, -2.5]\n", R"(
  children:
    - {name: Child, use: characters/girl, at: [-5.5, 0], MWIdentifier: {ID: 6920}}
    - {name: Grown-up, use: characters/man, at: [-4, 0], MWIdentifier: {ID: 6921}}
    - {name: Ringed grown-up, use: characters/man, at: [-2.5, 0], MWIdentifier: {ID: 6922}}
    - {name: Ring, use: beach/swim_ring, at: [-1, 0.6], with: {id: 6923}}
)");
    auto& ringed = Component<Extensions::MWECharacterController>("Ringed grown-up");
    Press(Thing("Ring").WorldPosition());
    DragTo(ringed.socketData.accesory->WorldPosition());
    Frames(20);
    Release();
    RunFor(0.5f);
    ASSERT_TRUE(ringed.socketData.accesory->FirstChild());

    struct Case {
        const char* doll;
        float x, deeper;
    };
    for (const Case c : {Case{"Child", -0.5f, 0}, Case{"Grown-up", 2, 0.3f}, Case{"Ringed grown-up", 4.5f, 0.15f}}) {
        SCOPED_TRACE(c.doll);
        DropAt(c.doll, {c.x, line + 0.8f}, {0, 1.2f});
        ASSERT_TRUE(Floats(c.doll));
        RunFor(2.3f);
        auto& doll = Component<Extensions::MWECharacterController>(c.doll);
        const float h = Pictures(c.doll, doll.visualData.bodyRenderer.Get()).height;
        EXPECT_NEAR(SupportBottom(c.doll), line - (0.5f * h + c.deeper), 0.03f);
    }
}

class FishTest : public SeaTest {
protected:
    void Beach(bool giftLeft) {
        std::string yaml = SeaYaml;
        if (giftLeft)
            yaml += "- {name: Hidden, active: false, MWGiftItem: {type: Nothing}}\n";
        Room(yaml, R"(
  children:
    - {name: Fish, use: beach/sea_fish, at: [-3, 0.4], with: {id: 6930}}
)");
    }
    int Hearts() {
        int n = 0;
        for (Engine::Transform* child : Sea().GetTransform().Children())
            n += child->Owner().Get<MWCHeart>() ? 1 : 0;
        return n;
    }
};

TEST_F(FishTest, AFishDivesOneUnitAndIsGoneAndAboveAnEvenDrawAHeartRisesToBeTapped) {
    Beach(true);
    Engine::ScriptDraws({0.7f});
    DropAt("Fish", {0, 2});
    ASSERT_TRUE(Floats("Fish"));
    const float landed = Thing("Fish").WorldPositionY();
    Frames(3);
    EXPECT_LT(Thing("Fish").WorldPositionY(), landed);
    RunFor(0.15f);
    EXPECT_FALSE(Floats("Fish")); // handed back to its place on the floor
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    ASSERT_EQ(Hearts(), 1);
    MWCHeart& heart = *Sea().heart->Get<MWCHeart>();
    EXPECT_FALSE(heart.Tappable());
    RunFor(1.1f);
    EXPECT_NEAR(heart.WorldPositionY(), landed - 1 + 1.3f, 0.02f); // from where the dive ended
    EXPECT_TRUE(heart.Tappable());
    EXPECT_EQ(Sea().waves.size(), 0u);
}

TEST_F(FishTest, NoHeartAtOrBelowAnEvenDrawNorWhenNoGiftIsLeft) {
    for (const bool giftLeft : {true, false}) {
        SCOPED_TRACE(giftLeft ? "a gift left, a low draw" : "no gift left");
        Beach(giftLeft);
        Engine::ScriptDraws({0.5f});
        DropAt("Fish", {0, 2});
        RunFor(1.5f);
        EXPECT_EQ(Hearts(), 0);
        EXPECT_EQ(Engine::ScriptedDrawsLeft(), giftLeft ? 0u : 1u); // no gift: nothing is drawn
        Engine::ScriptDraws({});
    }
}

class SurfboardTest : public SeaTest {
protected:
    SurfboardTest() {
        WakePoses();
        Room(SeaYaml, R"(
  children:
    - {name: Board, use: beach/surfboard, at: [-3, 0], with: {id: 6940, seat_id: 6941}}
    - {name: Rider, use: characters/girl, at: [3, 0], MWIdentifier: {ID: 6942}}
)");
    }
    Extensions::MWEDataHolder& Data() { return Component<Extensions::MWEDataHolder>("Board"); }
    Engine::SceneObject& Standing() { return *Data().gameObjectsArray[0]; }
    Engine::SceneObject& Moving() { return *Data().gameObjectsArray[1]; }
    float Tilt() { return Thing("Board").Sprites()->GetTransform().LocalEulerAngles().z; }
    void Seat() {
        Press(Thing("Rider").WorldPosition() + Vec2{0, 1.5f});
        DragTo(Named("Seat").Get<MWSocket>()->WorldPosition() + Vec2{0, 0.6f});
        Frames(20);
        Release();
        RunFor(0.5f);
        ASSERT_TRUE(Named("Seat").Get<MWSocket>()->FirstChild());
    }
};

TEST_F(SurfboardTest, ARiddenBoardGlidesAtItsRestingHeightBetweenTheLimitsWithItsWaves) {
    Seat();
    DropAt("Board", {0, 1.5f});
    ASSERT_TRUE(Floats("Board"));
    RunFor(2.2f);
    const float rest = static_cast<float>(Data().ints) / 10000;
    EXPECT_NEAR(Thing("Board").WorldPositionY(), rest, 1e-3f);
    EXPECT_EQ(Data().floats, MWCWater::NoLastX);

    Press(Thing("Board").WorldPosition());
    Frames(20); // lifted past the tap's wait; the first held frame shows no wave
    EXPECT_FALSE(Moving().ActiveSelf());

    DragTo(finger + Vec2{2, 1.5f}); // up and right: it keeps to the water
    EXPECT_NEAR(Thing("Board").WorldPositionY(), rest, 1e-3f);
    EXPECT_TRUE(Moving().ActiveSelf());
    EXPECT_FALSE(Standing().ActiveSelf());
    EXPECT_EQ(Moving().GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(Tilt(), 5, 1e-3f);

    DragTo(finger + Vec2{-1, 0});
    EXPECT_EQ(Moving().GetTransform().LocalScale().x, -1);
    EXPECT_NEAR(Tilt(), 355, 1e-3f);

    Frames(3); // held still
    EXPECT_TRUE(Standing().ActiveSelf());
    EXPECT_FALSE(Moving().ActiveSelf());
    EXPECT_NEAR(std::fmod(Tilt(), 360.f), 0, 1e-3f);

    DragTo({20, finger.y}); // far right: stopped by the right limit
    EXPECT_NEAR(Thing("Board").WorldPositionX(), 6 - 1, 1e-3f);

    // Let go, it floats where it is with a new wave, and rides again at the next hold.
    Release();
    RunFor(0.5f);
    EXPECT_TRUE(Floats("Board"));
    EXPECT_NE(Wave("6940_wave"), nullptr);
    EXPECT_FALSE(Moving().ActiveSelf());
    Press(Thing("Board").WorldPosition());
    Frames(20);
    DragTo(finger + Vec2{-2, 2});
    EXPECT_NEAR(Thing("Board").WorldPositionY(), rest, 1e-3f);
    EXPECT_TRUE(Moving().ActiveSelf());
    Release();
}

// One looping motor serves every ride: landing the board again takes no second controller.
TEST_F(SurfboardTest, EveryRegistrationOfTheBoardSharesOneMotorLoop) {
    Sea().surfboardMovingSound = Clip("motor");
    auto loops = [&] {
        int n = 0;
        for (const Ref<Core::MWAudioController>& c : Sea().Owner().GetAllInChildren<Core::MWAudioController>(true))
            n += c->Loop() && c->IsPlaying() ? 1 : 0;
        return n;
    };
    Seat();
    for (const float x : {-2.f, 2.f}) {
        DropAt("Board", {x, 1.5f});
        ASSERT_TRUE(Floats("Board"));
        RunFor(2.2f);
    }
    EXPECT_EQ(loops(), 1);
    EXPECT_EQ(Sea().surfboardAC->Volume(), 0); // silent while the board stands
}

TEST_F(SurfboardTest, APressOnARiddenBoardSplashesAndAnEmptyOneLetGoFallsAgain) {
    auto& spray = Component<Extensions::MWEInstantiateParticleSystem>("Spray");
    DropAt("Board", {0, 1.5f});
    RunFor(2.2f);
    Tap(Thing("Board").WorldPosition());
    EXPECT_FALSE(spray.isPlaying);

    // Empty, it moves freely with the finger and falls when let go.
    Press(Thing("Board").WorldPosition());
    Frames(20);
    DragTo({-2, 3});
    EXPECT_GT(Thing("Board").WorldPositionY(), 2);
    Release();
    for (int i = 0; i < 60 && !Floats("Board"); ++i)
        Frames(1);
    EXPECT_TRUE(Floats("Board"));
    RunFor(2.2f);

    Seat();
    Tap(Thing("Board").WorldPosition());
    EXPECT_TRUE(spray.isPlaying);
}

TEST_F(SeaTest, ASaveTakesTheWavesAwayAndTheLoadDrawsThemAgain) {
    Beach(CrateOnFloor);
    DropAt("Crate", {0, 2});
    RunFor(2.2f);
    const float y = Thing("Crate").WorldPositionY();
    ASSERT_NE(Wave("6910_wave"), nullptr);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(1);
    EXPECT_EQ(Wave("6910_wave"), nullptr);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    EXPECT_NE(Wave("6910_wave"), nullptr);
    EXPECT_EQ(Sea().waves.size(), 1u);
    EXPECT_NEAR(Thing("Crate").WorldPositionY(), y, 1e-4f); // no new dip
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// Let go just above the water line, a thing falls past the surface; a little higher, it lands on the sea.
TEST_F(SeaTest, LetGoLessThanHalfAUnitAboveTheLineAThingFallsThroughTheSea) {
    Room(std::string(SeaYaml) + "- {name: Helper, MWCWaterHelper: {}}\n", CrateOnFloor);
    struct Case {
        float above;
        bool lands;
    };
    for (const Case c : {Case{0.4f, false}, Case{0.6f, true}}) {
        SCOPED_TRACE(c.above);
        Press(Thing("Crate").WorldPosition());
        DragTo({0, 2});
        BringTo(Thing("Crate"), {-1, c.above + 0.5f}); // its middle: half a unit above its bottom
        Frames(15);
        Release();
        RunFor(1.5f);
        EXPECT_EQ(Floats("Crate"), c.lands);
        EXPECT_EQ(Thing("Crate").WorldPositionY() < -2, !c.lands);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
