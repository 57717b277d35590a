// Dress forms under real frames and touches: their shoes stand where their body and pose say, an outfit put on at
// the start loses its support, hats and masks decide whether the wig shows, and a dress taken off folds again.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/wearables/gloves.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Fixture for dress forms. A test lays out its room first, fetches figures and things by name,
// then either moves things with a finger (PutOn, HoldOver) or calls a socket directly. Names in
// the room text must match the lookups, including those of children such as Outfit or Wig.
class Mannequins : public ExtensionsTest {
protected:
    MWECharacterMannequin& Form(const std::string& name) { return *Find(name).Get<MWECharacterMannequin>(); }
    // The finger aims at the middle of the touch area, not at the object's origin, because a worn
    // outfit's box hangs below its origin. With the adult box used further down, height 1.55 and
    // offset -0.75, the area runs from 0.025 above the origin to 1.525 below it. The centre is
    // read anew on each call, so it follows a thing that has moved or changed its collider.
    static Vec2 Grip(MWDraggableObject& d) {
        const Engine::Vec3 c = d.Physics()->DraggableCollider()->GetBounds().center;
        return {c.x, c.y};
    }
    // Takes the thing from wherever it lies now to a point 0.15 below the socket, the same point
    // HoldOver uses, so a preview and a real drop are tried at one place.
    void PutOn(MWDraggableObject& d, const Ref<MWSocket>& socket) {
        const Engine::Vec3 p = socket->GetTransform().Position();
        Carry(Grip(d), Vec2{p.x, p.y} - Vec2{0, 0.15f});
    }
    // Carries the thing over the socket and holds it there, the finger still down.
    void HoldOver(MWDraggableObject& d, const Ref<MWSocket>& socket) {
        const Engine::Vec3 p = socket->GetTransform().Position();
        // Both ends are fixed before the touch begins; the thing moves with the finger, so reading
        // its grip inside the loop would shift the path.
        const Vec2 from = Grip(d), to = Vec2{p.x, p.y} - Vec2{0, 0.15f};
        // The press gets a frame of its own at the grip, so that it lands on the thing before the
        // finger starts to move.
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        // Eight equal steps, one per frame: a path 6 units long advances 0.75 a frame. The cast to
        // float matters, since i / 8 in integers would stay 0 until the last step.
        for (int i = 1; i <= 8; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / 8)));
            Frames(1);
        }
        // Gives the preview time to appear and settle. The touch with id 1 stays open, so the
        // calling test has to end it with Up.
        Frames(20);
    }
    // The preview copies below an object, at any depth.
    static std::vector<Ref<MWEClothing>> PreviewsBelow(Engine::SceneObject& o) {
        // Copies are told from real clothes by the mark in their name, so a dress already worn by
        // the figure is not counted.
        std::vector<Ref<MWEClothing>> found;
        for (const Ref<MWEClothing>& c : o.GetAllInChildren<MWEClothing>(true))
            if (c->Owner().Name().find("(Preview)") != std::string::npos)
                found.push_back(c);
        return found;
    }
    // The tests compare this with 60 for shoes in front of the outfit and 40 for shoes behind it.
    static int OrderOf(MWEShoes& shoes) { return shoes.Get<MWDraggableObject>()->SortingOrder(); }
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
        // Apart from the scale these are local positions on the figure, so where the figure stands
        // in the room does not enter into them.
        float socketY, scale, rightX, leftX, outfitY;
    };
    // Sitting lifts an adult's shoe socket from -1.955 to 0 and brings the shoes closer, from
    // 0.199 to 0.17 either side. A baby's shoes stay put in both poses, but her outfit drops by
    // 0.032 when she sits. The seated child's shoes are not symmetric: -0.1 and 0.08.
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
    // The dress is written as a child of the form's Outfit, so it is worn from the start without
    // any touch. The form gets no pose here, which is why the overalls are later expected to be
    // Standing.
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  children:
    - {name: Outfit, children: [{name: Dress, use: wearables/dress}]}
- {name: Overalls, use: wearables/overalls, at: [3, -3]}
)");
    MWECharacterMannequin& form = Form("Form");
    // Fatal on failure, because the next line dereferences the socket's first child.
    ASSERT_EQ(form.socketData.outfit->Count(), 1);
    MWDraggableObject& dress = *form.socketData.outfit->FirstChild();
    EXPECT_FALSE(dress.Physics()->SupportCollider()->Enabled()) << "put on at the start, before the first frame";

    // Taking the dress off also empties the socket for the overalls that follow.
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
    // Reads the switch on the wig socket's own object, not on the wig inside it.
    auto wigShows = [&] { return form.socketData.wig->Owner().ActiveSelf(); };
    MWDraggableObject& crown = *Find("Crown").Get<MWDraggableObject>();
    MWDraggableObject& sunHat = *Find("Sun hat").Get<MWDraggableObject>();
    PutOn(crown, form.socketData.hat);
    ASSERT_TRUE(form.socketData.hat->Contains(crown));
    EXPECT_TRUE(wigShows()) << "a crown hides nothing";
    // The crown has to come off first, so that the sun hat alone accounts for the wig's
    // disappearance.
    Carry(Grip(crown), {4, 1});
    PutOn(sunHat, form.socketData.hat);
    ASSERT_TRUE(form.socketData.hat->Contains(sunHat));
    EXPECT_FALSE(wigShows()) << "a sun hat hides the wig";
    Carry(Grip(sunHat), {4, 1});
    EXPECT_TRUE(wigShows()) << "back when the hat is off";
}

// On a figure an outfit's touch area is a fixed box for the figure's body, and a glove is sized by the body alone.
TEST_F(Mannequins, AnOutfitTakesItsFiguresBoxAndAGloveItsFiguresSize) {
    // The clothes may share one spot because no finger has to pick them out: the sockets are given
    // them directly through Receive.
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
        // The baby needs an outfit of her own, since a figure refuses outfits of the wrong size;
        // the other three figures take turns with the one Dress.
        const char* dress;
        Vec2 size, offset;
        float glove;
    };
    // The boxes start near the outfit's origin and hang down. The teenager's is 0.8416 high with
    // its centre at -0.4208, exactly half, so its top is at 0; the baby's top is at -0.21 + 0.19 =
    // -0.02.
    const Case cases[] = {
        {"Adult", "Dress", {1.25f, 1.55f}, {0, -0.75f}, 1},
        {"Teenager", "Dress", {0.82409f, 0.8416f}, {0, -0.4208f}, 0.67f},
        {"Child", "Dress", {0.588f, 0.7108f}, {0.0026f, -0.3616f}, 0.55f},
        {"Baby", "Baby dress", {0.26f, 0.38f}, {0.003f, -0.21f}, 0.53f},
    };
    // Things let go on the floor go under it.
    const auto thing = [&](const std::string& name) -> MWDraggableObject& {
        // Find throws when the path does not exist, so the plain name is tried first and the place
        // under the floor second. If both fail, the second exception leaves the lambda and fails
        // the test.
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
        // The collider is held by its base type; the cast gives null for any other shape, and the
        // assert stops the test before the box is read.
        auto* box = dynamic_cast<Engine::BoxCollider2D*>(dress.Physics()->DraggableCollider().Get());
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(box->Size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(box->Offset().x, c.offset.x, 1e-4f);
        EXPECT_NEAR(box->Offset().y, c.offset.y, 1e-4f);
        // The next figure may need this same dress, so it must leave the socket before the round
        // ends.
        form.socketData.outfit->Discard(dress);

        MWDraggableObject& mitten = thing("Mitten");
        ASSERT_TRUE(form.socketData.gloveLeft->Receive(mitten));
        Frames(2);
        // Mirroring is a negative x scale and leaves y positive: on the teenager the mitten reads
        // -0.67 by 0.67.
        EXPECT_NEAR(mitten.Scale().x, -c.glove, 1e-4f) << "mirrored on the left hand";
        EXPECT_NEAR(mitten.Scale().y, c.glove, 1e-4f);
        form.socketData.gloveLeft->Discard(mitten);
        Frames(2);
        // Checks both that the size is restored and that the mirroring is undone, since x must be
        // positive again.
        EXPECT_NEAR(mitten.Scale().x, 1, 1e-4f) << "off the hand, its own size again";
    }
}

// A dress carried over a seated figure shows worn in the figure's pose and size before it is let go, and while it is
// over the figure the figure's shoes go behind it when it asks for that; away again, the worn dress decides.
TEST_F(Mannequins, AnOutfitCarriedOverAFigurePreviewsInItsPoseAndSortsItsShoes) {
    WakePoses();
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  with: {body: Adult, pose: Sitting}
  children:
    - {name: Outfit, children: [{name: Dress, use: wearables/dress}]}
    - {name: Shoes, children: [{name: Sneakers, use: wearables/sneakers}]}
- {name: Overalls, use: wearables/overalls, at: [3, -3], MWEClothing: {forceShoesBack: true}}
)");
    MWECharacterMannequin& form = Form("Form");
    MWEShoes& sneakers = *form.socketData.shoes->FirstChild()->Get<MWEShoes>();
    // The starting value for the checks below: the worn dress does not ask for shoes at the back,
    // while the overalls do.
    ASSERT_EQ(OrderOf(sneakers), 60) << "in front of the worn dress";
    EXPECT_FALSE(form.socketData.shoes->Get<Engine::SortingGroup>()->Enabled()) << "the pair sorts itself";

    MWDraggableObject& overalls = *Find("Overalls").Get<MWDraggableObject>();
    HoldOver(overalls, form.socketData.outfit);
    const std::vector<Ref<MWEClothing>> previews = PreviewsBelow(form.Owner());
    ASSERT_EQ(previews.size(), 1u);
    MWEClothing& preview = *previews[0];
    EXPECT_EQ(preview.ClothState(), MWEClothing::ClothStateType::Sitting) << "the figure's own pose";
    EXPECT_TRUE(preview.adultSet.sitting->ActiveSelf());
    EXPECT_FALSE(preview.folded->ActiveSelf());
    // The size is applied to the node that holds the drawings, so it is read there and not from
    // the preview's own transform.
    EXPECT_NEAR(preview.DraggableObject()->Sprites()->Scale().x, 1.3f, 1e-4f) << "an adult's size";
    EXPECT_EQ(OrderOf(sneakers), 40) << "behind the overalls that are about to go on";

    // The finger leaves the figure while still pressed. The preview's end and the return to 60 are
    // therefore caused by moving away, not by letting go, which comes after the checks.
    TouchScript::Move(1, Pixel({4, 1}));
    Frames(20);
    EXPECT_TRUE(PreviewsBelow(form.Owner()).empty());
    EXPECT_EQ(OrderOf(sneakers), 60) << "the worn dress decides again";
    TouchScript::Up(1, Pixel({4, 1}));
    Frames(2);
}

// A figure that senses its outfit with a target of its own hangs the preview there, where the outfit will go.
TEST_F(Mannequins, APreviewHangsFromTheTargetTheSocketSensesWith) {
    // The hanger is a child of the outfit socket, 0.1 above it, and carries the target that senses
    // outfits.
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  with: {body: Adult}
  children:
    - name: Outfit
      children:
        - {name: Hanger, at: [0, 0.1], MWTaggedSensitiveTarget: {targets: [Socket], tagName: {name: "Default\\CharOutfit"}, radius: 0}}
- {name: Dress, use: wearables/dress, at: [3, -3]}
)");
    MWECharacterMannequin& form = Form("Form");
    HoldOver(*Find("Dress").Get<MWDraggableObject>(), form.socketData.outfit);
    const std::vector<Ref<MWEClothing>> previews = PreviewsBelow(form.Owner());
    ASSERT_EQ(previews.size(), 1u);
    // A preview hung from the socket itself would have Outfit as its parent's name.
    EXPECT_EQ(previews[0]->GetTransform().Parent()->Owner().Name(), "Hanger");
    // Lifts the finger where HoldOver left it: the form is at -1.5, an adult's outfit socket 0.45
    // above that and the finger 0.15 below the socket, which gives -1.2.
    TouchScript::Up(1, Pixel({-3, -1.2f}));
    Frames(2);
}

// Baby outfits fit only baby figures and other outfits only the other figures, as on dolls.
TEST_F(Mannequins, AFigureTakesOnlyOutfitsOfItsSize) {
    Room(R"(
- {name: Adult, use: wearables/mannequin, at: [-4, -1.5], with: {body: Adult}}
- {name: Baby, use: wearables/mannequin, at: [2, -1.5], with: {body: Baby}}
- {name: Baby dress, use: wearables/dress, at: [5, -3], MWEClothing: {babySize: true}}
- {name: Dress, use: wearables/dress, at: [6.5, -3]}
)");
    struct Case {
        const char* figure;
        const char* outfit;
        bool fits;
    };
    // The baby dress is tried twice, first refused by the adult and then accepted by the baby, so
    // one refusal must not spoil it for the next figure.
    const Case cases[] = {{"Adult", "Baby dress", false}, {"Baby", "Dress", false}, {"Baby", "Baby dress", true}};
    // Things let go on the floor go under it: they are kept by name.
    std::map<std::string, MWDraggableObject*> outfits;
    for (const char* name : {"Baby dress", "Dress"})
        outfits[name] = Find(name).Get<MWDraggableObject>().Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outfit) + " on " + c.figure);
        MWDraggableObject& outfit = *outfits.at(c.outfit);
        const Ref<MWSocket> socket = Form(c.figure).socketData.outfit;
        // The grip is read at this moment, so a refused outfit is picked up again from wherever it
        // fell.
        PutOn(outfit, socket);
        EXPECT_EQ(socket->Contains(outfit), c.fits);
        // An accepted outfit is taken out again; a refused one must be folded, with no worn look
        // left over from being held above the figure.
        if (c.fits)
            socket->Discard(outfit);
        else
            EXPECT_EQ(outfit.Get<MWEClothing>()->ClothState(), MWEClothing::ClothStateType::Folded);
        Frames(2);
    }
}

// What a figure wears keeps the figure's size when it is switched off and on, and the receive steps run again show
// the worn drawing even when the outfit is already in the figure's pose.
TEST_F(Mannequins, AWornOutfitKeepsTheFiguresSizeAndLook) {
    WakePoses();
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -1.5]
  with: {body: Adult}
  children:
    - {name: Outfit, children: [{name: Dress, use: wearables/dress}]}
)");
    MWECharacterMannequin& form = Form("Form");
    MWDraggableObject& worn = *form.socketData.outfit->FirstChild();
    MWEClothing& dress = *worn.Get<MWEClothing>();
    Frames(20);
    ASSERT_NEAR(worn.Sprites()->Scale().x, 1.3f, 1e-4f);

    // The size is spoiled on purpose: a 1.3 found afterwards can only have been set again by
    // switching the outfit off and on.
    worn.Sprites()->SetScale({1, 1});
    worn.Owner().SetActive(false);
    worn.Owner().SetActive(true);
    Frames(20);
    EXPECT_NEAR(worn.Sprites()->Scale().x, 1.3f, 1e-4f) << "switched on again";

    ASSERT_EQ(dress.ClothState(), MWEClothing::ClothStateType::Standing);
    // All drawings are hidden while the state still says Standing, then the receive step is run by
    // hand. If it skipped its work for an unchanged pose, the dress would stay invisible.
    dress.HideAll();
    dress.AddToSocket(Ref<MWBehaviour>(&dress), form.socketData.outfit);
    EXPECT_TRUE(dress.adultSet.standing->ActiveSelf()) << "the figure's pose is taken even when it is the same";
}

// On a figure a pair of shoes stays touchable and is drawn against the outfit; a finger takes it off again, and
// then it stands on what is under it like any pair.
TEST_F(Mannequins, ShoesOnAFigureAreSortedAndAFingerTakesThemOffAgain) {
    Room(R"(
- name: Form
  use: wearables/mannequin
  at: [-3, -0.5]
  with: {body: Adult}
  children:
    - {name: Outfit, children: [{name: Dress, use: wearables/dress, MWEClothing: {forceShoesBack: true}}]}
- {name: Sneakers, use: wearables/sneakers, at: [3, -3]}
)");
    MWECharacterMannequin& form = Form("Form");
    MWDraggableObject& pair = *Find("Sneakers").Get<MWDraggableObject>();
    MWEShoes& sneakers = *pair.Get<MWEShoes>();
    PutOn(pair, form.socketData.shoes);
    ASSERT_TRUE(form.socketData.shoes->Contains(pair));
    // The shoes keep a link to the figure that wears them, and it must be null again once they are
    // off.
    EXPECT_EQ(sneakers.Mannequin().Get(), &form);
    EXPECT_TRUE(pair.Physics()->DraggableCollider()->Enabled()) << "a finger can take them";
    EXPECT_FALSE(pair.Physics()->SupportCollider()->Enabled());
    EXPECT_EQ(OrderOf(sneakers), 40) << "behind a dress that puts shoes back";
    EXPECT_TRUE(sneakers.shoesStates.LeftRenderer->FlipX()) << "on the figure's feet";

    // The pair is let go in the air beside the figure, so it has to fall before it can rest on
    // anything.
    Carry(Grip(pair), {3, 0});
    EXPECT_FALSE(form.socketData.shoes->Contains(pair));
    EXPECT_EQ(sneakers.Mannequin().Get(), nullptr);
    EXPECT_TRUE(pair.Physics()->SupportCollider()->Enabled()) << "it stands on things again";
    EXPECT_TRUE(sneakers.shoesStates.IsDragSetup()) << "side by side again";
    // Time for the fall; landing shows in the parent, which becomes the floor.
    RunFor(1.5f);
    EXPECT_EQ(pair.GetTransform().Parent()->Owner().Name(), "Floor") << "it lands";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
