// The spellbook: the page turner, which page shows and when its buttons answer, and the dragon page's fire.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/cinema/magic_studio/spellbook.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three pages side by side, the dragon's the middle one; the page buttons lie below them.
constexpr const char* Book = R"(
- name: Book
  MWCCinemaSpellController:
    sets: [./Bubbles, ./Dragon, ./Lightning]
    leftButton: "/Left#MWClickableObject"
    rightButton: "/Right#MWClickableObject"
    image1: "./Flick 1#SpriteRenderer"
    image2: "./Flick 2#SpriteRenderer"
    dragonFire: "./Dragon#MWCCinemaDragonFireSpellbook"
    shareBugFixer: true
  children:
    - {name: Flick 1, SpriteRenderer: {sprite: "emoji:📄", enabled: false}}
    - {name: Flick 2, SpriteRenderer: {sprite: "emoji:📄", enabled: false}}
    - name: Bubbles
      layer: 8
      BoxCollider2D: {size: [3, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaBubbleSpellbook: {leftButton: "/Left#BoxCollider2D", rightButton: "/Right#BoxCollider2D", psInst: "./Bubbles#MWEInstantiateParticleSystem"}
      children:
        - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}}
    - name: Dragon
      active: false
      layer: 8
      BoxCollider2D: {size: [3, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaDragonFireSpellbook: {leftButton: "/Left#BoxCollider2D", rightButton: "/Right#BoxCollider2D", partInst: "./Fire#MWEInstantiateParticleSystem", dragonsHead: "./Head#SpriteRenderer", sleepingHead: "emoji:🐉", awakeHead: "emoji:🐲"}
      children:
        - {name: Head, SpriteRenderer: {sprite: "emoji:🐉"}}
        - {name: Fire, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
    - name: Lightning
      active: false
      layer: 8
      BoxCollider2D: {size: [3, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaLightningSpellbook: {leftButton: "/Left#BoxCollider2D", rightButton: "/Right#BoxCollider2D"}
- {name: Left, at: [-2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

// Every test here starts in a room freshly built from Book on its first page, the bubbles, since
// the dragon and lightning pages are switched off in the scene. The small helpers look things up
// by name at each call, so they need SetUp's Room to have run.
class SpellbookTest : public LocationTest {
protected:
    void SetUp() override { Room(Book); }
    MWCCinemaSpellController& book() { return Component<MWCCinemaSpellController>("Book"); }
    MWCCinemaDragonFireSpellbook& dragon() { return Component<MWCCinemaDragonFireSpellbook>("Dragon"); }
    // Reads the two buttons' colliders, because that is where the rest after a turn shows: a
    // button whose collider is off takes no touch. Both must be on, so false can also mean that
    // just one of them rests.
    bool ButtonsAnswer() {
        return Named("Left").Get<Engine::BoxCollider2D>()->Enabled() &&
               Named("Right").Get<Engine::BoxCollider2D>()->Enabled();
    }
    // Taps one button and waits out its rest. The wait of 0.75 seconds is longer than the 0.7 the
    // buttons stay deaf, so calls can follow one another directly; with a shorter wait the next
    // tap would be lost and the page count would be off.
    void Turn(const char* button) {
        // The std::string makes this compare the letters and not the two pointers. Any name but
        // Left presses the right button.
        Tap(button == std::string("Left") ? Vec2{-2, -2} : Vec2{2, -2});
        RunFor(0.75f);
    }
    std::string Head() { return Named("Head").Get<Engine::SpriteRenderer>()->GetSprite()->Name(); }
};

// Each row: the buttons pressed from the first page, and the page that shows then.
TEST_F(SpellbookTest, ThePagesTurnBothWaysAndWrapAtEitherEnd) {
    // Pages count from 0. From page 0, three presses to the right go 1, 2 and back to 0, and one
    // press to the left goes straight to 2.
    const std::pair<std::vector<const char*>, int> rows[] = {{{"Right"}, 1},
                                                             {{"Right", "Right"}, 2},
                                                             {{"Right", "Right", "Right"}, 0},
                                                             {{"Left"}, 2},
                                                             {{"Left", "Right"}, 0}};
    for (const auto& [presses, page] : rows) {
        // The room is built once for all the rows, so each row first pages on to page 0. After the
        // first row, which ends on page 1, that takes two turns: 1 to 2, then 2 to 0. The loop
        // leans on the wrap at the right end and would not finish without it.
        while (book().currentEnabled() != 0)
            Turn("Right");
        for (const char* b : presses)
            Turn(b);
        EXPECT_EQ(book().currentEnabled(), page) << presses.size() << " presses from " << presses.front();
    }
}

TEST_F(SpellbookTest, AFlickOfTwoPicturesShowsAndTheButtonsRestForSevenTenths) {
    auto& flick1 = Component<Engine::SpriteRenderer>("Flick 1");
    auto& flick2 = Component<Engine::SpriteRenderer>("Flick 2");
    Tap({2, -2}); // four frames
    // The frames of the tap already count towards the turn, so 0.05 seconds more are enough to
    // pass the first tenth, where picture one gives way to picture two.
    RunFor(0.05f);
    EXPECT_TRUE(!flick1.Enabled() && flick2.Enabled()) << "past a tenth, the second picture";
    RunFor(0.1f);
    EXPECT_FALSE(flick1.Enabled() || flick2.Enabled());
    // The flick is over well before the rest is: both pictures are gone while the buttons are
    // still deaf.
    EXPECT_FALSE(ButtonsAnswer());
    // The waits now add up to 0.65 seconds, and the tap's own frames carry the total past the 0.7
    // of the rest.
    RunFor(0.5f);
    EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(SpellbookTest, WhileAPageIsHeldItsButtonsTurnNoPage) {
    // Press leaves the finger down, unlike Tap, so the page counts as held until Release further
    // below.
    Press({0, 0});
    Frames(3);
    EXPECT_FALSE(ButtonsAnswer());
    EXPECT_TRUE(Component<MWCCinemaBubbleSpellbook>("Bubbles").Blowing());
    // The second touch is scripted directly with finger number 2, so that the first finger stays
    // down on the page while the button is tried.
    Engine::TouchScript::Down(2, Pixel({2, -2}));
    Frames(2);
    Engine::TouchScript::Up(2, Pixel({2, -2}));
    Frames(2);
    EXPECT_EQ(book().currentEnabled(), 0);
    Release();
    Frames(2);
    // Letting go gives the buttons back within two frames, without the 0.7 seconds a turn would
    // cost, as no turn took place.
    EXPECT_TRUE(ButtonsAnswer());
    EXPECT_FALSE(Component<MWCCinemaBubbleSpellbook>("Bubbles").Blowing());
}

// The dragon breathes only while the finger stays within 0.3 of the page's place, and sleeps when the page turns.
TEST_F(SpellbookTest, TheDragonBreathesFireWhileTheFingerStaysCloseAndSleepsAtAPageTurn) {
    // The dragon's page is the second, so one turn to the right switches it on. Before that the
    // dragon object is inactive and cannot be pressed.
    Turn("Right");
    Press({0, 0});
    Frames(3);
    EXPECT_EQ(Head(), "emoji:🐲");
    EXPECT_TRUE(dragon().Breathing());
    // The finger slides to one unit from the page's place at the origin, far over the 0.3 allowed,
    // and stays down all the while.
    DragTo({1, 0}, 4);
    Frames(2);
    EXPECT_EQ(Head(), "emoji:🐉") << "moved away beyond 0.3";
    EXPECT_FALSE(dragon().Breathing());
    // A distance of 0.1 is inside the 0.3 again. The finger was not lifted in between, so coming
    // back is enough to wake the dragon and no new press is needed.
    DragTo({0.1f, 0}, 4);
    Frames(2);
    EXPECT_TRUE(dragon().Breathing()) << "back close, the fire starts again";
    // A second finger on a button while the first holds the page turns nothing.
    Named("Right").Get<Engine::BoxCollider2D>()->SetEnabled(true);
    // The right button's collider was switched on by hand just above, so the deaf collider is not
    // what stops this touch. The page must hold at 1 even though the button can be hit.
    Engine::TouchScript::Down(2, Pixel({2, -2}));
    Frames(2);
    Engine::TouchScript::Up(2, Pixel({2, -2}));
    Frames(1);
    EXPECT_EQ(book().currentEnabled(), 1);
    EXPECT_TRUE(dragon().Breathing());
    // A turn that comes all the same puts the dragon to sleep.
    auto& right = Component<MWClickableObject>("Right");
    // Raising the button's own event goes past the touch handling, so the turn reaches the
    // listeners while the first finger still holds the dragon. The button passes itself as the
    // sender.
    right.OnPointerDown.Raise(Ref<MWBehaviour>(&right), Vec2{2, -2});
    Frames(1);
    EXPECT_FALSE(dragon().Breathing());
    EXPECT_EQ(Head(), "emoji:🐉");
}

// With no page switched on, a press turns nothing; the buttons still come back after the turn's rest.
TEST_F(SpellbookTest, WithNoPageShownTheButtonsComeBackWithoutASave) {
    // The other two pages are off from the start, so switching off the bubbles leaves no page on,
    // and currentEnabled answers -1 for that.
    Named("Bubbles").SetActive(false);
    Tap({2, -2});
    EXPECT_EQ(book().currentEnabled(), -1);
    RunFor(0.75f);
    EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(SpellbookTest, ASaveMidTurnHidesTheFlickAndFreesTheButtons) {
    Tap({2, -2});
    // The save comes right after the tap, with the flick and the rest still under way. No frame
    // runs between this and the next check, so the buttons must be freed inside the raise itself
    // and not in a later update.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(ButtonsAnswer());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Flick 1").Enabled());
    RunFor(0.3f);
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Flick 2").Enabled()) << "the turn's steps are cancelled";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
