#include <gtest/gtest.h>

#include "diagnostics/diagnostics_fixture.hpp"
#include "diagnostics/hearts_panel.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

class HeartsPanelTest : public DiagnosticsTest {
protected:
    // The panel, switched on once its counter is set, over a room with two hearts (one switched off) and gifts.
    AutoTest_Hearts& Panel(int count, const std::string& prefix = "Gift ") {
        hearts = &Asset<Features::CurrencyType>("hearts", "CurrencyType: {_GUID: 0123456789abcdef0123456789abcdef}");
        hearts->SetAmount(count);
        LoadScene(R"(
- name: Panel
  active: false
  AutoTest_Hearts:
    buttons: [./Add 1, ./Take 1, ./None, ./Add 7]
    showButton: ./Show
    hideButton: ./Hide
    showGiftsButton: ./Show gifts
    hideGiftsButton: ./Hide gifts
    resetGiftsButton: ./Hide again
    progress: ./Bar
    hearts: ./Count
  children:
    - {name: Add 1, Button: {}}
    - {name: Take 1, Button: {}}
    - {name: None, Button: {}}
    - {name: Add 7, Button: {}}
    - {name: Show, Button: {}}
    - {name: Hide, Button: {}}
    - {name: Show gifts, Button: {}}
    - {name: Hide gifts, Button: {}}
    - {name: Hide again, Button: {}}
    - {name: Bar, Image: {}}
    - {name: Count, Text: {}}
- name: Room
  MWRoom: {RoomTag: {RoomName: Den}}
  children:
    - {name: Heart 1, use: rewards/heart}
    - {name: Heart 2, use: rewards/heart, active: false}
    - {name: Gift kite, active: false, MWGiftItem: {RoomTag: {RoomName: Den}, particleSystemPrefab: ../Sparkles}}
    - {name: Gift drum}
    - {name: Gift ball}
    - {name: Toy car}
    - {name: Sparkles}
- {name: Saver, RevealedGiftsSaver: {}}
)");
        auto& panel = *Find("Panel").Get<AutoTest_Hearts>();
        panel.sharedHeartCurrency = Ref<Features::CurrencyType>(hearts);
        panel.giftsNamePrefix = prefix;
        Find("Panel").SetActive(true);
        Frames(1);
        return panel;
    }
    float Bar() { return Find("Panel/Bar").Get<Engine::Image>()->FillAmount(); }
    Features::CurrencyType* hearts = nullptr;
};

// The steps move the counter, below 0 too, and the bar and the count follow; a reset at 0 tells nothing but still
// shows the count.
TEST_F(HeartsPanelTest, TheCounterStepsMoveTheSharedHearts) {
    const struct {
        const char* name;
        int from;
        std::vector<const char*> presses;
        int to;
        float bar;
        int told;
    } cases[] = {
        {"seven more from six", 6, {"Panel/Add 7"}, 13, 1.f, 1},
        {"three fewer from one", 1, {"Panel/Take 1", "Panel/Take 1", "Panel/Take 1"}, -2, 0.f, 3},
        {"one more", 2, {"Panel/Add 1"}, 3, 3 / 7.f, 1},
        {"none from none", 0, {"Panel/None"}, 0, 0.f, 0},
        {"none from five", 5, {"Panel/None"}, 0, 0.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel(c.from);
        int told = 0;
        hearts->OnAmountChanged.Add(&Find("Panel"), [&] { ++told; });
        for (const char* button : c.presses)
            Click(button);
        EXPECT_EQ(hearts->Amount(), c.to);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(TextOf("Panel/Count"), std::to_string(c.to));
        EXPECT_EQ(told, c.told);
        Engine::DestroyImmediate(Find("Panel"));
        Engine::DestroyImmediate(Find("Room"));
    }
}

// The count shown follows every change of the counter while the panel is on, and not while it is off.
TEST_F(HeartsPanelTest, TheCountFollowsTheCounterWhileShown) {
    Panel(4);
    EXPECT_EQ(TextOf("Panel/Count"), "4");
    hearts->SetAmount(9);
    EXPECT_EQ(TextOf("Panel/Count"), "9");
    Find("Panel").SetActive(false);
    hearts->SetAmount(2);
    EXPECT_EQ(TextOf("Panel/Count"), "9");
}

// Hiding the hearts takes their pictures and touch areas away, on switched-off hearts too; showing gives them back.
TEST_F(HeartsPanelTest, HeartsHideAndShowAgain) {
    Panel(0);
    Click("Panel/Hide");
    for (const char* heart : {"Room/Heart 1", "Room/Heart 2"}) {
        SCOPED_TRACE(heart);
        EXPECT_FALSE(Find(std::string(heart) + "/Picture").Get<Engine::SpriteRenderer>()->Enabled());
        EXPECT_FALSE(Find(heart).Get<Engine::BoxCollider2D>()->Enabled());
    }
    Click("Panel/Show");
    for (const char* heart : {"Room/Heart 1", "Room/Heart 2"}) {
        SCOPED_TRACE(heart);
        EXPECT_TRUE(Find(std::string(heart) + "/Picture").Get<Engine::SpriteRenderer>()->Enabled());
        EXPECT_TRUE(Find(heart).Get<Engine::BoxCollider2D>()->Enabled());
    }
}

// Revealed gifts of the shared name become hidden gifts again, with their room and the first particle template; what
// does not share the name is left alone, and with no name nothing changes.
TEST_F(HeartsPanelTest, RevealedGiftsAreHiddenAgain) {
    Panel(0);
    Click("Panel/Show gifts");
    EXPECT_TRUE(Find("Room/Gift kite").ActiveSelf());
    Click("Panel/Hide gifts");
    EXPECT_FALSE(Find("Room/Gift kite").ActiveSelf());
    Click("Panel/Hide again");
    for (const char* gift : {"Room/Gift drum", "Room/Gift ball"}) {
        SCOPED_TRACE(gift);
        Ref<Features::MWGiftItem> item = Find(gift).Get<Features::MWGiftItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->RoomTag.RoomName, "Den");
        EXPECT_EQ(item->particleSystemPrefab.Get(), &Find("Room/Sparkles"));
        EXPECT_FALSE(Find(gift).ActiveSelf());
    }
    EXPECT_TRUE(Find("Room/Toy car").ActiveSelf());
    EXPECT_FALSE(Find("Room/Toy car").Get<Features::MWGiftItem>());
    Engine::DestroyImmediate(Find("Panel"));
    Engine::DestroyImmediate(Find("Room"));

    Panel(0, "");
    Click("Panel/Hide again");
    EXPECT_TRUE(Find("Room/Gift drum").ActiveSelf());
    EXPECT_FALSE(Find("Room/Gift drum").Get<Features::MWGiftItem>());
}

// A gift hidden again is forgotten among the revealed ones, also where it was carried since, so that the next load
// leaves it hidden; the others stay remembered.
TEST_F(HeartsPanelTest, AGiftHiddenAgainIsForgottenAmongTheRevealed) {
    Panel(0, "Gift drum");
    auto& saver = *Find("Saver").Get<Features::RevealedGiftsSaver>();
    for (const char* gift : {"Room/Gift drum", "Room/Gift kite"}) {
        Engine::SceneObject& object = Find(gift);
        Ref<Features::MWGiftItem> item = object.Get<Features::MWGiftItem>();
        if (!item)
            item = Ref<Features::MWGiftItem>(&object.Add<Features::MWGiftItem>());
        Features::MWGiftItem::GlobalGiftUnlocked.Raise(item);
        Engine::DestroyImmediate(*item);
    }
    EXPECT_EQ(saver.Remembered(), (std::vector<std::string>{"Room/Gift drum", "Room/Gift kite"}));
    // Carried away since it was revealed.
    Find("Room/Gift drum").GetTransform().SetParent(&Find("Room/Sparkles").GetTransform());
    Click("Panel/Hide again");
    EXPECT_EQ(saver.Remembered(), (std::vector<std::string>{"Room/Gift kite"}));
    EXPECT_TRUE(Find("Room/Sparkles/Gift drum").Get<Features::MWGiftItem>());
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
