// A doll dressed from hat to shoes by a finger: previews while a piece is carried over the doll, a piece swapped for
// another, and an outfit that follows the doll onto a chair and into bed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/wearables/gloves.hpp"
#include "extensions/wearables/hat.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Dressing : public ExtensionsTest {
protected:
    Dressing() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-1, -3.4]}
- name: Chair
  at: [-5, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- name: Bed
  at: [5, -2.4]
  layer: 8
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
- {name: Sun hat, use: wearables/sun_hat, at: [2, -3.2]}
- {name: Crown, use: wearables/crown, at: [3.5, -3.2]}
- {name: Glasses, use: wearables/round_glasses, at: [5, -3.2]}
- {name: Bow tie, use: wearables/bow_tie, at: [6.5, -3.2]}
- {name: Dress, use: wearables/dress, at: [2, -1]}
- {name: Overalls, use: wearables/overalls, at: [3.5, -1]}
- {name: Mittens, use: wearables/red_mittens, at: [5, -1]}
- {name: Sneakers, use: wearables/sneakers, at: [6.5, -1]}
- {name: Hero mask, use: wearables/hero_mask, at: [2, 1]}
- {name: Doctor mask, use: wearables/doctor_mask, at: [3.5, 1]}
- {name: Curly wig, use: wearables/curly_wig, at: [5, 1]}
- {name: Braid, use: wearables/braid, at: [6.5, 1]}
- name: Boots
  use: wearables/boots
  at: [-3, -1]
  MWEShoesPositionHandler:
    shoeModules:
      - {bodyType: Child, state: Sitting, leftOffset: [0, 0.05], rightOffset: [0.02, 0]}
      - {bodyType: Child, gender: Male, state: Sitting, leftOffset: [0, 0.05]}
      - {bodyType: Adult, gender: Female, state: Sitting, leftOffset: [0, 1]}
      - {bodyType: Child, state: Standing, rightRotation: 90}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        for (const char* name : {"Sun hat", "Crown", "Glasses", "Bow tie", "Dress", "Overalls", "Mittens", "Sneakers",
                                 "Hero mask", "Doctor mask", "Curly wig", "Braid", "Boots"})
            pieces[name] = Find(name).Get<MWDraggableObject>().Get();
        dress = pieces["Dress"]->Get<MWEClothing>().Get();
    }

    // Worn pieces are no longer at the scene's root, so they are kept by name.
    MWDraggableObject& Piece(const std::string& name) { return *pieces.at(name); }
    // The dress's drawings for a child.
    bool Shows(const char* look) const {
        const std::string_view l = look;
        const Ref<Engine::SceneObject>& o = l == "standing"  ? dress->childSet.standing
                                            : l == "sitting" ? dress->childSet.sitting
                                                             : dress->folded;
        return o->ActiveSelf();
    }
    // Where a finger takes a piece: the middle of its touch area.
    static Vec2 Grip(MWDraggableObject& d) {
        const Engine::Vec3 c = d.Physics()->DraggableCollider()->GetBounds().center;
        return {c.x, c.y};
    }
    static Vec2 At(const Ref<MWSocket>& s) {
        const Engine::Vec3 p = s->GetTransform().Position();
        return {p.x, p.y};
    }
    // Carries a piece to a body socket: a carried piece senses from its bottom, which rides a little above the
    // finger.
    void PutOn(const std::string& name, const Ref<MWSocket>& socket, float below = 0.15f) {
        MWDraggableObject& d = Piece(name);
        Carry(Grip(d), At(socket) - Vec2{0, below});
    }
    void Wears(const std::string& name, const Ref<MWSocket>& socket, float below = 0.15f) {
        PutOn(name, socket, below);
        ASSERT_TRUE(socket->Contains(Piece(name))) << name << " is not worn";
    }

    MWECharacterController* girl = nullptr;
    MWEClothing* dress = nullptr;
    std::map<std::string, MWDraggableObject*> pieces;
};

TEST_F(Dressing, FromHatToShoesAndASwappedHat) {
    auto& s = girl->socketData;
    Wears("Sun hat", s.hat);
    Wears("Glasses", s.glasses);
    Wears("Bow tie", s.neck);
    Wears("Dress", s.outfit);
    PutOn("Mittens", s.gloveRight);
    Wears("Sneakers", s.shoes);

    // The sun hat hides the long hair behind the short one; the dress shows its standing drawing at the girl's size.
    EXPECT_EQ(girl->visualData.hairRenderer->GetSprite()->Name(), "hair_safe");
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Standing);
    EXPECT_TRUE(Shows("standing"));
    EXPECT_FALSE(Shows("folded"));
    EXPECT_EQ(dress->CurrentCharacter().Get(), girl);

    // A pair of mittens put on the right hand: the pair itself goes to the left hand, mirrored, and a copy to the
    // right.
    MWDraggableObject& mittens = Piece("Mittens");
    EXPECT_TRUE(s.gloveLeft->Contains(mittens));
    ASSERT_EQ(s.gloveRight->Count(), 1);
    EXPECT_TRUE(s.gloveRight->FirstChild()->Get<MWEGloves>()->isCopy);
    EXPECT_LT(mittens.Scale().x, 0) << "mirrored on the left hand";
    EXPECT_NEAR(mittens.Scale().y, 0.55f, 1e-4f) << "a child's hand";

    // The shoes go to the feet, the left one mirrored.
    MWEShoes& shoes = *Piece("Sneakers").Get<MWEShoes>();
    EXPECT_EQ(shoes.Character().Get(), girl);
    EXPECT_TRUE(shoes.shoesStates.LeftRenderer->FlipX());
    EXPECT_FALSE(shoes.shoesStates.RightRenderer->FlipX());

    // Worn pieces are drawn in order: shoes and gloves over the outfit, the outfit over the body, the hat on top.
    EXPECT_GT(s.shoes->SortingOrder(), s.outfit->SortingOrder());
    EXPECT_GT(s.gloveLeft->SortingOrder(), s.outfit->SortingOrder());
    EXPECT_GT(s.hat->SortingOrder(), s.glasses->SortingOrder());

    // A crown put on over the sun hat takes its place; the sun hat falls to the floor, and the crown lets the long
    // hair show.
    MWDraggableObject& sunHat = Piece("Sun hat");
    Wears("Crown", s.hat);
    EXPECT_FALSE(s.hat->Contains(sunHat));
    EXPECT_EQ(sunHat.GetTransform().Parent()->Owner().Name(), "Floor");
    EXPECT_LT(sunHat.Physics()->SupportCollider()->GetBounds().Min().y, FloorY + 0.35f) << "down by the feet";
    EXPECT_EQ(girl->visualData.hairRenderer->GetSprite()->Name(), "hair_long_front");

    // The dress swapped for the overalls: the dress lands folded.
    Wears("Overalls", s.outfit);
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Folded);
    EXPECT_TRUE(Shows("folded"));
    EXPECT_FALSE(s.outfit->Contains(Piece("Dress")));

    // The pair let go of by the left hand takes the copy away from the right one, and is unmirrored again.
    s.gloveLeft->Discard(mittens);
    Frames(2);
    EXPECT_EQ(s.gloveLeft->Count(), 0);
    EXPECT_EQ(s.gloveRight->Count(), 0);
    EXPECT_NEAR(mittens.Scale().x, 1, 1e-4f);
}

TEST_F(Dressing, ShowsAPreviewWhileCarriedOverTheDoll) {
    auto& s = girl->socketData;
    Wears("Sun hat", s.hat);
    MWDraggableObject& crown = Piece("Crown");
    MWDraggableObject& sunHat = Piece("Sun hat");
    const auto previews = [&] {
        int n = 0;
        for (int i = 0; i < s.hat->GetTransform().ChildCount(); ++i)
            n += s.hat->GetTransform().Child(i)->Owner().Name().find("(Preview)") != std::string::npos ? 1 : 0;
        return n;
    };
    const auto sunHatShown = [&] { return sunHat.GetInChildren<Engine::SpriteRenderer>(true)->Enabled(); };

    TouchScript::Down(1, Pixel(Grip(crown)));
    Frames(1);
    const Vec2 from = Grip(crown), to = At(s.hat) - Vec2{0, 0.15f};
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(from + (to - from) * (i / 8.f)));
        Frames(1);
    }
    Frames(20);
    EXPECT_EQ(previews(), 1) << "the crown shows worn";
    EXPECT_FALSE(sunHatShown()) << "what the doll wears is hidden meanwhile";
    EXPECT_NEAR(crown.GetInChildren<Engine::SpriteRenderer>(true)->Alpha(), 0.4f, 1e-4f) << "the carried one fades";

    // Away from the doll the preview goes and the sun hat shows again.
    TouchScript::Move(1, Pixel({-5, 1}));
    Frames(20);
    EXPECT_EQ(previews(), 0);
    EXPECT_TRUE(sunHatShown());
    EXPECT_NEAR(crown.GetInChildren<Engine::SpriteRenderer>(true)->Alpha(), 1, 1e-4f);

    // Back over the doll and let go: the copy goes at once and the crown is worn in its place.
    TouchScript::Move(1, Pixel(to));
    Frames(20);
    EXPECT_EQ(previews(), 1);
    TouchScript::Up(1, Pixel(to));
    Frames(2);
    EXPECT_EQ(previews(), 0);
    EXPECT_TRUE(s.hat->Contains(crown));
    EXPECT_NEAR(crown.GetInChildren<Engine::SpriteRenderer>(true)->Alpha(), 1, 1e-4f);
}

TEST_F(Dressing, AnOutfitFollowsThePose) {
    auto& s = girl->socketData;
    Wears("Dress", s.outfit);
    Wears("Sneakers", s.shoes);
    MWEShoes& shoes = *Piece("Sneakers").Get<MWEShoes>();
    const Vec2 grip = girl->WorldPosition() + Vec2{0, 1.4f};
    const float standingShoeY = shoes.shoesStates.LeftRenderer->GetTransform().Position().y;

    Carry(grip, Vec2{-5, -2.6f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Sitting);
    EXPECT_TRUE(Shows("sitting"));
    EXPECT_FALSE(Shows("standing"));
    EXPECT_GT(shoes.shoesStates.LeftRenderer->GetTransform().Position().y - girl->WorldPositionY(),
              standingShoeY - (-3.4f) + 0.1f)
        << "the feet hang from the seat";

    Carry(girl->WorldPosition() + Vec2{0, 1.4f}, Vec2{5, -2.4f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sleeping);
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Folded);
    EXPECT_FALSE(s.outfit->Owner().ActiveSelf()) << "under the blanket";

    const Engine::Vec3 head = girl->visualData.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-2, 0});
    ASSERT_EQ(girl->charState(), CharState::Standing);
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Standing);
    EXPECT_TRUE(Shows("standing"));
    EXPECT_TRUE(s.outfit->Contains(*dress->DraggableObject()));
}

TEST_F(Dressing, AMaskTakesTheGlassesOffAndCanBlockTheMouth) {
    auto& s = girl->socketData;
    Wears("Glasses", s.glasses);
    MWDraggableObject& glasses = Piece("Glasses");
    Wears("Hero mask", s.mask);
    EXPECT_FALSE(s.glasses->Contains(glasses)) << "the glasses fall off";
    EXPECT_FALSE(s.glasses->Collider()->Enabled()) << "and cannot go back on over the mask";
    EXPECT_TRUE(s.mouth->Owner().ActiveSelf());

    // A doctor's mask in its place blocks the mouth; the glasses socket stays shut.
    Wears("Doctor mask", s.mask);
    EXPECT_FALSE(s.mouth->Owner().ActiveSelf());
    EXPECT_FALSE(s.glasses->Collider()->Enabled());
    EXPECT_FALSE(s.mask->Contains(Piece("Hero mask")));

    // Off again, the glasses can be put on.
    s.mask->Discard(Piece("Doctor mask"));
    Frames(2);
    EXPECT_TRUE(s.mouth->Owner().ActiveSelf());
    EXPECT_TRUE(s.glasses->Collider()->Enabled());
    Wears("Glasses", s.glasses);
}

TEST_F(Dressing, AWigFlattensTheHairAndABraidTakesItsColour) {
    auto& s = girl->socketData;
    const auto& look = girl->visualData;
    Wears("Curly wig", s.wig);
    EXPECT_EQ(look.hairRenderer->GetSprite()->Name(), "hair_safe");
    EXPECT_FALSE(look.hairRenderer2->Enabled()) << "the long hair behind goes too";

    // A hat over an ordinary wig takes its place on the head.
    Wears("Sun hat", s.hat);
    EXPECT_FALSE(s.wig->Owner().ActiveSelf());
    Carry(Grip(Piece("Sun hat")), {-6, 2});
    EXPECT_TRUE(s.wig->Owner().ActiveSelf());

    // The braid swapped in keeps the doll's own hair and takes its colour; off the doll it has its own again.
    MWDraggableObject& braid = Piece("Braid");
    const Engine::Color own = braid.GetInChildren<Engine::SpriteRenderer>(true)->GetColor();
    // Carried, it turns across the finger, and rides higher than its turned height.
    Wears("Braid", s.wig, 0.9f);
    EXPECT_EQ(look.hairRenderer->GetSprite()->Name(), "hair_long_front");
    EXPECT_EQ(braid.GetInChildren<Engine::SpriteRenderer>(true)->GetColor(), look.hairRenderer->GetColor());
    s.wig->Discard(braid);
    Frames(2);
    EXPECT_EQ(braid.GetInChildren<Engine::SpriteRenderer>(true)->GetColor(), own);
}

// Corrections for one body and pose add up; one for adults counts only for its gender, others for both.
TEST_F(Dressing, ShoeCorrectionsFollowThePose) {
    auto& s = girl->socketData;
    MWEShoes& boots = *Piece("Boots").Get<MWEShoes>();
    Wears("Boots", s.shoes);
    Frames(2);
    const auto place = [&](const Ref<Engine::SpriteRenderer>& r) { return r->GetTransform().LocalPosition(); };
    const auto turn = [&](const Ref<Engine::SpriteRenderer>& r) {
        return r->GetTransform().LocalRotation().EulerAngles().z;
    };
    EXPECT_NEAR(turn(boots.shoesStates.RightRenderer), 90, 0.1f) << "standing";
    const Engine::Vec3 left = place(boots.shoesStates.LeftRenderer), right = place(boots.shoesStates.RightRenderer);

    Carry(girl->WorldPosition() + Vec2{0, 1.4f}, Vec2{-5, -2.6f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_NEAR(place(boots.shoesStates.LeftRenderer).y, left.y + 0.1f, 1e-4f) << "both child modules";
    EXPECT_NEAR(place(boots.shoesStates.RightRenderer).x, right.x + 0.02f, 1e-4f);
    EXPECT_NEAR(turn(boots.shoesStates.RightRenderer), 0, 0.1f) << "the pose table's turn, then no module's";
}

TEST_F(Dressing, ABabyOutfitFitsOnlyBabies) {
    dress->babySize = true;
    MWDraggableObject& d = Piece("Dress");
    Carry(Grip(d), At(girl->socketData.outfit) - Vec2{0, 0.15f});
    EXPECT_FALSE(girl->socketData.outfit->Contains(d));
    EXPECT_EQ(dress->ClothState(), MWEClothing::ClothStateType::Folded);
}

// Worn shoes are drawn by their own group among the doll's parts: in front of the outfit, or behind it when the outfit
// or the shoes ask for it.
struct ShoeOrder {
    bool forceShoesBack, behindClothing;
    int order;
    friend void PrintTo(const ShoeOrder& c, std::ostream* out) {
        *out << "outfit puts shoes back " << c.forceShoesBack << ", shoes behind " << c.behindClothing;
    }
};
class WornShoes : public Dressing, public testing::WithParamInterface<ShoeOrder> {};

TEST_P(WornShoes, AreDrawnInFrontOfTheOutfitOrBehindIt) {
    const ShoeOrder& c = GetParam();
    auto& s = girl->socketData;
    MWEShoes& sneakers = *Piece("Sneakers").Get<MWEShoes>();
    dress->forceShoesBack = c.forceShoesBack;
    sneakers.behindClothing = c.behindClothing;
    Wears("Dress", s.outfit);
    Wears("Sneakers", s.shoes);
    EXPECT_EQ(Piece("Sneakers").SortingOrder(), c.order);
    EXPECT_EQ(Piece("Sneakers").SortingLayerID(), s.outfit->SortingLayerID()) << "among the doll's parts";
    EXPECT_FALSE(s.shoes->Get<Engine::SortingGroup>()->Enabled()) << "the socket no longer draws them";
    const Engine::SpriteRenderer& drawing = *dress->childSet.standing->Get<Engine::SpriteRenderer>();
    EXPECT_EQ(Engine::IsDrawnBefore(Engine::DrawKeyOf(*sneakers.shoesStates.RightRenderer), Engine::DrawKeyOf(drawing)),
              c.order == 40);
}

INSTANTIATE_TEST_SUITE_P(Dressing, WornShoes,
                         testing::Values(ShoeOrder{false, false, 60}, ShoeOrder{true, false, 40},
                                         ShoeOrder{false, true, 40}));

} // namespace
} // namespace Mirrowen::Extensions::Testing
