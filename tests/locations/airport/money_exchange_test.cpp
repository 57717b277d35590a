// The exchange counter under real touches: notes from the button into the slot, the glass of the window they pay
// for, the phone behind it, a fourth note given back, and what the slot does with things that are no notes.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/airport/main_hall/money_exchange.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds n pool entries with ids counting up from 20801, so Notes(5) ends at 20805. The
// twelve-space indent has to match the Pool's children list that the text is spliced into. Each
// note has two tags: Airport\Exchange is the slot's tag and Airport\Notes is the note spawner's.
std::string Notes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s +=
            "            - {name: Money " + std::to_string(i) +
            ", use: toys/draggable, with: {id: " + std::to_string(20801 + i) +
            R"(, picture: "emoji:💵", size: [0.6, 0.6], tags: [{socketTag: {name: Airport\Exchange}}, {socketTag: {name: Airport\Notes}}]}}
)";
    return s;
}

// Yields one pane of glass and its phone spawner, indented as children of Counter. Both sit at the
// same spot, so the tests tell them apart by which collider is enabled.
std::string Window(int k) {
    // Windows stand two units apart: k = 1, 2, 3 gives x = -2, 0, 2. These must agree with the x
    // values of moveToGlass and moveBackToGlass in the room text.
    const std::string n = std::to_string(k), x = std::to_string(-4 + 2 * k);
    return "  - {name: Glass " + n + ", at: [" + x +
           R"(, 2], layer: 8, BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
  - name: Phones )" +
           n + R"(
    use: toys/spawner
    at: [)" +
           x + R"(, 2]
    with: {tag: Airport\Phones, size: [1, 1]}
    MWClickSpawner: {generateInPointer: false}
    children:
      - name: Pool
        children:
          - {name: Phone )" +
           n + ", use: toys/draggable, with: {id: " + std::to_string(20850 + k) +
           R"(, picture: "emoji:📱", size: [0.5, 0.5], tags: [{socketTag: {name: Airport\Phones}}]}}
)";
}

class MoneyExchange : public AirportTest {
protected:
    // The pool manager is created and woken by hand before Room builds the spawners, and the
    // counter is looked up only once the room exists.
    MoneyExchange() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
        // The positions and times below are repeated as plain numbers in the tests. Notes come out
        // at moneySpawnHere (-5, -1) and go back to moneyGiveBackHere (-5.5, 1). The glass moves
        // between y = 2 and y = 3.2, and the Spawn and GiveBack clips last 0.5 s, which the 0.6 s
        // waits must outlast.
        Room(R"(
- name: Counter
  MWCAirportMoneyExchange:
    number1: ./Number 1
    number2: ./Number 2
    number3: ./Number 3
    offColor: [1, 1, 1, 0.3]
    onColor: [1, 1, 1, 1]
    eu: ./EU
    us: ./US
    gb: ./GB
    japan: ./JP
    glass1: ./Glass 1
    glass2: ./Glass 2
    glass3: ./Glass 3
    glassSpawner1: "./Phones 1#MWClickSpawner"
    glassSpawner2: "./Phones 2#MWClickSpawner"
    glassSpawner3: "./Phones 3#MWClickSpawner"
    moveToGlass1: [-2, 3.2, 0]
    moveToGlass2: [0, 3.2, 0]
    moveToGlass3: [2, 3.2, 0]
    moveBackToGlass1: [-2, 2, 0]
    moveBackToGlass2: [0, 2, 0]
    moveBackToGlass3: [2, 2, 0]
    trashSocket: ./Slot
    moneySpawner: "./Notes#MWClickableObject"
    clickToMoney: ./Button
    moneySpawnHere: [-5, -1]
    moneyGiveBackHere: [-5.5, 1]
    scrollingText1: ./Ticker 1
    scrollingText2: ./Ticker 2
    xPosToStartSecondScroll: -3
    tpTo: [0, -3, 0]
    animator: .
  Animator:
    controller:
      name: Counter
      defaultState: idle
      parameters: [{name: Spawn, kind: Trigger}, {name: Unspawn, kind: Trigger}, {name: GiveBack, kind: Trigger}]
      states:
        - name: idle
          clip: {name: idle, length: 1, loop: true}
          transitions:
            - {to: Spawn, conditions: [{parameter: Spawn, test: If}]}
            - {to: GiveBack, conditions: [{parameter: GiveBack, test: If}]}
        - {name: Spawn, clip: {name: spawn, length: 0.5}, transitions: [{to: idle, hasExitTime: true, exitTime: 1}]}
        - {name: GiveBack, clip: {name: give back, length: 0.5}, transitions: [{to: idle, hasExitTime: true, exitTime: 1}]}
  children:
  - {name: Number 1, SpriteRenderer: {}}
  - {name: Number 2, SpriteRenderer: {}}
  - {name: Number 3, SpriteRenderer: {}}
  - {name: EU, WorldText: {}}
  - {name: US, WorldText: {}}
  - {name: GB, WorldText: {}}
  - {name: JP, WorldText: {}}
  - {name: Ticker 1, at: [0, -3], WorldText: {text: news}}
  - {name: Ticker 2, at: [5, -3], WorldText: {text: news}}
  - {name: Button, at: [-6, -2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
  - {name: Slot, at: [5, 0], layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Airport\Exchange}, maxAcceptedItems: 0}}
  - name: Notes
    use: toys/spawner
    at: [-6, 3.2]
    with: {tag: Airport\Notes, size: [0.6, 0.6], pause: 0}
    MWClickSpawner: {generateInPointer: false}
    children:
      - name: Pool
        children:
)" + Notes(5) +
             Window(1) + Window(2) + Window(3) + R"(
- {name: Book, use: toys/draggable, at: [3, -3.4], with: {id: 20860, picture: "emoji:📕", size: [0.6, 0.6], tags: [{socketTag: {name: Airport\Exchange}}]}}
)");
        counter = &Component<MWCAirportMoneyExchange>("Counter");
    }
    // Runs before the base fixture's destructor. The pool is destroyed only if nothing has
    // destroyed it already.
    ~MoneyExchange() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        // The static pointer outlives the fixture, so it is cleared to keep the next test from
        // finding this test's manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Reads the collider's enabled flag, not whether the object is active: a closed window is
    // still there but hears no touch.
    bool Tappable(const std::string& path) { return Find("Counter/" + path).Get<Engine::Collider2D>()->Enabled(); }
    // The button's note, carried into the slot.
    void PayANote() {
        // Button, note and slot are touched at the coordinates from the room text. The wait must
        // outlast the spawn clip, or the press at (-5, -1) finds no note to pick up.
        Tap({-6, -2});
        RunFor(0.6f); // the machine's spawn
        Press({-5, -1});
        DragTo({5, 0});
        Release();
        Frames(2);
    }
    Core::MWPoolManager* pool = nullptr;
    MWCAirportMoneyExchange* counter = nullptr;
};

// The count selects a single window: a second note closes window 1 and opens window 2, so paying
// more replaces the choice and does not add to it.
TEST_F(MoneyExchange, TwoNotesOpenOnlyTheSecondWindowAndItsTapSpendsThemBoth) {
    EXPECT_FALSE(Tappable("Glass 1"));
    EXPECT_FALSE(Tappable("Phones 1"));
    PayANote();
    EXPECT_EQ(counter->moneyCount, 1);
    EXPECT_TRUE(Tappable("Glass 1"));
    PayANote();
    EXPECT_EQ(counter->moneyCount, 2);
    EXPECT_FALSE(Tappable("Glass 1"));
    EXPECT_TRUE(Tappable("Glass 2"));
    EXPECT_FALSE(Tappable("Glass 3"));
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(Find("Counter/Number 2").Get<Engine::SpriteRenderer>()->GetColor().a, 1) << "its number blinks";
    // Glass 2 and Phones 2 share this point. The tap goes to the glass and spends both notes at
    // once, which shuts all three panes to further taps.
    Tap({0, 2});
    EXPECT_EQ(counter->moneyCount, 0);
    for (const char* glass : {"Glass 1", "Glass 2", "Glass 3"})
        EXPECT_FALSE(Tappable(glass)) << glass;
    // Long enough for the blink to end at offColor's alpha of 0.3 and for the glass to travel from
    // y = 2 to 3.2.
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Find("Counter/Number 2").Get<Engine::SpriteRenderer>()->GetColor().a, 0.3f);
    EXPECT_NEAR(Find("Counter/Glass 2").GetTransform().LocalPosition().y, 3.2f, 0.01f) << "the glass slid open";
    ASSERT_TRUE(Tappable("Phones 2"));
    // Pressing the spawner brings out a phone, and dragging it clear of the window is what lets
    // the glass come back down.
    Press({0, 2});
    DragTo({0, -1});
    Release();
    RunFor(1.1f);
    EXPECT_FALSE(Tappable("Phones 2"));
    EXPECT_NEAR(Find("Counter/Glass 2").GetTransform().LocalPosition().y, 2, 0.01f) << "and shut behind the phone";
}

TEST_F(MoneyExchange, AFourthNoteIsGivenBackAndTheCountStaysAtThree) {
    for (int i = 0; i < 4; ++i)
        PayANote();
    EXPECT_EQ(counter->moneyCount, 3);
    // Outlasts the 0.5 s GiveBack clip, so the returned note is already in place when it is looked
    // for.
    RunFor(0.6f); // the machine gives it back
    int back = 0;
    // Any of the five pooled notes may be the one returned, so all are checked. Only an active
    // note within 0.3 of the give-back point counts, measured in x and y alone.
    for (int i = 0; i < 5; ++i) {
        auto& note = Named("Money " + std::to_string(i));
        back += note.ActiveInHierarchy() &&
                Engine::Distance(Vec2{note.GetTransform().Position().x, note.GetTransform().Position().y}, {-5.5f, 1}) <
                    0.3f;
    }
    EXPECT_EQ(back, 1) << "one note comes out at the give-back place";
    EXPECT_TRUE(Tappable("Glass 3"));
}

// Covers two cases at the slot: a note paid during the button's next wait, and a toy that shares
// the slot's tag without being a note.
TEST_F(MoneyExchange, ANotePaidWhileTheNextComesOutLeavesTheButtonWorkingAndABookIsLeftAlone) {
    Tap({-6, -2});
    RunFor(0.6f);
    Tap({-6, -2}); // the button's second note is on its way
    Press({-5, -1});
    DragTo({5, 0});
    Release();
    // Four frames are far shorter than the 0.5 s spawn clip, so the button must have been freed by
    // the payment and not by the clip running out.
    Frames(4);
    EXPECT_EQ(counter->moneyCount, 1);
    EXPECT_TRUE(Tappable("Button")) << "the wait that was cut short frees the button";
    // The book carries Airport\Exchange, the slot's own tag, but not Airport\Notes. Matching the
    // socket tag alone must therefore not be enough to be taken as money.
    Press({3, -3.4f});
    DragTo({5, 0});
    Release();
    Frames(4);
    EXPECT_TRUE(Named("Book").ActiveInHierarchy()) << "a book is not swallowed";
    EXPECT_EQ(counter->moneyCount, 1);
}

TEST_F(MoneyExchange, TheTickerTextsTakeTurnsAndTheRatesStayBelowTheirTops) {
    const float start2 = Find("Counter/Ticker 2").GetTransform().Position().x;
    // Text 1 has three units to go, from x = 0 to the line at -3, and needs about six seconds. The
    // checks at 5.8 s and 6.2 s lie on either side of that moment.
    RunFor(5.8f); // a unit for every two frames' time
    EXPECT_EQ(counter->tp, 1);
    RunFor(0.4f);
    EXPECT_EQ(counter->tp, 2) << "text 1 ran past the line, text 2 started again";
    EXPECT_NEAR(Find("Counter/Ticker 2").GetTransform().Position().x, 0, 0.2f);
    // Guards the check above: text 2 did not begin at x = 0, so being there now shows that it was
    // moved to tpTo.
    EXPECT_NE(start2, 0);
    RunFor(6.2f);
    EXPECT_EQ(counter->tp, 1) << "then text 2 ran out and text 1 started again";
    // std::stoi throws if the text does not begin with a number, so an unset rate fails the test
    // too. The ranges exclude their tops: 29 passes for EU and 30 does not.
    const int eu = std::stoi(Find("Counter/EU").Get<Engine::WorldText>()->text);
    const int jp = std::stoi(Find("Counter/JP").Get<Engine::WorldText>()->text);
    EXPECT_TRUE(eu >= 20 && eu < 30) << eu;
    EXPECT_TRUE(jp >= 60 && jp < 70) << jp;
}

} // namespace
} // namespace Mirrowen::Locations::Testing
