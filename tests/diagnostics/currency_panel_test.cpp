/*
 * Builds an overlay with a currency panel and a minigame panel over data assets written for the
 * test, then checks which rows appear and what their buttons do to those assets. The constructor
 * writes the assets first, because the scene that Panels() loads refers to them by name. A test
 * chooses its app identifier before calling Panels(), as the rows depend on it. Clicks go in
 * through the scene, and results are read both from the row texts and from the assets themselves.
 */
#include <gtest/gtest.h>

#include <map>

#include "diagnostics/currency_panel.hpp"
#include "diagnostics/diagnostics_fixture.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

class CurrencyPanelTest : public DiagnosticsTest {
protected:
    CurrencyPanelTest() {
        int n = 0;
        // Each GUID is 31 shared hex digits plus the counter as the last one, so the four end in 0
        // to 3 and stay 32 digits long. An eleventh name would append "10" and make 33.
        for (const char* name :
             {"CurrencyOfType_Hearts", "CurrencyOfType_Stars", "CurrencyOfType_Tickets", "CurrencyOfType_Coins"})
            currencies[name] = &Asset<Features::CurrencyType>(
                name, "CurrencyType: {_GUID: 0123456789abcdef0123456789abcde" + std::to_string(n++) + "}");
        // Shares the same 31 digits but ends in e, which keeps it apart from the currencies.
        tag = &Asset<Features::ObjectUniqueTag>("PuzzleMinigameTag",
                                                "ObjectUniqueTag: {_GUID: 0123456789abcdef0123456789abcdee}");
        UseContent((scratch / "content").string());
    }

    // The overlay's two panels, as its template lays them out, with rows of their own.
    void Panels() {
        // The two row templates are inactive and sit beside the panels, not under a Rows object,
        // so Rows() counts spawned rows alone.
        LoadScene(R"(
- name: Overlay
  Canvas: {}
  AutoTest: {}
  AutoTestButtonVerification: {_autoTestVerifications: [./Currencies, ./Minigames]}
  children:
    - name: Currencies
      AutoTestCurrencyPanel:
        _spawnLocation: ./Rows
        _currencyPrefab: ../Currency row
        _orlanCurrencies: [CurrencyOfType_Hearts, CurrencyOfType_Stars]
        _arcadeCurrency: CurrencyOfType_Tickets
        _otherGameCurrency: CurrencyOfType_Coins
      children: [{name: Rows}]
    - name: Minigames
      AutoTestMiniGamesPanel: {_spawnLocation: ./Rows, _miniGamePrefab: ../Minigame row, _miniGamePanelButton: ../Tab, _miniGamesTags: [PuzzleMinigameTag]}
      children: [{name: Rows}]
    - {name: Tab}
    - name: Currency row
      active: false
      AutoTestCurrencyButton: {currencyTitle: ./Title, firstButton: ./One, secondButton: ./Hundred, thirdButton: ./Thousand, resetButton: ./Reset}
      children:
        - {name: Title, Text: {}}
        - {name: One, Button: {}}
        - {name: Hundred, Button: {}}
        - {name: Thousand, Button: {}}
        - {name: Reset, Button: {}}
    - name: Minigame row
      active: false
      AutoTestMiniGameButton: {miniGameTitle: ./Title, buttonText: ./Unlock/Text, miniGameButton: ./Unlock}
      children:
        - {name: Title, Text: {}}
        - {name: Unlock, Button: {}, children: [{name: Text, Text: {}}]}
)");
        Frames(2);
    }
    // Returns the names in child order, so comparing the result checks the order of the rows too.
    // The path is taken by value because it is extended here.
    std::vector<std::string> Rows(std::string path) {
        path.append("/Rows");
        std::vector<std::string> names;
        for (Engine::Transform* row : Find(path).GetTransform().Children())
            names.push_back(row->Owner().Name());
        return names;
    }
    // Keyed by the full asset name. Indexing with a name the constructor did not write would
    // insert a null pointer.
    std::map<std::string, Features::CurrencyType*> currencies;
    Features::ObjectUniqueTag* tag = nullptr;
};

// Each edition lists its own currencies, titled without the prefix their names share; the minigames stay, with
// their tab, in the core app alone.
TEST_F(CurrencyPanelTest, EachEditionListsItsOwnCurrenciesAndOnlyTheCoreAppItsMinigames) {
    const struct {
        const char* id;
        std::vector<std::string> rows;
        bool minigames;
    } cases[] = {
        {"fennick.orlan", {"Hearts", "Stars"}, true},
        {"fennick.orlan.arcade", {"Tickets"}, false},
        {"org.mirrowen.house", {"Coins"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Engine::App::SetIdentifier(c.id);
        // The fixture clears this only around a whole test, while this loop loads a new overlay on
        // every turn.
        AutoTest::instance = {};
        Panels();
        EXPECT_EQ(Rows("Overlay/Currencies"), c.rows);
        EXPECT_EQ(TextOf("Overlay/Currencies/Rows/" + c.rows[0] + "/Title"), c.rows[0]);
        EXPECT_EQ(Exists("Overlay/Minigames"), c.minigames);
        EXPECT_EQ(Exists("Overlay/Tab"), c.minigames);
        // Every turn reuses the same paths, so the old overlay must be gone at once for the next
        // lookups to reach the new one.
        Engine::DestroyImmediate(Find("Overlay"));
    }
}

// The buttons add 1, 100 and 1000 and reset to 0, each change told at once; a reset at 0 tells nothing.
TEST_F(CurrencyPanelTest, TheRowButtonsAddAndReset) {
    Features::CurrencyType& coins = *currencies["CurrencyOfType_Coins"];
    // Set before the listener is added, so this 5 is not among the recorded amounts.
    coins.SetAmount(5);
    std::vector<int> told;
    coins.OnAmountChanged.Add(nullptr, [&](int amount) { told.push_back(amount); });
    Panels();
    const std::string row = "Overlay/Currencies/Rows/Coins/";
    Click(row + "Thousand");
    EXPECT_EQ(coins.Amount(), 1005);
    Click(row + "Hundred");
    Click(row + "One");
    EXPECT_EQ(coins.Amount(), 1106);
    Click(row + "Reset");
    Click(row + "Reset");
    EXPECT_EQ(coins.Amount(), 0);
    // Five clicks leave four entries: 5 + 1000, then + 100, then + 1, then 0, with nothing from
    // the second reset.
    EXPECT_EQ(told, (std::vector<int>{1005, 1105, 1106, 0}));
}

// A locked minigame says so; one click unlocks it for this run, and a second changes nothing.
TEST_F(CurrencyPanelTest, AClickUnlocksALockedMinigame) {
    // The fixture starts as org.mirrowen.house, where the minigame panel does not stay, so the row
    // below could not be found.
    Engine::App::SetIdentifier("fennick.orlan");
    int told = 0;
    tag->OnUnlockedStatusChanged.Add(nullptr, [&] { ++told; });
    Panels();
    // PuzzleMinigameTag gives both the row's name and its title as "Puzzle".
    const std::string row = "Overlay/Minigames/Rows/Puzzle/";
    EXPECT_EQ(TextOf(row + "Title"), "Puzzle");
    EXPECT_EQ(TextOf(row + "Unlock/Text"), "Locked");
    Click(row + "Unlock");
    EXPECT_TRUE(tag->IsUnlocked());
    EXPECT_EQ(TextOf(row + "Unlock/Text"), "Unlocked");
    Click(row + "Unlock");
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
