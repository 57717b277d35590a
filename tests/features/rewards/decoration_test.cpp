// Decoration looks: paging that skips locked looks and ends after one round, the look a restored room keeps, the
// check mark, one open panel at a time, and the mode button that offers decoration by room.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_identifier.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "features/rewards/decoration_mode.hpp"
#include "features/rewards/decoration_options.hpp"
#include "features/rewards/seasonal_decorations.hpp"
#include "features/rewards/trip_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Tests how decoratable things, their panels of looks and the mode button act together. MakeThing
// builds a thing with a sprite, a panel and a decor button; a test then pages or taps and reads
// the indices, sprites and active flags that result. Tags decide which looks can be reached, and
// the mode button takes its things and their rooms from decorationObjects, which the tests fill
// before the button's first frame. The Christmas test stands apart and checks that undressing
// restores the location.
struct Decoration : TripTest {
    struct Thing {
        DecorationObjectButton* object;
        DecorationOptionsScroller* options;
        Engine::SceneObject* button;
        Engine::SceneObject* mark;
        Engine::SpriteRenderer* renderer;
    };
    // Index 0 is the base look's sprite, index 1 that of each tagged look, and index 2 serves the
    // Christmas background. Tagged looks share a sprite, so a test that must tell them apart
    // compares indices.
    std::vector<Ref<Engine::Sprite>> pictures;
    int nextId = 9100;

    Decoration() {
        for (int i = 0; i < 3; ++i) {
            auto* s = new Engine::Sprite();
            assets.push_back(s);
            pictures.emplace_back(s);
        }
    }
    // A thing with the looks [base, then one per tag], made inactive so that a test can set it up before it starts.
    Thing MakeThing(const std::string& name, std::vector<ObjectUniqueTag*> tags, int activeIndex = 0) {
        auto& o = Make(name);
        o.SetActive(false);
        o.Add<Core::MWIdentifier>().ID = nextId++;
        Thing t;
        t.renderer = &o.Add<Engine::SpriteRenderer>();
        auto& parts = o.Add<DecorationSpriteRenderer>();
        parts.spritesList = pictures;
        auto& panel = Make("Options", &o);
        panel.SetActive(false);
        t.options = &panel.Add<DecorationOptionsScroller>();
        // The base look carries true and no tag, so it is open whatever the tags say; the looks
        // added below carry false and depend on their tag being unlocked.
        t.options->scrollerItems.push_back({pictures[0], true, {}});
        for (ObjectUniqueTag* tag : tags)
            t.options->scrollerItems.push_back({pictures[1], false, Ref<ObjectUniqueTag>(tag)});
        t.options->activeIndex = activeIndex;
        auto& check = Make("Check", &panel);
        t.options->checkMarkClickable = Ref<MWClickableObject>(&check.Add<MWClickableObject>());
        t.button = &Make("Decor button", &o);
        t.button->Add<MWClickableObject>();
        t.button->SetActive(false);
        t.mark = &Make("Mark", t.button);
        t.mark->SetActive(false);
        t.object = &o.Add<DecorationObjectButton>();
        t.object->decorButtonGameObject = Ref<Engine::SceneObject>(t.button);
        t.object->options = Ref<DecorationOptionsScroller>(t.options);
        t.object->contentClickable = t.options->checkMarkClickable;
        t.object->exclamationMark = Ref<Engine::SceneObject>(t.mark);
        t.object->rGameObjects.emplace_back(&o);
        o.SetActive(true);
        // The panel has an inactive flag of its own, so waking the thing leaves it asleep. One
        // frame awake lets the scroller start before a test pages it; switching it off again gives
        // the closed state the panel tests begin from.
        panel.SetActive(true);
        Frames(1);
        panel.SetActive(false);
        return t;
    }
    void TapDecor(Thing& t) { t.button->Get<MWClickableObject>()->SimulatePointerDown({}); }
};

TEST_F(Decoration, PagingSkipsLockedLooksBothWays) {
    auto& locked = Tag();
    auto& won = Tag(true);
    Thing bed = MakeThing("Bed cover", {&locked, &won});
    struct Step {
        bool right;
        int shows;
    };
    // The steps run on from one another over looks 0 (base), 1 (locked) and 2 (won): right from 0
    // passes 1 and shows 2, right from 2 wraps to 0, left from 0 wraps to 2, left from 2 passes 1
    // back to 0.
    for (const Step& s : {Step{true, 2}, Step{true, 0}, Step{false, 2}, Step{false, 0}}) {
        if (s.right)
            bed.options->PageRight();
        else
            bed.options->PageLeft();
        EXPECT_EQ(bed.options->currentIndex, s.shows) << (s.right ? "right" : "left");
    }
}

TEST_F(Decoration, WithNoLookAvailablePagingStopsAfterOneRound) {
    auto& o = Make("Panel");
    auto& options = o.Add<DecorationOptionsScroller>();
    auto& tag = Tag();
    // Neither look can be shown: the first waits for a locked tag, the second is not open and has
    // no tag to open it. A search that ran until it found an available look would never end, so a
    // failure here can show as a hang.
    options.scrollerItems = {{pictures[0], false, Ref<ObjectUniqueTag>(&tag)}, {pictures[1], false, {}}};
    Frames(1);
    options.PageRight();
    options.PageLeft();
    EXPECT_EQ(options.currentIndex, 0) << "the panel stays where it was";
}

TEST_F(Decoration, ARestoredThingKeepsItsLookAndTheCheckMarkShowsADifference) {
    auto& won = Tag(true);
    Thing bed = MakeThing("Bed cover", {&won}, 1);
    EXPECT_EQ(bed.options->activeIndex, 1) << "the saved look is not overwritten at the start";
    EXPECT_EQ(bed.renderer->GetSprite().Get(), pictures[1].Get());
    EXPECT_FALSE(bed.options->checkMarkClickable->Owner().ActiveSelf());
    bed.options->PageRight();
    EXPECT_TRUE(bed.options->checkMarkClickable->Owner().ActiveSelf());
    bed.options->PageRight();
    EXPECT_FALSE(bed.options->checkMarkClickable->Owner().ActiveSelf()) << "back on the look worn";

    // Leaves look 0 on show while look 1 is still worn: paging moves currentIndex, and activeIndex
    // follows when the check mark is tapped.
    bed.options->PageRight();
    std::string applied;
    bed.object->OnDecorChangedEvent.Add(nullptr,
                                        [&applied](const std::string&, const std::string& look) { applied = look; });
    bed.options->checkMarkClickable->SimulatePointerDown({});
    EXPECT_EQ(bed.options->activeIndex, 0);
    EXPECT_EQ(bed.renderer->GetSprite().Get(), pictures[0].Get());
    EXPECT_EQ(applied, "Bed cover_default");

    // The rug has looks 0 and 1, so using 7 as an index would read past the end of the list.
    Thing rug = MakeThing("Rug", {&won}, 7);
    EXPECT_EQ(rug.options->activeIndex, 0) << "a saved look outside the looks starts from the first";
}

TEST_F(Decoration, TheModeButtonOffersTheRoomsDecorationAndOneOpenPanelAtATime) {
    auto& won = Tag(true);
    auto& locked = Tag();
    Thing bed = MakeThing("Bed cover", {&won});
    Thing rug = MakeThing("Rug", {&won});
    Thing wall = MakeThing("Wallpaper", {&locked});
    auto& m = Make("Decoration");
    auto& holder = Make("Button", &m);
    holder.Add<Engine::Button>();
    holder.SetActive(false);
    auto& mode = m.Add<DecorationUIButton>();
    mode.parentButton = Ref<Engine::SceneObject>(&holder);
    // Two things share the Kitchen, so that one panel can close the other; the wallpaper is alone
    // in the Attic with nothing but its base look to wear.
    for (auto [thing, room] : {std::pair{&bed, "Kitchen"}, std::pair{&rug, "Kitchen"}, std::pair{&wall, "Attic"}})
        mode.decorationObjects.push_back({Core::RComponent(thing->object), room});
    Frames(1);

    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(holder.ActiveSelf()) << "the attic's only look is locked";
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    ASSERT_TRUE(holder.ActiveSelf());

    mode.UIButtonPressed();
    EXPECT_TRUE(bed.button->ActiveSelf());
    EXPECT_FALSE(wall.button->ActiveSelf());
    TapDecor(bed);
    EXPECT_TRUE(bed.options->Owner().ActiveSelf());
    TapDecor(rug);
    EXPECT_FALSE(bed.options->Owner().ActiveSelf()) << "the second panel closed the first";
    EXPECT_TRUE(rug.options->Owner().ActiveSelf());

    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(mode.buttonsActive) << "a room without decoration ends the mode";
    EXPECT_FALSE(rug.options->Owner().ActiveSelf());
    EXPECT_FALSE(rug.button->ActiveSelf());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    mode.UIButtonPressed();
    // The change of room, not a tap, shut the rug's panel. If the rug still counted as open, this
    // tap would be spent on closing it.
    TapDecor(rug);
    EXPECT_TRUE(rug.options->Owner().ActiveSelf()) << "the first tap after the mode came back opens it";
}

TEST_F(Decoration, ALookUnlockedMarksItsThingAndTheModeButton) {
    auto& later = Tag();
    auto& won = Tag(true);
    Thing bed = MakeThing("Bed cover", {&won, &later});
    auto& m = Make("Decoration");
    auto& holder = Make("Button", &m);
    holder.Add<Engine::Button>();
    auto& modeMark = Make("Mark", &holder);
    modeMark.SetActive(false);
    auto& mode = m.Add<DecorationUIButton>();
    mode.parentButton = Ref<Engine::SceneObject>(&holder);
    mode.exclamationMark = Ref<Engine::SceneObject>(&modeMark);
    mode.decorationObjects.push_back({Core::RComponent(bed.object), "Kitchen"});
    Frames(1);
    later.SetIsUnlocked(true);
    // Read with no frame in between, so the unlocking must reach the thing at once. The mark sits
    // under a decor button that is still hidden; ActiveSelf reads the mark's own flag, not its
    // parent's.
    EXPECT_TRUE(bed.mark->ActiveSelf());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_TRUE(modeMark.ActiveSelf());
    mode.UIButtonPressed();
    EXPECT_FALSE(modeMark.ActiveSelf());
    TapDecor(bed);
    EXPECT_FALSE(bed.mark->ActiveSelf());
}

TEST_F(Decoration, DressingForChristmasAndUndressingLeavesTheLocationAsItWas) {
    auto& background = Make("Background").Add<Engine::SpriteRenderer>();
    background.SetSprite(pictures[0]);
    auto& tree = Make("Tree");
    auto& parent = Make("Hall");
    auto& prop = Make("Garland");
    prop.SetActive(false);
    auto& marked = Make("Star");
    marked.Add<ChristmasObject>();
    marked.SetActive(false);
    auto& controller = Make("Christmas").Add<ChristmasDecorationController>();
    // The entry holds the renderer, the Christmas sprite and the sprite to return to, in that
    // order. The last is what the background wears now, so undressing can be compared with the
    // start.
    controller._christmasBackgrounds.push_back({Ref<Engine::SpriteRenderer>(&background), pictures[2], pictures[0]});
    controller._objectsToBeHide.push_back({Ref<Engine::SceneObject>(&tree)});
    controller._nonSaveChristmasDecorations.push_back(
        {Ref<Engine::Transform>(&parent.GetTransform()), Ref<Engine::SceneObject>(&prop)});
    controller._nonSaveChristmasDecorations.push_back(
        {Ref<Engine::Transform>(&parent.GetTransform()), Ref<Engine::SceneObject>(&marked)});
    Frames(1);
    EXPECT_EQ(controller.ValidateChristmasDecorations(), (Engine::Color{0, 1, 0, 1}));

    // The garland's template lacks the ChristmasObject marker, so dressing adds it and logs an
    // error, which has to be allowed beforehand.
    AllowError("Added ChristmasObject component on");
    controller.SetupChristmasDecorations();
    EXPECT_TRUE(controller.CheckChristmasDecorations());
    EXPECT_EQ(background.GetSprite().Get(), pictures[2].Get());
    EXPECT_FALSE(tree.ActiveSelf());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    for (Engine::Transform* child : parent.GetTransform().Children()) {
        child->Owner().SetActive(true);
        EXPECT_TRUE(child->Owner().Get<ChristmasObject>()) << "every prop is marked, marked in its template or not";
    }
    EXPECT_EQ(controller.ValidateChristmasDecorations(), (Engine::Color{1, 0, 0, 1}));

    controller.RemoveChristmasDecorations();
    EXPECT_FALSE(controller.CheckChristmasDecorations());
    // No frame has run since the removal, so the props must leave their parent at once and not at
    // some later destruction.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_EQ(background.GetSprite().Get(), pictures[0].Get());
    EXPECT_TRUE(tree.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Features::Testing
