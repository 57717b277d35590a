// Washing by real touches: a sponge rubbed over a muddy doll or a dirty dog washes them in about a second and a half
// of scrubbing, in the poses that have an outline; the foam then rests before the next wash; the sponge greys and is
// rinsed white in a bucket. The outline test itself is checked on its edges.
#include <gtest/gtest.h>

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/data_asset.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/sponge.hpp"
#include "extensions/cleaning/washable_doll.hpp"
#include "extensions/cleaning/washable_pet.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_poses.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Checks the polygon test on a plain square, then plays washing in a loaded room through simulated
// touches. The SpongeWashing fixture reads the pet poses before it builds the room and keeps
// pointers to the girl, the dog and the sponge. Scrub is the shared driver: it moves the finger
// once per frame, so frame counts stand for scrubbing time. It leaves the sponge held, so a test
// that needs it let go calls Release itself.
TEST(WashableOutline, EdgesCountOnTheirLowerEndAndNotOnTheCrossing) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Case {
        Vec2 point;
        bool inside;
        const char* why;
    };
    // The point {1, 0} lies at the included lower end of both sides' range and left of only the
    // right side, so it has one crossing and is inside. From {-1, 1} both sides lie ahead, and two
    // crossings cancel out.
    const Case cases[] = {
        {{1, 1}, true, "the middle"},
        {{1, 0}, true, "on the bottom edge: the lower end of the side edges' range"},
        {{1, 2}, false, "on the top edge: their upper end"},
        {{0, 1}, true, "on the left side: the right side's crossing lies beyond"},
        {{2, 1}, false, "exactly on the right side's crossing: no flip"},
        {{3, 1}, false, "beyond it"},
        {{-1, 1}, false, "left of it: two crossings"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MWEPolygon::Contains(square, c.point), c.inside) << c.why;
    EXPECT_FALSE(MWEPolygon::Contains({}, {0, 0})) << "an empty outline holds nothing";
}

class SpongeWashing : public ThingsTest {
protected:
    SpongeWashing() {
        Engine::ContentIssues issues;
        petPoses =
            dynamic_cast<MWEPetDataHolder*>(Engine::ReadDataAsset(ContentFolder(), "managers/pet_poses", issues));
        EXPECT_NE(petPoses, nullptr);
        petPoses->HandleAwake();
        Room(R"(
- {name: Girl, use: cleaning/muddy_girl, at: [-4, -3.4]}
- {name: Dog, use: cleaning/washable_dog, at: [3, -3.4]}
- {name: Sponge, use: cleaning/sponge, at: [0, -3.2], with: {id: 34901}}
- {name: Bucket, use: cleaning/bucket, at: [6, -3.4], with: {id: 34902}}
)");
        girl = Find("Girl").Get<MWEPolygonCharacter>().Get();
        dog = Find("Dog").Get<MWEPolygonPet>().Get();
        sponge = &Thing("Sponge");
    }
    // The pose holder was read as an asset rather than placed by Room, so the fixture destroys it
    // here. The check on IsDestroyed keeps it from being destroyed twice.
    ~SpongeWashing() override {
        if (petPoses && !petPoses->IsDestroyed())
            Engine::DestroyImmediate(*petPoses);
    }
    // Takes the sponge there and rubs it to and fro for that many frames; it stays held.
    void Scrub(Vec2 at, int frames) {
        Hold(sponge->Get<Core::MWDraggableObject>()->WorldPosition(), at);
        HoldThingAt(*sponge->Get<MWESponge>(), at);
        for (int i = 0; i < frames; ++i) {
            // The step is -0.05 on even frames and +0.05 on odd ones, so the finger moves every
            // frame yet stays within 0.05 of its start, and the sponge never wanders off the spot.
            finger.x += i % 2 ? 0.05f : -0.05f;
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
    }
    Engine::SceneObject& Mud() { return Find("Girl/Sprites/Head/Mud"); }

    MWEPetDataHolder* petPoses = nullptr;
    MWEPolygonCharacter* girl = nullptr;
    MWEPolygonPet* dog = nullptr;
    Engine::SceneObject* sponge = nullptr;
};

// Brackets the washing time instead of pinning it: after 60 frames mud and time are left, after 60
// + 40 = 100 both the mud is gone and the foam shows.
TEST_F(SpongeWashing, AboutNinetyFramesOfScrubbingWashTheMudOffThenTheFoamRests) {
    const Vec2 belly = At("Girl") + Vec2{0, 1.6f};
    Scrub(belly, 60);
    EXPECT_TRUE(Mud().ActiveSelf()) << "not yet: a second of scrubbing";
    EXPECT_GT(girl->CleanTimeLeft(), 0);
    Scrub(belly, 40);
    EXPECT_FALSE(Mud().ActiveSelf());
    EXPECT_TRUE(girl->IsShowingClean());
    EXPECT_FALSE(girl->MoveWashParticle(belly)) << "the foam rests";
    // Letting go ends the scrubbing, so the wait that follows measures the foam's rest alone, with
    // 0.1 s to spare over 3.5 s.
    Release();
    RunFor(3.6f);
    EXPECT_FALSE(girl->IsShowingClean()) << "ready again 3.5 s later";
    EXPECT_FLOAT_EQ(girl->CleanTimeLeft(), girl->cleanTime);
}

TEST_F(SpongeWashing, OnlyStandingAndSittingFiguresCanBeScrubbed) {
    auto& doll = *Find("Girl").Get<MWECharacterController>();
    // The point stays the same for all four poses, so only the pose can change the answer.
    const Vec2 belly = At("Girl") + Vec2{0, 1.6f};
    struct Case {
        CharState pose;
        bool scrubbed;
    };
    for (const Case c : {Case{CharState::Standing, true}, Case{CharState::Sitting, true},
                         Case{CharState::Sleeping, false}, Case{CharState::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.pose));
        doll.ChangeState(c.pose, true);
        Frames(1);
        EXPECT_EQ(girl->IsInArea(belly), c.scrubbed);
    }
    // Back to a pose that can be scrubbed, so that the refusal below comes from the distance of 2
    // to her side and not from the pose.
    doll.ChangeState(CharState::Standing, true);
    EXPECT_FALSE(girl->IsInArea(At("Girl") + Vec2{2, 1.6f})) << "beside her";
}

TEST_F(SpongeWashing, TheSpongeGreysDownToSixTenthsAndARinseWhitensIt) {
    auto& picture = *sponge->GetInChildren<Engine::SpriteRenderer>(true);
    // Three times the 100 frames that wash the girl, enough to show that the grey stops at 0.6.
    Scrub(At("Girl") + Vec2{0, 1.6f}, 300);
    EXPECT_NEAR(picture.GetColor().r, 0.6f, 1e-4f) << "never darker";
    Scrub(At("Bucket") + Vec2{0, 0.9f}, 2);
    Release();
    EXPECT_TRUE(Find("Bucket").Get<Core::MWSocket>()->Contains(*sponge->Get<Core::MWDraggableObject>()));
    EXPECT_FLOAT_EQ(picture.GetColor().r, 1) << "white within a few frames";
}

TEST_F(SpongeWashing, ADirtyDogIsWashedCleanAndItsBudgetRunsOnWhileItsFoamRests) {
    auto& pet = *Find("Dog").Get<MWEPetController>();
    pet.SetDirtPatterns();
    // Without dirt at the start, the clean dog at the end would prove nothing.
    ASSERT_TRUE(pet.IsDirty());
    const Vec2 back = At("Dog") + Vec2{0, 1};
    Scrub(back, 100);
    EXPECT_FALSE(pet.IsDirty());
    EXPECT_TRUE(dog->IsShowingClean());
    // Read before the refused call, because that call still uses up the dog's time although it
    // returns false.
    const float left = dog->CleanTimeLeft();
    EXPECT_FALSE(dog->MoveWashParticle(back));
    EXPECT_LT(dog->CleanTimeLeft(), left) << "unlike a doll's";
}

TEST_F(SpongeWashing, AHolderWithoutASurfaceBelowItStandsForNone) {
    auto& holder = Make("Car").Add<MWEPolygonParent>();
    EXPECT_FALSE(holder.Poly());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
