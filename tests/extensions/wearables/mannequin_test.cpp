// Dress forms under real frames and touches: their shoes stand where their body and pose say, an outfit put on at
// the start loses its support, hats and masks decide whether the wig shows, and a dress taken off folds again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/gloves.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Mannequins : public ExtensionsTest {
protected:
    MWECharacterMannequin& Form(const std::string& name) { return *Find(name).Get<MWECharacterMannequin>(); }
    static Vec2 Grip(MWDraggableObject& d) {
        const Engine::Vec3 c = d.Physics()->DraggableCollider()->GetBounds().center;
        return {c.x, c.y};
    }
    void PutOn(MWDraggableObject& d, const Ref<MWSocket>& socket) {
        const Engine::Vec3 p = socket->GetTransform().Position();
        Carry(Grip(d), Vec2{p.x, p.y} - Vec2{0, 0.15f});
    }
};

TEST_F(Mannequins, ShoesStandWhereTheBodyAndPoseSay) {
    Room(R"(
- {name: Adult standing, use: wearables/mannequin, at: [-6, 0], with: {body: Adult}}
- {name: Adult sitting, use: wearables/mannequin, at: [-3, 0], with: {body: Adult, pose: Sitting}}
- {name: Child sitting, use: wearables/mannequin, at: [0, 0], with: {body: Child, pose: Sitting}}
- {name: Baby sitting, use: wearables/mannequin, at: [3, 0], with: {body: Baby, pose: Sitting}}
- {name: Baby standing, use: wearables/mannequin, at: [6, 0], with: {body: Baby}}
)");
    struct Case {
        const char* name;
        float socketY, scale, rightX, leftX, outfitY;
    };
    const Case cases[] = {
        {"Adult standing", -1.955f, 1, -0.199f, 0.199f, 0.45f}, {"Adult sitting", 0, 1, -0.17f, 0.17f, 0.45f},
        {"Child sitting", -0.8f, 0.6f, -0.1f, 0.08f, 0.45f},    {"Baby sitting", -0.54f, 1, -0.2f, 0.2f, -0.032f},
        {"Baby standing", -0.54f, 1, -0.2f, 0.2f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MWECharacterMannequin& m = Form(c.name);
        EXPECT_NEAR(m.socketData.shoes->LocalPositionY(), c.socketY, 1e-4f);
        EXPECT_NEAR(m.socketData.shoes->LocalPositionX(), 0, 1e-4f);
        EXPECT_NEAR(m.socketData.shoes->Scale().x, c.scale, 1e-4f);
        EXPECT_NEAR(m.rightShoePos.x, c.rightX, 1e-4f);
        EXPECT_NEAR(m.leftShoePos.x, c.leftX, 1e-4f);
        EXPECT_NEAR(m.socketData.outfit->LocalPositionY(), c.outfitY, 1e-4f) << "only a baby's is lowered";
    }
}

TEST_F(Mannequins, OutfitsFitTheFigureAndFoldWhenTakenOff) {
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  children:
    - {name: Outfit, children: [{name: Dress, use: wearables/dress}]}
- {name: Overalls, use: wearables/overalls, at: [3, -3]}
)");
    MWECharacterMannequin& form = Form("Form");
    ASSERT_EQ(form.socketData.outfit->Count(), 1);
    MWDraggableObject& dress = *form.socketData.outfit->FirstChild();
    EXPECT_FALSE(dress.Physics()->SupportCollider()->Enabled()) << "put on at the start, before the first frame";

    Carry(Grip(dress), {2, 0});
    EXPECT_FALSE(form.socketData.outfit->Contains(dress));
    EXPECT_EQ(dress.Get<MWEClothing>()->ClothState(), MWEClothing::ClothStateType::Folded);
    EXPECT_TRUE(dress.Physics()->SupportCollider()->Enabled());

    MWDraggableObject& overalls = *Find("Overalls").Get<MWDraggableObject>();
    PutOn(overalls, form.socketData.outfit);
    ASSERT_TRUE(form.socketData.outfit->Contains(overalls));
    EXPECT_EQ(overalls.Get<MWEClothing>()->ClothState(), MWEClothing::ClothStateType::Standing)
        << "the figure's own pose";
    EXPECT_FALSE(overalls.Physics()->SupportCollider()->Enabled());
}

TEST_F(Mannequins, AHatThatHidesHairHidesTheWigAndOneThatHidesNothingLeavesIt) {
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  children:
    - {name: Wig, children: [{use: wearables/curly_wig}]}
- {name: Crown, use: wearables/crown, at: [1, -3]}
- {name: Sun hat, use: wearables/sun_hat, at: [3, -3]}
)");
    MWECharacterMannequin& form = Form("Form");
    auto wigShows = [&] { return form.socketData.wig->Owner().ActiveSelf(); };
    MWDraggableObject& crown = *Find("Crown").Get<MWDraggableObject>();
    MWDraggableObject& sunHat = *Find("Sun hat").Get<MWDraggableObject>();
    PutOn(crown, form.socketData.hat);
    ASSERT_TRUE(form.socketData.hat->Contains(crown));
    EXPECT_TRUE(wigShows()) << "a crown hides nothing";
    Carry(Grip(crown), {4, 1});
    PutOn(sunHat, form.socketData.hat);
    ASSERT_TRUE(form.socketData.hat->Contains(sunHat));
    EXPECT_FALSE(wigShows()) << "a sun hat hides the wig";
    Carry(Grip(sunHat), {4, 1});
    EXPECT_TRUE(wigShows()) << "back when the hat is off";
}

// On a figure an outfit's touch area is a fixed box for the figure's body, and a glove is sized by the body alone.
TEST_F(Mannequins, AnOutfitTakesItsFiguresBoxAndAGloveItsFiguresSize) {
    Room(R"(
- {name: Adult, use: wearables/mannequin, at: [-6, -1.5], with: {body: Adult}}
- {name: Teenager, use: wearables/mannequin, at: [-3, -1.5], with: {body: Teenager}}
- {name: Child, use: wearables/mannequin, at: [0, -1.5], with: {body: Child}}
- {name: Baby, use: wearables/mannequin, at: [3, -1.5], with: {body: Baby}}
- {name: Dress, use: wearables/dress, at: [6, -3]}
- {name: Baby dress, use: wearables/dress, at: [6, -3], MWEClothing: {babySize: true}}
- {name: Mitten, use: wearables/green_mitten, at: [6, -3]}
)");
    struct Case {
        const char* body;
        const char* dress;
        Vec2 size, offset;
        float glove;
    };
    const Case cases[] = {
        {"Adult", "Dress", {1.25f, 1.55f}, {0, -0.75f}, 1},
        {"Teenager", "Dress", {0.82409f, 0.8416f}, {0, -0.4208f}, 0.67f},
        {"Child", "Dress", {0.588f, 0.7108f}, {0.0026f, -0.3616f}, 0.55f},
        {"Baby", "Baby dress", {0.26f, 0.38f}, {0.003f, -0.21f}, 0.53f},
    };
    // Things let go on the floor go under it.
    const auto thing = [&](const std::string& name) -> MWDraggableObject& {
        try {
            return *Find(name).Get<MWDraggableObject>();
        } catch (const std::runtime_error&) {
            return *Find("Floor/" + name).Get<MWDraggableObject>();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        MWECharacterMannequin& form = Form(c.body);
        MWDraggableObject& dress = thing(c.dress);
        ASSERT_TRUE(form.socketData.outfit->Receive(dress));
        Frames(2);
        auto* box = dynamic_cast<Engine::BoxCollider2D*>(dress.Physics()->DraggableCollider().Get());
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(box->Size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(box->Offset().x, c.offset.x, 1e-4f);
        EXPECT_NEAR(box->Offset().y, c.offset.y, 1e-4f);
        form.socketData.outfit->Discard(dress);

        MWDraggableObject& mitten = thing("Mitten");
        ASSERT_TRUE(form.socketData.gloveLeft->Receive(mitten));
        Frames(2);
        EXPECT_NEAR(mitten.Scale().x, -c.glove, 1e-4f) << "mirrored on the left hand";
        EXPECT_NEAR(mitten.Scale().y, c.glove, 1e-4f);
        form.socketData.gloveLeft->Discard(mitten);
        Frames(2);
        EXPECT_NEAR(mitten.Scale().x, 1, 1e-4f) << "off the hand, its own size again";
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
