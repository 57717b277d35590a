// Fires lit, died down and put out under real frames, and put out by real touches with an extinguisher and with a
// garden hose.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/singletons/manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/data_asset.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/extinguisher.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/fire_and_water/firewood.hpp"
#include "extensions/fire_and_water/garden_hose.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Checks how a fire grows, shrinks and reports its start and end, first on a bare fire assembled
// in code and then on fires from the content folder. FireTest supplies the assembled fire, two
// counters fed by the fire's events, and a finger that holds a tool so that a chosen point of it
// touches a target. PuttingOut reuses that finger on an extinguisher and a hose nozzle, with a
// fire lit in its constructor. The finger's last place is shared through held, so LetGo belongs
// after HoldWithPointAt. Firewood stands apart and needs a pool manager, because burnt wood
// returns to its place.
class FireTest : public ExtensionsTest {
protected:
    // A fire of `flames` systems standing at (0, -3) with its collider over (0, -2.3).
    MWEFire& MakeFire(int flames, float health = 1) {
        auto& o = Make("Fire");
        o.SetLayer(8);
        o.GetTransform().SetPosition({0, -3, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({1.6f, 1.4f});
        // With the fire at y -3, the box is centred at -2.3 and reaches from -3 to -1.6, so it
        // stands on the fire's own position.
        box.SetOffset({0, 0.7f});
        box.SetIsTrigger(true);
        // Starts off, so a collider found on later was switched on by the fire.
        box.SetEnabled(false);
        for (int i = 0; i < flames; ++i)
            Make("Flame" + std::to_string(i), &o).Add<Engine::ParticleSystem>();
        // Added after the collider and the flames. The test never fills the fire's particles list,
        // so the flames have to be there for the fire to find.
        auto& fire = o.Add<MWEFire>();
        fire.fireHealth = health;
        // The counters live in the fixture and add up over all the fires a test makes, so a test
        // that cares about one stretch sets them to 0 first.
        fire.OnFireEnd.Add(nullptr, [this](Ref<MWBehaviour>) { ++ends; });
        fire.OnFireStart.Add(nullptr, [this](Ref<MWBehaviour>) { ++starts; });
        Frames(1);
        return fire;
    }
    static bool ColliderOn(MWEFire& f) { return f.Get<Engine::BoxCollider2D>()->Enabled(); }
    // Asks whether a flame still emits. Particles already in the air do not count, which is why
    // the extinguisher test adds up ParticleCount separately.
    static bool AnyPlaying(MWEFire& f) {
        for (const auto& p : f.particles)
            if (p->IsEmitting())
                return true;
        return false;
    }
    // A finger takes the thing at its middle and moves it so that `point` (a world point that moves with it, given
    // now) comes to `to`; it holds it there.
    void HoldWithPointAt(MWBehaviour& thing, Vec2 point, Vec2 to) {
        const Vec2 grip = thing.WorldPosition();
        // The point keeps its distance from the grip, so the finger must go to `to` minus this
        // offset. Gripped at (2, -2.2) with the point at (1.5, -2), the offset is (-0.5, 0.2), and
        // to bring the point to (-3, -2.7) the finger goes to (-2.5, -2.9).
        const Vec2 offset = point - grip;
        TouchScript::Down(1, Pixel(grip));
        // The finger rests before it moves, so that the thing is in hand when the steps begin.
        Frames(20);
        Vec2 finger = grip;
        for (int i = 1; i <= 8; ++i) {
            finger = grip + (to - offset - grip) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // A held thing need not sit exactly under the finger. Each round measures how far it still
        // is from its goal and shifts the finger by that much: 0.3 too far right moves the finger
        // 0.3 left.
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - offset - thing.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
        held = finger;
    }
    void LetGo() {
        // Lifts at the place of the last move, so the release itself adds no movement that could
        // throw the thing.
        TouchScript::Up(1, Pixel(held));
        Frames(2);
    }

    int ends = 0, starts = 0;
    Vec2 held;
};

TEST_F(FireTest, LightsUpInHalfASecondAndSaysSoOnce) {
    MWEFire& fire = MakeFire(1, 0.3f);
    EXPECT_FALSE(AnyPlaying(fire)) << "dark until lit, whatever its health says";
    EXPECT_EQ(fire.particles[0]->startSize.max, 0);
    fire.FireUp();
    // 0.35 seconds falls inside the half second of growth and 0.75 after it, so the two groups of
    // checks see the fire half grown and full. The collider comes on with full health, not with
    // the first flame.
    RunFor(0.35f);
    EXPECT_TRUE(AnyPlaying(fire));
    EXPECT_GT(fire.fireHealth, 0.f);
    EXPECT_LT(fire.fireHealth, 1.f);
    EXPECT_FALSE(ColliderOn(fire));
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(fire.fireHealth, 1);
    EXPECT_FLOAT_EQ(fire.particles[0]->startSize.max, 1);
    EXPECT_TRUE(ColliderOn(fire));
    EXPECT_EQ(starts, 1);
}

TEST_F(FireTest, OneExtinguishStepTakesItsSpeedOffForEachFlame) {
    MWEFire& fire = MakeFire(2);
    fire.Extinguish();
    // Each flame costs 0.01, and each is sized by the health left at its turn. From 1, the first
    // flame brings it to 0.99 and gets that size, the second to 0.98, which is also what the fire
    // keeps.
    EXPECT_NEAR(fire.fireHealth, 0.98f, 1e-5f);
    EXPECT_NEAR(fire.particles[0]->startSize.max, 0.99f, 1e-5f);
    EXPECT_NEAR(fire.particles[1]->startSize.max, 0.98f, 1e-5f);
    fire.Extinguish();
    EXPECT_NEAR(fire.fireHealth, 0.96f, 1e-5f) << "every call is a step, one per frame of spraying";
}

// However fast it is stopped, a fire that dies down goes out: flames stopped, collider off, crackle off, and its
// end told.
TEST_F(FireTest, ASlowStopPutsTheFireOutAtAnySpeed) {
    struct Case {
        int flames;
        float health, speed;
        // When set, a listener puts the health to 0 from inside the end event, so the stop must
        // cope with its health changing under it.
        bool zeroOnEnd;
    };
    for (const Case c : {Case{1, 1, 0.5f, false}, Case{2, 1, 0.5f, false}, Case{2, 0.3f, 0.5f, false},
                         Case{1, 1, 0.1f, true}, Case{3, 1, 1, false}}) {
        // All cases share one loop, so this is what names the failing one in the output.
        SCOPED_TRACE(testing::Message() << c.flames << " flames at " << c.health << ", speed " << c.speed);
        MWEFire& fire = MakeFire(c.flames);
        fire.FireUp();
        RunFor(0.7f);
        ASSERT_TRUE(ColliderOn(fire));
        // Set after the fire has grown, because FireUp brings the health to 1 and would wipe out
        // an earlier value such as 0.3.
        fire.fireHealth = c.health;
        ends = 0;
        if (c.zeroOnEnd)
            fire.OnFireEnd.Add(nullptr, [&fire](Ref<MWBehaviour>) { fire.fireHealth = 0; });
        fire.StopFire(c.speed);
        RunFor(3);
        EXPECT_FALSE(AnyPlaying(fire));
        EXPECT_FALSE(ColliderOn(fire));
        // At least one, since the end may be told more than once on the way out.
        EXPECT_GE(ends, 1);
        if (c.zeroOnEnd) {
            EXPECT_EQ(fire.fireHealth, 0);
        }
        // Each case makes its fire at the same spot, so the old one goes before the next is built.
        // Its listeners, one of which holds a reference to it, go out of use with it.
        Engine::DestroyImmediate(fire.Owner());
    }
}

TEST_F(FireTest, AFireLeftAlmostWholeGrowsBackOnceAndStops) {
    MWEFire& fire = MakeFire(1);
    fire.resetFire = true;
    fire.fireresetDelay = 0.5f;
    fire.FireUp();
    RunFor(0.7f);
    // Lighting has already counted one start. From 0, the count at the end belongs to the growing
    // back alone.
    starts = 0;
    fire.fireHealth = 0.305f;
    // One flame takes 0.01, so 0.305 becomes 0.295. The 0.4 seconds that follow stay inside the
    // reset delay of 0.5, and the health must not have moved yet.
    fire.Extinguish();
    RunFor(0.4f);
    EXPECT_NEAR(fire.fireHealth, 0.295f, 1e-4f);
    RunFor(3);
    EXPECT_FLOAT_EQ(fire.fireHealth, 1);
    EXPECT_EQ(starts, 1) << "full again, said once";
}

class PuttingOut : public FireTest {
protected:
    PuttingOut() {
        Room(R"(
- {name: Fire, use: fire_and_water/fire, at: [-3, -3.4]}
- {name: Extinguisher, use: fire_and_water/extinguisher, at: [2, -2.2], with: {id: 24901}}
- {name: Hose, use: fire_and_water/hose, at: [4, -2.2], with: {id: 24902, nozzle_id: 24903}}
)");
        fire = Find("Fire").Get<MWEFire>().Get();
        fire->OnFireEnd.Add(nullptr, [this](Ref<MWBehaviour>) { ++ends; });
        fire->FireUp();
        // Longer than the half second a fire needs to grow, so each test begins with a full fire
        // whose collider is on.
        RunFor(0.8f);
    }
    Vec2 FireMiddle() const { return fire->WorldPosition() + Vec2{0, 0.7f}; }
    MWEFire* fire = nullptr;
};

TEST_F(PuttingOut, TheExtinguisherSpraysAFireOutAndStandsUpAgain) {
    MWEExtinguisher& tool = *Find("Extinguisher").Get<MWEExtinguisher>();
    ASSERT_TRUE(fire->IsBurning());
    HoldWithPointAt(tool, tool.HitPoint(), FireMiddle());
    RunFor(0.4f);
    EXPECT_TRUE(tool.IsSpraying());
    EXPECT_NEAR(tool.Get<Core::MWDraggableObject>()->Sprites()->LocalRotation(), tool.extinguishAngle, 0.5f);
    EXPECT_LT(fire->fireHealth, 0.9f);
    // The finger does not move in this time. The tool must stop by itself when the fire is out,
    // not because it was let go.
    RunFor(2);
    EXPECT_FALSE(ColliderOn(*fire)) << "out";
    EXPECT_GE(ends, 1);
    EXPECT_FALSE(tool.IsSpraying()) << "nothing left to spray: it tilts back";
    // Flames that have stopped emitting still live out their time, so they are counted after a
    // further wait.
    RunFor(1.5f);
    int left = 0;
    for (const auto& p : fire->particles)
        left += p->ParticleCount();
    EXPECT_EQ(left, 0) << "the last flames have died away";
    LetGo();
    RunFor(0.5f);
    EXPECT_FALSE(tool.IsSpraying());
    EXPECT_NEAR(tool.Get<Core::MWDraggableObject>()->Sprites()->LocalRotation(), 0, 0.5f);
}

TEST_F(PuttingOut, LetGoWhileItTipsForwardItNeverSprays) {
    MWEExtinguisher& tool = *Find("Extinguisher").Get<MWEExtinguisher>();
    HoldWithPointAt(tool, tool.HitPoint(), FireMiddle());
    LetGo();
    // Looks after each frame, since a short burst of spray would be missed by a single check at
    // the end.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FALSE(tool.IsSpraying());
    }
    EXPECT_NEAR(tool.Get<Core::MWDraggableObject>()->Sprites()->LocalRotation(), 0, 0.5f);
}

TEST_F(PuttingOut, AGardenHosePutsAFireOutAndItsHoseFollowsTheNozzle) {
    MWEHose& hose = *Find("Hose").Get<MWEHose>();
    // The nozzle is itself an extinguisher, so it is held by its hit point and checked just as the
    // standing one is.
    MWEExtinguisher& gun = *Find("Hose/Nozzle").Get<MWEExtinguisher>();
    HoldWithPointAt(gun, gun.HitPoint(), FireMiddle());
    // Stops the test when the hose has no points, as back() on an empty list is undefined.
    ASSERT_FALSE(hose.points.empty());
    const Engine::Vec3 last = hose.Points().back();
    EXPECT_NEAR(last.x, gun.WorldPositionX(), 1e-3f) << "the hose ends at the nozzle";
    EXPECT_NEAR(last.y, gun.WorldPositionY(), 1e-3f);
    RunFor(0.4f);
    EXPECT_TRUE(gun.IsSpraying());
    RunFor(2.1f);
    EXPECT_FALSE(ColliderOn(*fire));
    EXPECT_GE(ends, 1);
    LetGo();
    RunFor(2);
    // Read again after the fall: last is a copy and still holds the place where the nozzle was
    // held.
    const Engine::Vec3 landed = hose.Points().back();
    EXPECT_NEAR(landed.x, gun.WorldPositionX(), 1e-3f) << "and follows it as it falls and lands";
    EXPECT_NEAR(landed.y, gun.WorldPositionY(), 1e-3f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class Firewood : public ExtensionsTest {
protected:
    Firewood() {
        // The pool manager puts burnt wood back in its place.
        Engine::ContentIssues issues;
        // Loaded and woken before the room, so that the pool is ready when the wood starts. If the
        // asset does not load, the cast gives null and the waking is skipped.
        pools = Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues);
        if (auto* m = dynamic_cast<Core::IManager*>(pools))
            m->HandleAwake();
        Room(R"(
- {name: Fireplace, use: fire_and_water/fireplace, at: [-3, -3.4], with: {id: 24910}}
- {name: Wood, use: fire_and_water/firewood, at: [3, -3], with: {id: 24911}}
)");
    }
    // Runs before the base destructor, so the pool is gone before the placements and characters
    // are cleared.
    ~Firewood() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
    }
    Engine::DataAsset* pools = nullptr;
};

TEST_F(Firewood, PutIntoTheFireplaceItLightsTheFireAndBurnsAway) {
    MWEWoodForFire& wood = *Find("Wood").Get<MWEWoodForFire>();
    MWEFire& fire = *Find("Fireplace/Fire").Get<MWEFire>();
    // A copy from before the carrying, as the wood's own position changes. The same wood object
    // comes back after burning, so the reference stays usable.
    const Vec2 home = wood.WorldPosition();
    Carry(home, Find("Fireplace").Get<MWBehaviour>()->WorldPosition() + Vec2{0, 0.3f});
    EXPECT_EQ(wood.Burnt(), 1);
    RunFor(1);
    EXPECT_TRUE(fire.Get<Engine::BoxCollider2D>()->Enabled()) << "the fire burns";
    RunFor(1);
    // The wood is placed at y -3 above a floor at -3.4, so it may settle a little lower than home.
    // The tolerance of 0.5 covers that 0.4.
    EXPECT_LT((wood.WorldPosition() - home).Magnitude(), 0.5f) << "the wood is back where it was";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
