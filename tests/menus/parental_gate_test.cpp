// The adults' gate and its parts: the drawing of numbers, the kit's ranges, and the sum answered under real frames;
// the privacy page it guards.
#include <gtest/gtest.h>

#include <set>

#include "engine/device/device.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "menus/widgets/open_privacy_policy.hpp"
#include "menus/widgets/parental_gate.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Engine::Ref;

// It draws from the game's generator, which lives with the world.
using Drawing = Mirrowen::Testing::WorldTest;

TEST_F(Drawing, DrawsEachNumberOnceThenRefusesUntilReset) {
    Randomizer r(1, 8);
    std::set<int> seen;
    for (int i = 0; i < 8; ++i)
        seen.insert(r.getRandom());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_THROW(r.getRandom(), std::runtime_error);
    r.reset();
    EXPECT_NO_THROW(r.getRandom());
}

TEST(NumberRange, ComparesByMethodAndRefusesEqualEnds) {
    const NumberRange r(2, 5);
    using M = NumberRange::ComparisonMethod;
    const std::pair<M, std::vector<bool>> cases[] = {{M::EQ, {true, true, true}},
                                                     {M::EQ_MIN_ONLY, {true, true, false}},
                                                     {M::EQ_MAX_ONLY, {false, true, true}},
                                                     {M::EQ_NONE, {false, true, false}}};
    for (const auto& [m, expected] : cases)
        EXPECT_EQ((std::vector<bool>{r.verify(2, m), r.verify(3, m), r.verify(5, m)}), expected);
    EXPECT_EQ(NumberRange().ToString(), "[0-1]");
    EXPECT_EQ(NumberRange(4, 2).getArray(), (std::vector<int>{2, 3, 4}));
    EXPECT_THROW(NumberRange(3, 3), std::invalid_argument);
    EXPECT_THROW(r.verify(3, static_cast<M>(7)), std::invalid_argument);
}

struct Gate : Mirrowen::Testing::WorldTest {
    UIMathBoard* gate = nullptr;
    std::vector<UITextButton*> buttons;
    Engine::SceneObject* tryAgain = nullptr;
    UIClickable* close = nullptr;

    Gate() {
        auto& o = Make("Gate");
        o.SetActive(false);
        gate = &o.Add<UIMathBoard>();
        gate->txtQuestion = Ref<Engine::Text>(&Make("Question", &o).Add<Engine::Text>());
        tryAgain = &Make("Try again", &o);
        gate->txtTryAgain = Ref<Engine::Text>(&tryAgain->Add<Engine::Text>());
        for (int i = 0; i < 3; ++i) {
            auto& b = Make("Answer " + std::to_string(i), &o);
            auto& button = b.Add<UITextButton>();
            button.uniqueID = "answer" + std::to_string(i);
            button.txt = Ref<Engine::Text>(&Make("Number", &b).Add<Engine::Text>());
            buttons.push_back(&button);
            gate->txtBtnAnswers.emplace_back(&button);
        }
        close = &Make("Close", &o).Add<UIClickable>();
        gate->_closeButton = Ref<UIClickable>(close);
        o.SetActive(true);
        Frames(1);
    }
    UITextButton* Pick(bool correct) {
        for (UITextButton* b : buttons)
            if (b->isCorrect == correct)
                return b;
        return nullptr;
    }
    void Click(UIClickable& b) {
        b.WhenPointerClick({});
        b.WhenPointerClick({}); // a second tap during the bounce is dropped
        RunFor(0.3f);
    }
};

TEST_F(Gate, ThreeDifferentAnswersOneRightAndOnlyTheRightOneRunsTheAction) {
    for (int round = 0; round < 50; ++round) {
        int passed = 0;
        gate->Show([&] { ++passed; });
        const std::string q = gate->Question();
        const int a = std::stoi(q.substr(0, q.find('+'))), c = std::stoi(q.substr(q.find('+') + 1));
        EXPECT_LE(a + c, 9) << q;
        std::set<std::string> shown;
        for (UITextButton* b : buttons)
            shown.insert(b->txt->text);
        ASSERT_EQ(shown.size(), 3u) << q;
        ASSERT_NE(Pick(true), nullptr);
        EXPECT_EQ(Pick(true)->txt->text, std::to_string(a + c));
        EXPECT_FALSE(tryAgain->ActiveSelf());

        Click(*Pick(false));
        EXPECT_EQ(passed, 0);
        EXPECT_TRUE(tryAgain->ActiveSelf());
        EXPECT_TRUE(gate->Owner().ActiveSelf()) << "stays open with a new sum";
        Click(*Pick(true));
        EXPECT_EQ(passed, 1) << "once, and the action outlived the wrong answer";
        EXPECT_FALSE(gate->Owner().ActiveSelf());
    }
    // Closed without the right answer, it runs nothing.
    int passed = 0;
    gate->Show([&] { ++passed; });
    Click(*close);
    EXPECT_FALSE(gate->Owner().ActiveSelf());
    EXPECT_EQ(passed, 0);
}

// A sum drawn as the gate draws it: each number n of a range min..max comes from a real draw u as the nearest whole
// number to u(max - min) + min, and a number already drawn is drawn again. Here 4 and 3 make 7; the wrong answers
// draw 7 (the sum) and take 2 and 5; the buttons draw 2, again 2, then 0 and 1.
TEST_F(Gate, TheSumItsWrongAnswersAndTheirButtonsComeFromTheDraws) {
    auto of8 = [](int n) { return (n - 1) / 7.0; }; // the draw that gives n in 1..8
    Engine::ScriptDraws({of8(4), of8(3), of8(7), of8(2), of8(5), 1, 1, 0, 0.5});
    gate->Show([] {});
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(gate->Question(), "4+3 = ?");
    EXPECT_EQ(buttons[0]->txt->text, "2");
    EXPECT_EQ(buttons[1]->txt->text, "5");
    EXPECT_EQ(buttons[2]->txt->text, "7");
    EXPECT_TRUE(buttons[2]->isCorrect);
    EXPECT_FALSE(buttons[0]->isCorrect || buttons[1]->isCorrect);
}

// Every gate's randomizers are new and draw on from the game's generator: gate after gate the first button shows
// all sorts of numbers, and the right answer lands on every button.
TEST_F(Gate, GateAfterGateTheNumbersAndTheRightButtonChange) {
    std::set<std::string> first;
    std::set<int> right;
    for (int round = 0; round < 60; ++round) {
        gate->Show([] {});
        first.insert(buttons[0]->txt->text);
        for (int i = 0; i < 3; ++i)
            if (buttons[static_cast<std::size_t>(i)]->isCorrect)
                right.insert(i);
        gate->Hide();
    }
    EXPECT_GE(first.size(), 6u);
    EXPECT_EQ(right, (std::set<int>{0, 1, 2}));
}

// The privacy button asks the gate first: only the right answer opens the page, in the platform's browser.
TEST_F(Gate, ThePrivacyPageOpensOnlyAfterTheRightAnswer) {
    auto platform = std::make_unique<Engine::DesktopPlatform>();
    Engine::DesktopPlatform& browser = *platform;
    Engine::Platform::Set(std::move(platform));
    auto& o = Make("Privacy");
    o.SetActive(false);
    auto& button = o.Add<Engine::Button>();
    auto& privacy = o.Add<OpenPrivacyPolicy>();
    privacy.url = "https://example.test/privacy";
    o.SetActive(true);
    Frames(1);
    auto press = [&] {
        button.WhenPointerClick({});
        Frames(1);
    };
    press();
    ASSERT_TRUE(gate->Owner().ActiveSelf()) << "the gate comes first";
    Click(*close);
    press();
    Click(*Pick(false));
    EXPECT_TRUE(browser.Opened().empty()) << "closed, then a wrong answer: no page";
    Click(*Pick(true));
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{"https://example.test/privacy"});
    Engine::Platform::Set(nullptr);
}

// Without a gate the button has nothing to guard it and goes away.
TEST_F(Drawing, WithoutAGateThePrivacyButtonGoesAway) {
    auto& o = Make("Privacy");
    o.Add<OpenPrivacyPolicy>();
    AllowError("ParentalViewLoader not found");
    Frames(1);
    EXPECT_FALSE(o.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
