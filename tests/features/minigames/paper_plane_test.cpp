// The paper plane over a room: it follows the finger, stars pay (and speed the town up every tenth), a roof or a
// balloon ends the flight and opens the revive offer, and the power-ups change what a touch does.
#include <gtest/gtest.h>

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/adverts_fixture.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_screens.hpp"
#include "features/minigames/paper_plane/plane.hpp"
#include "features/minigames/paper_plane/plane_powerups.hpp"
#include "features/minigames/paper_plane/plane_revive.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Flies the shipped paper plane scene with a town that brings nothing by itself, so that a test
// decides what the plane meets. The fixture keeps the building kinds and the star template aside
// and empties the spawner; the helpers lend them back for one spawn, put the thing on the plane
// and let time run. The hit then goes through CollisionManager to the controller, which pays,
// stops the flight or opens the revive offer. The fixture sets the device offline, so the offer is
// for hearts unless a test goes online, and the destructor restores the network.
struct PaperPlane : MinigameTest {
    MinigameController_Plane* game = nullptr;
    BuildingSpawner* town = nullptr;
    CollisionManager* collisions = nullptr;
    Engine::SceneObject* plane = nullptr;
    CurrencyType* hearts = nullptr;

    PaperPlane() {
        Engine::Device::SetNetwork(Engine::NetworkKind::None);
        game = dynamic_cast<MinigameController_Plane*>(&Open("overlays/paper_plane"));
        town = Find("Paper plane/Town").Get<BuildingSpawner>().Get();
        collisions = Find("Controller").Get<CollisionManager>().Get();
        plane = &Find("Paper plane/Plane");
        hearts = game->heartsCurrency.Get();
        // The town stops bringing things: each test brings its own, where the plane is.
        for (const Ref<BuildingData>& kind : town->buildingData)
            kinds.push_back(kind);
        town->buildingData.clear();
        starTemplate = town->starPref;
        balloonTemplate = town->balloonPref;
        town->starPref = {};
        // What the town made while the game was opening is removed too, and the frame after it
        // lets the destruction take effect before a test begins.
        for (Engine::Transform* child : town->GetTransform().Children())
            Engine::Destroy(child->Owner());
        Frames(1);
    }
    std::vector<Ref<BuildingData>> kinds;
    Ref<Engine::SceneObject> starTemplate, balloonTemplate;
    ~PaperPlane() override { Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea); }
    // A thing of the town made right where the plane is.
    Ref<Engine::SceneObject> AtThePlane(Ref<Engine::SceneObject> thing) {
        thing->GetTransform().SetPosition(plane->GetTransform().Position());
        RunFor(0.1f);
        return thing;
    }
    Ref<Engine::SceneObject> Star() {
        town->starPref = starTemplate;
        Ref<Engine::SceneObject> star = town->SpawnStar(0);
        // Taken away again before time runs, so the scrolling town cannot add a star of its own to
        // the one being counted.
        town->starPref = {};
        return AtThePlane(star);
    }
    Ref<Engine::SceneObject> Building() {
        town->buildingData = kinds;
        Ref<Engine::SceneObject> building = town->SpawnBuilding(false);
        town->buildingData.clear();
        // Spawning a building may bring stars along. They go before time runs, since one caught
        // with the roof would change the rewards and the speed under test.
        for (Engine::Transform* child : town->GetTransform().Children())
            if (child->Owner().Get<StarBehaviour>())
                Engine::Destroy(child->Owner());
        return AtThePlane(building);
    }
    Ref<Engine::SceneObject> Balloon() {
        // Needs no lending, as the fixture leaves balloonPref in place.
        Ref<Engine::SceneObject> balloon = town->SpawnBalloon(-10);
        return AtThePlane(balloon);
    }
};

// The step is added, not multiplied: ten stars take the speed from 0.1 to 0.125 and twenty to
// 0.15, where a factor of 1.25 would have given 0.15625. The first star is caught before the loop,
// so the loop's nine make ten. A star pays 1 here because Open locks the doubling pass.
TEST_F(PaperPlane, AStarPaysAndEveryTenthSpeedsTheTownUp) {
    ASSERT_FLOAT_EQ(game->Speed(), 0.1f);
    Ref<Engine::SceneObject> star = Star();
    EXPECT_FALSE(star) << "caught";
    EXPECT_EQ(game->rewardsCollected, 1);
    for (int i = 1; i < 10; ++i)
        Star();
    EXPECT_EQ(game->rewardsColected, 10);
    EXPECT_NEAR(game->Speed(), 0.125f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        Star();
    EXPECT_NEAR(game->Speed(), 0.15f, 1e-5f);
}

TEST_F(PaperPlane, TheTownScrollsIntoAStillPlaneAndWhatItMeetsIsToldOnce) {
    // Made ahead of the plane, one at its height and one far above it: the town's own scrolling brings them.
    town->starPref = starTemplate;
    Ref<Engine::SceneObject> ahead = town->SpawnStar(0);
    Ref<Engine::SceneObject> above = town->SpawnStar(0);
    town->starPref = {};
    const Vec3 at = plane->GetTransform().Position();
    ahead->GetTransform().SetPosition(at + Vec3{3, 0, 0});
    // Four units above the plane is out of its reach, so this star scrolls by and must still exist
    // at the end.
    above->GetTransform().SetPosition(at + Vec3{3, 4, 0});
    int told = 0;
    collisions->OnCollisionDetected.Add(plane,
                                        [&](CollisionManager::CollisionType, Ref<Engine::SceneObject>) { ++told; });
    RunFor(2);
    EXPECT_FALSE(ahead) << "caught on its way past";
    EXPECT_TRUE(above);
    // Two seconds hold many physics steps, and the star may touch the plane during several; the
    // listener must still hear of it once.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(game->rewardsColected, 1);
}

TEST_F(PaperPlane, ARoofEndsTheFlightAndOfflineAHundredHeartsFlyItOnAtItsSpeed) {
    hearts->SetAmount(100);
    // Read before the crash, because the speed is 0 while the offer is open and the revive has to
    // bring this value back.
    const float speed = game->Speed();
    Ref<Engine::SceneObject> roof = Building();
    EXPECT_FALSE(roof) << "the roof it hit goes";
    EXPECT_FLOAT_EQ(game->Speed(), 0);
    Ref<PlaneMinigameReviveBehaviour> offer = game->OpenPopup();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->AdButton->Owner().ActiveSelf());
    EXPECT_TRUE(offer->curencyButton->Owner().ActiveSelf());
    EXPECT_FALSE(Find("Controller").Get<PlaneBehaviour>()->shouldDetect) << "no steering while it asks";

    TapWidget(offer->curencyButton->Owner());
    Frames(2);
    EXPECT_EQ(hearts->Amount(), 0);
    EXPECT_FALSE(offer);
    EXPECT_FLOAT_EQ(game->Speed(), speed);
    EXPECT_TRUE(Find("Controller").Get<PlaneBehaviour>()->shouldDetect);
    // Longer than the five seconds of the offer, so a countdown still running after the revive
    // would close the game here.
    RunFor(6);
    EXPECT_TRUE(Open_("overlays/paper_plane")) << "flying on";
}

// The 300 hearts would pay for a revive, yet online the advert is the one button shown. Balloon
// uses 0.1 s, so the checks fall about 4.6 s and 5.6 s after the hit, on either side of the
// five-second limit. With nothing earned there is no reward screen, and the hearts stay untouched.
TEST_F(PaperPlane, OnlineTheOfferIsAnAdvertAndWithoutAPressTheGameEndsInFiveSeconds) {
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    hearts->SetAmount(300);
    Balloon();
    Ref<PlaneMinigameReviveBehaviour> offer = game->OpenPopup();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->AdButton->Owner().ActiveSelf());
    EXPECT_FALSE(offer->curencyButton->Owner().ActiveSelf());
    RunFor(4.5f);
    EXPECT_TRUE(Open_("overlays/paper_plane"));
    RunFor(1);
    EXPECT_FALSE(Open_("overlays/paper_plane")) << "nothing earned: straight back to the room";
    EXPECT_EQ(hearts->Amount(), 300);
}

struct LoadedAdvert : Ads::Core::IInitializeAdSystem {
    // Static because the ad system gets this class by type; the test fills the list before
    // Initialize and empties it afterwards.
    static inline Ads::Core::AdList units;
    Engine::Task<Ads::Core::AdList> InitializeAsync(Engine::CancellationToken) override {
        co_await Engine::NextFrame();
        co_return units;
    }
};

TEST_F(PaperPlane, AnAdvertPressedInTimeFliesThePlaneOnPastTheFiveSeconds) {
    Ads::Core::AdSystem::SetInstance(nullptr);
    auto ad = std::make_shared<Ads::Testing::FakeAd>();
    ad->Set(Ads::Core::AdLoadState::Loaded);
    LoadedAdvert::units = {ad};
    Ads::Core::AdSystem::Instance().Initialize(
        {Ads::Core::AdSystemInitializerAttribute::Of<LoadedAdvert>("LoadedAdvert", "admob", 1)}, {});
    Frames(3);
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    const float speed = game->Speed();
    Building();
    ASSERT_TRUE(game->OpenPopup());
    // The press comes at about 4 s and the run goes on to about 7 s, so the limit passes after the
    // advert was chosen. The game must stay open, with the offer gone and the old speed back.
    RunFor(4);
    TapWidget(game->OpenPopup()->AdButton->Owner());
    RunFor(3);
    EXPECT_FALSE(game->OpenPopup());
    EXPECT_FLOAT_EQ(game->Speed(), speed);
    EXPECT_TRUE(Open_("overlays/paper_plane"));
    LoadedAdvert::units.clear();
    Ads::Core::AdSystem::SetInstance(nullptr);
}

// The star lifts 98 hearts to 99, one short of the 100 a revive costs. With no network for an
// advert either, there is nothing to offer, and the crash leads straight to the reward screen.
TEST_F(PaperPlane, OfflineWithTooFewHeartsACrashEndsTheGameWithoutAnOffer) {
    hearts->SetAmount(98);
    Star(); // 99 now
    Building();
    EXPECT_FALSE(game->OpenPopup());
    ASSERT_EQ(game->ShownScreens().size(), 1u) << "a star was earned: the reward screen";
    EXPECT_TRUE(game->ShownScreens()[0]->GetInChildren<MinigameRewardScreen>());
}

TEST_F(PaperPlane, TwoThingsHitInOneStepAreOneLossWithOneOffer) {
    // Enough for two revives, so the 100 left at the end shows that one was charged and not that
    // the hearts ran out.
    hearts->SetAmount(200);
    town->buildingData = kinds;
    Ref<Engine::SceneObject> roof = town->SpawnBuilding(false);
    town->buildingData.clear();
    Ref<Engine::SceneObject> balloon = town->SpawnBalloon(-10);
    // Both things are moved before any time runs, so the same physics step finds them on the
    // plane.
    roof->GetTransform().SetPosition(plane->GetTransform().Position());
    balloon->GetTransform().SetPosition(plane->GetTransform().Position());
    RunFor(0.1f);
    int offers = 0;
    // Looks through the whole scene rather than at OpenPopup, which hands back a single offer and
    // could not reveal a second one. Passing true takes in inactive children as well.
    for (auto& r : MinigameTest::world.FindScene("overlays/paper_plane")->Roots())
        offers += static_cast<int>(r->GetInChildren<PlaneMinigameReviveBehaviour>(true) ? 1 : 0);
    EXPECT_EQ(offers, 1);
    TapWidget(game->OpenPopup()->curencyButton->Owner());
    Frames(2);
    EXPECT_EQ(hearts->Amount(), 100) << "one revive paid";
}

// A star pays 1, doubled by the ghost and doubled by the rainbow, so both together give 4. The
// ghost passes roofs and balloons without loss or pay. The sharp plane pops a balloon for 1 but is
// still stopped by a roof. The rainbow alone protects from neither.
TEST_F(PaperPlane, ThePowerUpsChangeWhatATouchDoes) {
    struct Case {
        bool ghost, sharp, rainbow;
        int star;        // what a star pays
        bool roofEnds;   // whether a roof ends the flight
        int balloonPays; // -1: a balloon ends the flight
    };
    for (const Case& c : {Case{true, false, false, 2, false, 0}, Case{false, true, false, 1, true, 1},
                          Case{false, false, true, 2, true, -1}, Case{true, false, true, 4, false, 0}}) {
        collisions->isGhost = c.ghost;
        collisions->isSharp = c.sharp;
        town->shouldSpawnRainbowStars = c.rainbow;
        // Refilled for each row, since a row can need two revives at 100 each, one after the
        // balloon and one after the roof.
        hearts->SetAmount(1000);
        int before = game->rewardsCollected;
        Star();
        EXPECT_EQ(game->rewardsCollected - before, c.star) << c.ghost << c.sharp << c.rainbow;
        before = game->rewardsCollected;
        Balloon();
        if (c.balloonPays < 0) {
            EXPECT_TRUE(game->OpenPopup()) << c.ghost << c.sharp << c.rainbow;
        } else {
            EXPECT_FALSE(game->OpenPopup());
            EXPECT_EQ(game->rewardsCollected - before, c.sharp ? 1 : 0);
        }
        // The flight has to be bought on before the roof is tried, or the popup left by the
        // balloon would be taken for the roof's.
        if (game->OpenPopup()) {
            TapWidget(game->OpenPopup()->curencyButton->Owner());
            Frames(2);
        }
        Building();
        EXPECT_EQ(static_cast<bool>(game->OpenPopup()), c.roofEnds) << c.ghost << c.sharp << c.rainbow;
        if (game->OpenPopup()) {
            TapWidget(game->OpenPopup()->curencyButton->Owner());
            Frames(2);
        }
        // What a ghost flew through is still standing at the plane; left there, it would hit the
        // plane of the next row, which may not be a ghost.
        for (Engine::Transform* child : town->GetTransform().Children())
            Engine::Destroy(child->Owner());
        RunFor(0.1f);
    }
}

// Bursts are counted as children of the town that carry PopedBalloonBehaviour. One is there 0.1 s
// after the hit and gone half a second later.
TEST_F(PaperPlane, OnlyABalloonPoppedByTheSharpPlaneLeavesABurst) {
    auto bursts = [&] {
        int n = 0;
        for (Engine::Transform* child : town->GetTransform().Children())
            n += child->Owner().Get<PopedBalloonBehaviour>() ? 1 : 0;
        return n;
    };
    collisions->isSharp = true;
    Balloon();
    EXPECT_EQ(bursts(), 1);
    RunFor(0.5f);
    EXPECT_EQ(bursts(), 0) << "the burst goes at the end of its animation";

    Ref<Engine::SceneObject> left = town->SpawnBalloon(-10); // still in the town when the game closes
    ASSERT_TRUE(left);
    starter->StopMinigame();
    RunFor(0.5f);
    EXPECT_FALSE(Open_("overlays/paper_plane"));
    // The balloon was not popped, so it has to go with the scene when the game closes.
    EXPECT_FALSE(left);
}

// The star is made before the power-up goes on, so Activate has to repaint one that already
// exists, and Deactivate has to give the same star its normal picture back. It is not moved onto
// the plane, which would catch it.
TEST_F(PaperPlane, TheRainbowPowerUpPaintsTheStarsInPlayAndBack) {
    auto& rainbow = *Find("Game screen/Power-ups/Rainbow stars").Get<Powerup_RainbowStars>();
    town->starPref = starTemplate;
    Ref<Engine::SceneObject> star = town->SpawnStar(0);
    town->starPref = {};
    Frames(2);
    Ref<Engine::SpriteRenderer> picture = star->Get<Engine::SpriteRenderer>();
    rainbow.Activate();
    EXPECT_EQ(picture->GetSprite().Get(), rainbow.rainbowStarSprite.Get());
    rainbow.Deactivate();
    EXPECT_EQ(picture->GetSprite().Get(), rainbow.normalStarSprite.Get());
}

TEST_F(PaperPlane, ThePlaneFollowsAFingerClearOfTheCloseButtonAndThePowerUps) {
    auto& steering = *Find("Controller").Get<PlaneBehaviour>();
    const Vec2 close = Middle(Find("Game screen/Close"));
    // Steers takes a point in pixels. One 30 pixels off the middle of the close button is refused,
    // as is one 100 pixels right of the power-up scroller's position, while a point out in the
    // open is accepted.
    EXPECT_FALSE(steering.Steers(close + Vec2{30, -30}));
    EXPECT_FALSE(steering.Steers({steering.powerupScroller->Position().x + 100, 300}));
    EXPECT_TRUE(steering.Steers({900, 300}));

    const Vec3 from = plane->GetTransform().Position();
    // The goal is chosen in the world, 3 to the right and 1.5 up, and turned into the pixel a
    // finger would touch there, so the plane's end position can be compared directly.
    const Vec2 goal = Pixel({from.x + 3, from.y + 1.5f});
    Engine::TouchScript::Down(2, goal);
    RunFor(1);
    const Vec3 to = plane->GetTransform().Position();
    EXPECT_NEAR(to.x, from.x + 3, 0.2f);
    EXPECT_NEAR(to.y, from.y + 1.5f, 0.2f);
    // Lifts the finger so that the touch does not stay down after the test.
    Engine::TouchScript::Up(2, goal);
    Frames(1);
}

} // namespace
} // namespace Mirrowen::Features::Testing
