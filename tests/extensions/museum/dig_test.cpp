// The dinosaur dig under real frames and touches: a bone dug out of the mud is cleaned by the brush, the bucket or the
// washing rack, a look at a time, and only a clean bone goes onto its place in the skeleton, which celebrates it; the
// magnifying glass finds a bone only where it was buried; the pharaoh opens its eyes for its jewel.
#include <gtest/gtest.h>

#include <functional>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/museum/dig_tools.hpp"
#include "extensions/museum/dino_bone.hpp"
#include "extensions/museum/pharaoh.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWDraggableObject;
using Core::MWSocket;

// Plays the museum dig through touches and game time, with the bone as the thing most tests
// follow. Build lays out the mud with its bone, the three ways of cleaning and the skeleton; Into
// then carries the bone from place to place and the tests watch curr, the look it has reached, and
// IsClean. Cleaning takes time, so the waits between the steps matter as much as the steps. The
// magnifier and pharaoh tests build rooms of their own. Build, or an assignment like the magnifier
// test's, must set bone before the helpers that use it are called.
class Dig : public ThingsTest {
protected:
    void Build(std::string_view more = {}) {
        // The skeleton's bone value is the id of the Bone in the mud, so the two change together.
        std::string yaml = R"(
- name: Mud
  use: museum/mud
  at: [-5.5, -2.8]
  with: {id: 31901}
  children:
    - {name: Bone, use: museum/bone, with: {id: 31902}}
- {name: Brush, use: museum/brush, at: [-3.9, -3], with: {id: 31903}}
- {name: Bucket, use: museum/water_bucket, at: [-2.3, -3.4], with: {id: 31904}}
- {name: Rack, use: museum/washing_rack, at: [0.6, -3.4], with: {id: 31905, lever_id: 31906}}
- {name: Skeleton, use: museum/skeleton, at: [5, -3.4], with: {id: 31907, sparkles: 31908, bone: 31902}}
)";
        // Appended as text, so more has to hold whole items at the top level.
        yaml += more;
        Room(yaml);
        bone = Thing("Bone").Get<MWEDinoBones>().Get();
    }
    MWSocket& Socket(std::string_view path) { return *Find(path).Get<MWSocket>(); }
    // Carries the bone (or another thing) into a place and lets go over it.
    void Into(std::string_view place, MWBehaviour* thing = nullptr, int settle = 40) {
        // Without a thing given, the bone set by Build is carried.
        MWBehaviour& t = thing ? *thing : *bone;
        const Vec3 p = t.GetTransform().Position();
        // Aims 0.3 above the place's origin, for the finger and then for the thing itself.
        Hold({p.x, p.y}, At(place) + Vec2{0, 0.3f});
        HoldThingAt(t, At(place) + Vec2{0, 0.3f});
        // settle goes on to Release. Callers pass 1 or 2 when they look at something that starts
        // with the drop and would be over, or well under way, after the default 40.
        Release(settle);
    }
    bool InPlace(std::string_view place) { return Socket(place).Contains(*bone->Get<MWDraggableObject>()); }
    // Game time from now until the test holds, or -1 when it does not within the limit.
    float Until(const std::function<bool()>& test, float limit = 5) {
        const double from = Engine::Now().time;
        // The test comes before the time limit, so something already true gives 0 and callers
        // check for at least 0. The result is exact to a frame, as the test runs once per frame.
        while (!test()) {
            if (Engine::Now().time - from > limit)
                return -1;
            Frames(1);
        }
        return static_cast<float>(Engine::Now().time - from);
    }
    bool Sparkling() { return Find("Skeleton/Sparkles").GetInChildren<Engine::ParticleSystem>()->IsPlaying(); }

    MWEDinoBones* bone = nullptr;
};

TEST_F(Dig, OnlyACleanBoneGoesOntoTheSkeletonAndItIsCelebratedEachTime) {
    Build();
    ASSERT_TRUE(InPlace("Mud"));
    // Tried while the bone is still dirty, then again after washing, so the refusal is down to its
    // state and not to the place.
    Into("Skeleton/Bone place");
    EXPECT_FALSE(InPlace("Skeleton/Bone place")) << "a dirty bone is refused";
    Into("Bucket");
    ASSERT_TRUE(InPlace("Bucket"));
    // Three looks at half a second each take 1.5 s in the bucket, so 1.6 s is just enough.
    RunFor(1.6f);
    ASSERT_TRUE(bone->IsClean());
    // A short settle, because the sparkles last less than the 1.5 s that the next wait allows
    // them.
    Into("Skeleton/Bone place", nullptr, 2);
    EXPECT_TRUE(InPlace("Skeleton/Bone place"));
    EXPECT_TRUE(Sparkling());
    RunFor(1.5f);
    ASSERT_FALSE(Sparkling());
    Into("Bucket");
    EXPECT_FALSE(Sparkling()) << "taken off, nothing to celebrate";
    // The second placing must celebrate again, so the skeleton may not remember that it was
    // completed before.
    Into("Skeleton/Bone place", nullptr, 2);
    EXPECT_TRUE(Sparkling()) << "put back, the skeleton is whole again";
}

TEST_F(Dig, TheBucketWashesALookEachHalfSecond) {
    Build();
    // -1 stands for not received yet. The time is taken from the socket's own event, so the frames
    // that the drop needs do not count as washing.
    double received = -1;
    Socket("Bucket").OnReceivedObject.Add(
        nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { received = Engine::Now().time; });
    Into("Bucket", nullptr, 1);
    ASSERT_GE(Until([&] { return received >= 0; }), 0);
    const double at = received;
    auto since = [&] { return static_cast<float>(Engine::Now().time - at); };
    ASSERT_GE(Until([&] { return bone->curr == 1; }), 0);
    EXPECT_NEAR(since(), 0.5f, 0.05f);
    ASSERT_GE(Until([&] { return bone->curr == 2; }), 0);
    EXPECT_NEAR(since(), 1.0f, 0.05f);
    // The skeleton's test and IsClean differ: at look 2, after 1 s, the bone no longer counts as
    // unwashed for the skeleton, yet it is clean only at 1.5 s.
    EXPECT_FALSE(bone->HasNotBeenWashed(Ref<MWSocket>(&Socket("Skeleton/Bone place")))) << "the skeleton takes it now";
    EXPECT_FALSE(bone->IsClean());
    ASSERT_GE(Until([&] { return bone->IsClean(); }), 0);
    EXPECT_NEAR(since(), 1.5f, 0.05f);
}

TEST_F(Dig, TheRackWashesOnlyInTheWaterAndGoesOnWhereItStopped) {
    Build();
    Into("Rack/Rack");
    ASSERT_TRUE(InPlace("Rack/Rack"));
    // A whole second is longer than a look takes in the water, so curr staying 0 shows that the
    // rack does not wash while it is up.
    RunFor(1);
    EXPECT_EQ(bone->curr, 0) << "out of the water nothing happens";
    Tap(At("Rack/Lever"));
    EXPECT_NEAR(At("Rack/Rack").y, At("Rack/In water").y, 1e-4f);
    EXPECT_FALSE(Find("Rack/Lever/Looks/Up").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Find("Rack/Lever/Looks/Down").Get<Engine::SpriteRenderer>()->Enabled());
    // 0.7 s in the water is time for one look and not for two.
    RunFor(0.7f);
    EXPECT_EQ(bone->curr, 1);
    Tap(At("Rack/Lever"));
    EXPECT_NEAR(At("Rack/Rack").y, At("Rack/Out of water").y, 1e-4f);
    // Long enough for the remaining looks if the washing still ran.
    RunFor(1.5f);
    EXPECT_EQ(bone->curr, 1) << "lifted out, it stops where it is";
    Tap(At("Rack/Lever"));
    // Only two looks are left, and 1.2 s covers them. Had lifting the rack put the bone back to
    // look 0, it would not be clean by now.
    RunFor(1.2f);
    EXPECT_TRUE(bone->IsClean()) << "lowered again, it goes on from there";
}

TEST_F(Dig, TheBrushCleansALookASecondWhileOverTheBoneAndStopsOffIt) {
    Build();
    Core::MWDraggableObject& brush = *Thing("Brush").Get<MWDraggableObject>();
    // Read once: the bone stays in the mud for the whole test, and the brush returns to this same
    // point later.
    const Vec2 over = bone->WorldPosition();
    Hold(brush.WorldPosition(), over);
    HoldThingAt(brush, over);
    // The brush takes a second for each look, so 1.1 s gives one.
    RunFor(1.1f);
    EXPECT_EQ(bone->curr, 1);
    HoldThingAt(brush, over + Vec2{3, 2});
    RunFor(2);
    EXPECT_EQ(bone->curr, 1) << "off the bone it stops at once";
    EXPECT_FALSE(Thing("Brush").Get<MWEBrushForDinos>()->hasBeenCalled);
    HoldThingAt(brush, over);
    // The two looks left need 2 s. The rest of the 3.2 s lets the brush notice that the bone is
    // clean and clear hasBeenCalled while it is still held over it.
    RunFor(3.2f);
    EXPECT_TRUE(bone->IsClean());
    EXPECT_FALSE(Thing("Brush").Get<MWEBrushForDinos>()->hasBeenCalled) << "clean, it stops by itself";
    Release();
}

TEST_F(Dig, ABoneBackFromItsPoolIsDirtyAgain) {
    Build();
    Into("Bucket");
    RunFor(1.6f);
    ASSERT_TRUE(bone->IsClean());
    Into("Skeleton/Bone place");
    ASSERT_TRUE(InPlace("Skeleton/Bone place"));
    // The bone goes back to its pool and is not freed, which is why the pointer can still be read
    // below. It comes back with the first look, curr at 0 and hasBeenMoved cleared, whatever it
    // had been through.
    bone->Get<MWDraggableObject>()->DestroyMe();
    RunFor(1);
    EXPECT_FALSE(bone->IsClean());
    EXPECT_EQ(bone->curr, 0);
    EXPECT_FALSE(bone->hasBeenMoved);
    EXPECT_EQ(Thing("Bone").GetTransform().Find("Sprites/Picture")->Owner().Get<Engine::SpriteRenderer>()->GetSprite(),
              bone->states.front());
}

TEST_F(Dig, TheBucketGivesAThingOfItsOwnSizeItsScaleBack) {
    // The tag Museum\Wash lets the teddy into both the bucket and the rack, though it has no bone
    // behaviour for them to wash.
    Build(R"(
- {name: Teddy, use: toys/draggable, at: [-0.9, -3], with: {id: 31909, picture: art/props/teddy_bear, tags: [{socketTag: {name: Museum\Wash}}]}}
)");
    MWEBucketForDinos& bucket = *Find("Bucket").Get<MWEBucketForDinos>();
    // The entry applies to the teddy by its id, 31909: a thing listed here takes the entry's scale
    // while it is in the bucket.
    bucket.exceptions.push_back({{0.5f, 0.4f, 1}, {31909}, {}});
    MWDraggableObject& teddy = *Thing("Teddy").Get<MWDraggableObject>();
    const Vec3 before = teddy.GetTransform().LocalScale();
    Into("Bucket", &teddy);
    ASSERT_TRUE(Socket("Bucket").Contains(teddy));
    EXPECT_EQ(teddy.GetTransform().LocalScale(), (Vec3{0.5f, 0.4f, 1}));
    // Moving to the rack takes it out of the bucket, which gives the old scale back and clears the
    // entry's defaultScale to zero.
    Into("Rack/Rack", &teddy);
    EXPECT_FALSE(Socket("Bucket").Contains(teddy));
    EXPECT_EQ(teddy.GetTransform().LocalScale(), before) << "and no error for a thing without a bone";
    EXPECT_EQ(bucket.exceptions[0].defaultScale, Vec3{});
}

TEST_F(Dig, TheMagnifierShowsABoneOnlyWhereItWasBuried) {
    Room(R"(
- name: Mud
  use: museum/mud
  at: [-4, -2.8]
  with: {id: 31901}
  children:
    - {name: Bone, use: museum/bone, with: {id: 31902}}
- {name: Other mud, use: museum/mud, at: [4, -2.8], with: {id: 31910}}
- {name: Magnifier, use: museum/magnifier, at: [0, -3], with: {id: 31911}}
)");
    bone = Thing("Bone").Get<MWEDinoBones>().Get();
    MWEMagnifyingForBones& glass = *Thing("Magnifier").Get<MWEMagnifyingForBones>();
    Engine::SceneObject& outline = *glass.OutlineOf(*bone);
    // Picks the magnifier up wherever it lies now and leaves it held, so a Release has to follow
    // before anything else is carried.
    auto lookAt = [&](Vec2 at) {
        Hold(glass.WorldPosition(), at);
        HoldThingAt(glass, at);
        Frames(2);
    };
    lookAt(bone->WorldPosition());
    EXPECT_TRUE(outline.ActiveSelf());
    EXPECT_TRUE(glass.hasFound);
    Release();
    // The bone has not moved; letting go of the magnifier is enough to hide the outline.
    EXPECT_FALSE(outline.ActiveSelf());

    // The bone lies in mud again, but 8 units from the first one. It is the place it was buried in
    // that counts, not being in mud.
    Into("Other mud");
    lookAt(bone->WorldPosition());
    EXPECT_FALSE(outline.ActiveSelf()) << "far from where it was found";
    EXPECT_FALSE(glass.hasFound);
    Release();
    Bring(*bone, {0, -3});
    lookAt(bone->WorldPosition());
    EXPECT_FALSE(outline.ActiveSelf()) << "dug out and put down";
    Release();
    // Finding it once, and digging it out, do not use up the place: the outline shows again after
    // the bone returns.
    Into("Mud");
    lookAt(bone->WorldPosition());
    EXPECT_TRUE(outline.ActiveSelf()) << "back where it was buried";
    Release();
}

TEST_F(Dig, ThePharaohOpensItsEyesForItsJewelAndKeepsThemOpen) {
    Room(R"(
- {name: Pharaoh, use: museum/pharaoh, at: [2, -3.4], with: {id: 31912}}
- {name: Jewel, use: museum/jewel, at: [-3, -3], with: {id: 31913}}
)");
    MWEPharaohOpeningEyes& pharaoh = *Find("Pharaoh").Get<MWEPharaohOpeningEyes>();
    Engine::SceneObject& eyes = Find("Pharaoh/Eye place/Eyes");
    EXPECT_FALSE(eyes.ActiveSelf());
    MWDraggableObject& jewel = *Thing("Jewel").Get<MWDraggableObject>();
    const Vec2 place = At("Pharaoh/Jewel place");
    Hold(jewel.WorldPosition(), place);
    HoldThingAt(jewel, place);
    Release();
    ASSERT_TRUE(Find("Pharaoh/Jewel place").Get<MWSocket>()->Contains(jewel));
    EXPECT_TRUE(eyes.ActiveSelf());
    // The eyes sit exactly at their parent, Eye place, once they are shown.
    EXPECT_EQ(eyes.GetTransform().LocalPosition(), Vec3{});
    EXPECT_TRUE(pharaoh.hasPlayed);
    EXPECT_FALSE(pharaoh.sendItAway);
    EXPECT_TRUE(Find("Pharaoh/Bang").GetInChildren<Engine::ParticleSystem>()->IsPlaying());
    // Takes the jewel out again; the eyes depend on its arrival and not on its staying.
    Bring(jewel, {-3, -3});
    EXPECT_TRUE(eyes.ActiveSelf()) << "once open they stay open";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
