// Leg casts by real touches: held right of a doll's feet a cast previews on her left leg, goes on there and hides
// that shoe; a second cast on the same leg pushes the first off, one on the other leg leaves it; a cast hides while
// its doll sleeps; picked off it gives the shoe back; it is drawn with the shoes against the outfit. The doctor's
// bandage, a piece with several looks, is a cast on the feet and a bandage on the head, and only the look it wears has
// its behaviour switched on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/wearables/leg_cast.hpp"
#include "extensions/wearables/many_looks.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class LegCasts : public ThingsTest {
protected:
    LegCasts() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-2, -3.4]}
- {name: Sneakers, use: wearables/sneakers, at: [4, -3.4]}
- {name: Cast1, use: wearables/leg_cast, at: [5, -3.4], with: {id: 34951}}
- {name: Cast2, use: wearables/leg_cast, at: [6, -3.4], with: {id: 34952}}
- {name: Cast3, use: wearables/leg_cast, at: [7, -3.4], with: {id: 34953}}
- {name: Bandage, use: wearables/doctor_bandage, at: [3, -3.4], with: {id: 34954}}
- {name: Dress, use: wearables/dress, at: [1, -3.4]}
- name: Chair
  at: [-6, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        feet = girl->socketData.shoes.Get();
        feet->Receive(*Thing("Sneakers").Get<Core::MWDraggableObject>());
        Frames(4);
    }
    MWELegCast& Cast(const char* name) { return *Thing(name).Get<MWELegCast>(); }
    // Carries the cast to beside the feet, on the side of dx, and lets go there.
    void PutOn(std::string_view name, float dx) {
        Bring(*Thing(name).Get<Core::MWDraggableObject>(), feet->WorldPosition() + Vec2{dx, 0});
    }
    bool Worn(std::string_view name) {
        Engine::SceneObject& cast = Thing(name);
        return cast.GetTransform().IsChildOf(&girl->GetTransform()) &&
               !feet->Contains(*cast.Get<Core::MWDraggableObject>());
    }
    // The shoe drawn on the doll's left or right side (the greater or the smaller x).
    Engine::SpriteRenderer& ShoeRenderer(bool left) {
        MWEShoes& pair = *Thing("Sneakers").Get<MWEShoes>();
        Engine::SpriteRenderer* l = pair.shoesStates.LeftRenderer.Get();
        Engine::SpriteRenderer* r = pair.shoesStates.RightRenderer.Get();
        if (l->GetTransform().LocalPosition().x < r->GetTransform().LocalPosition().x)
            std::swap(l, r);
        return *(left ? l : r);
    }
    float ShoeSize(bool left) { return ShoeRenderer(left).GetTransform().LocalScale().x; }

    MWECharacterController* girl = nullptr;
    Core::MWSocket* feet = nullptr;
};

TEST_F(LegCasts, HeldRightOfTheFeetACastGoesOnTheLeftLegAndHidesThatShoe) {
    Hold(Thing("Cast1").Get<Core::MWDraggableObject>()->WorldPosition(), feet->WorldPosition() + Vec2{0.3f, 0});
    HoldThingAt(*Thing("Cast1").Get<Core::MWDraggableObject>(), feet->WorldPosition() + Vec2{0.3f, 0});
    MWELegCast* preview = Cast("Cast1").Preview().Get();
    ASSERT_NE(preview, nullptr) << "a faint copy shows where it goes";
    EXPECT_TRUE(preview->left);
    EXPECT_FALSE(preview->Get<Core::MWDraggableObject>()->Physics()->DraggableCollider()->Enabled())
        << "and cannot be touched";
    HoldThingAt(*Thing("Cast1").Get<Core::MWDraggableObject>(), feet->WorldPosition() - Vec2{0.3f, 0});
    EXPECT_FALSE(Cast("Cast1").Preview()->left) << "moved across, the copy moves to the other leg";
    HoldThingAt(*Thing("Cast1").Get<Core::MWDraggableObject>(), feet->WorldPosition() + Vec2{0.3f, 0});
    Release();

    ASSERT_TRUE(Worn("Cast1"));
    EXPECT_TRUE(Cast("Cast1").left);
    EXPECT_GT(Cast("Cast1").WorldPositionX(), feet->WorldPositionX());
    EXPECT_FLOAT_EQ(ShoeSize(true), 0) << "the shoe under the cast";
    EXPECT_FLOAT_EQ(ShoeSize(false), 1) << "the other stays";
    EXPECT_TRUE(feet->Contains(*Thing("Sneakers").Get<Core::MWDraggableObject>())) << "the shoes stay on";
}

TEST_F(LegCasts, ASecondCastOnTheSameLegPushesTheFirstOffAndOneOnTheOtherLegDoesNot) {
    PutOn("Cast1", 0.3f);
    ASSERT_TRUE(Worn("Cast1"));
    PutOn("Cast2", -0.3f);
    EXPECT_TRUE(Worn("Cast2"));
    EXPECT_TRUE(Worn("Cast1")) << "the other leg";
    EXPECT_FALSE(Cast("Cast2").left);
    PutOn("Cast3", 0.3f);
    RunFor(1);
    EXPECT_TRUE(Worn("Cast3"));
    EXPECT_FALSE(Worn("Cast1")) << "pushed off";
    EXPECT_FALSE(Cast("Cast1").Character());
    EXPECT_FLOAT_EQ(ShoeSize(true), 0) << "the new cast hides the shoe";
}

TEST_F(LegCasts, AWornCastHidesWhileItsDollSleepsAndPickedOffGivesTheShoeBack) {
    PutOn("Cast1", -0.3f);
    ASSERT_TRUE(Worn("Cast1"));
    EXPECT_FLOAT_EQ(ShoeSize(false), 0);
    EXPECT_TRUE(Cast("Cast1").GetRenderer()->FlipX()) << "mirrored on the right leg";
    girl->ChangeState(CharState::Sleeping, true);
    Frames(2);
    EXPECT_FALSE(Thing("Cast1").ActiveSelf());
    girl->ChangeState(CharState::Sitting, true);
    Frames(2);
    EXPECT_TRUE(Thing("Cast1").ActiveSelf());
    EXPECT_NEAR(Cast("Cast1").WorldPositionX(), feet->WorldPositionX() - 0.18f, 0.05f) << "placed for the new pose";
    girl->ChangeState(CharState::Standing, true);
    Frames(2);

    Bring(*Thing("Cast1").Get<Core::MWDraggableObject>(), {5, -3});
    EXPECT_FALSE(Worn("Cast1"));
    EXPECT_FALSE(Cast("Cast1").GetRenderer()->FlipX());
    EXPECT_FLOAT_EQ(ShoeSize(false), 1);
}

// The cast's sole is where the shoe it hides had its sole, standing and sitting.
TEST_F(LegCasts, AWornCastStandsOnTheSoleOfTheShoeItHides) {
    for (const CharState pose : {CharState::Standing, CharState::Sitting}) {
        SCOPED_TRACE(pose == CharState::Standing ? "standing" : "sitting");
        girl->ChangeState(pose, true);
        Frames(2);
        const float sole = ShoeRenderer(true).WorldBounds().Min().y;
        PutOn("Cast1", 0.3f);
        ASSERT_TRUE(Worn("Cast1"));
        Frames(2);
        EXPECT_NEAR(Cast("Cast1").GetRenderer()->WorldBounds().Min().y, sole, 0.02f);
        Bring(*Thing("Cast1").Get<Core::MWDraggableObject>(), {5, -3});
    }
}

// A doll on a chair is held by the chair's socket: the cast still goes on her leg, and keeps her across a load.
TEST_F(LegCasts, ACastOnADollSeatedOnAChairGoesOnHerLegAndStaysHers) {
    Bring(*girl->Get<Core::MWDraggableObject>(), At("Chair"));
    ASSERT_EQ(girl->charState(), CharState::Sitting);
    PutOn("Cast1", 0.3f);
    ASSERT_TRUE(Worn("Cast1"));
    EXPECT_NEAR(Cast("Cast1").WorldPositionX(), feet->WorldPositionX() + 0.18f, 0.05f) << "on her leg, not between";
    EXPECT_FLOAT_EQ(ShoeSize(true), 0);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(2);
    EXPECT_EQ(Cast("Cast1").Character().Get(), girl) << "still hers after a load";
    Bring(*Thing("Cast1").Get<Core::MWDraggableObject>(), {5, -3});
    EXPECT_FLOAT_EQ(ShoeSize(true), 1) << "picked off, it gives her shoe back";
}

// A worn cast is drawn in front of the outfit, like shoes, or behind it when the outfit puts shoes behind.
TEST_F(LegCasts, ACastIsDrawnWithTheShoes) {
    MWEClothing& dress = *Thing("Dress").Get<MWEClothing>();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "shoes behind the dress" : "shoes in front");
        dress.forceShoesBack = back;
        ASSERT_TRUE(girl->socketData.outfit->Receive(*Thing("Dress").Get<Core::MWDraggableObject>()));
        PutOn("Cast1", 0.3f);
        ASSERT_TRUE(Worn("Cast1"));
        EXPECT_EQ(Thing("Cast1").Get<Engine::SortingGroup>()->SortingOrder(), back ? 40 : 60);
        Bring(*Thing("Cast1").Get<Core::MWDraggableObject>(), {5, -3});
        girl->socketData.outfit->Discard(*Thing("Dress").Get<Core::MWDraggableObject>());
        Frames(30);
    }
}

TEST_F(LegCasts, TheBandageWearsOnlyTheLookOfItsSocket) {
    auto& bandage = *Thing("Bandage").Get<MWEPolyInteractive>();
    auto& cast = *Thing("Bandage").Get<MWELegCast>();
    auto shows = [&](const char* look) { return Find(std::string("Bandage/Sprites/").append(look)).ActiveSelf(); };
    const auto bandageAt = [&]() -> Engine::SceneObject& { return Thing("Bandage"); };
    EXPECT_TRUE(shows("Roll"));
    EXPECT_FALSE(cast.Enabled()) << "lying about, no look's behaviour runs";

    Bring(*bandageAt().Get<Core::MWDraggableObject>(), girl->socketData.hat->WorldPosition());
    ASSERT_TRUE(girl->socketData.hat->Contains(*bandageAt().Get<Core::MWDraggableObject>()));
    EXPECT_EQ(bandage.Current(), 1);
    EXPECT_FALSE(cast.Enabled());

    Bring(*bandageAt().Get<Core::MWDraggableObject>(), {5, -3});
    EXPECT_EQ(bandage.Current(), -1);

    Hold(bandageAt().Get<Core::MWDraggableObject>()->WorldPosition(), feet->WorldPosition() + Vec2{0.3f, 0});
    HoldThingAt(*bandageAt().Get<Core::MWDraggableObject>(), feet->WorldPosition() + Vec2{0.3f, 0});
    ASSERT_TRUE(bandage.PreviewCopy()) << "a faded copy on the leg";
    Release();
    EXPECT_FALSE(bandage.PreviewCopy());
    EXPECT_EQ(bandage.Current(), 0);
    EXPECT_TRUE(cast.Enabled()) << "worn as a cast, the cast's behaviour runs";
    EXPECT_TRUE(cast.Character());
    EXPECT_FLOAT_EQ(ShoeSize(true), 0);

    Bring(*bandageAt().Get<Core::MWDraggableObject>(), {5, -3});
    EXPECT_EQ(bandage.Current(), -1);
    EXPECT_FALSE(cast.Enabled());
    EXPECT_FLOAT_EQ(ShoeSize(true), 1) << "taken off, the shoe comes back";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
