// The currencies of the running edition, each with buttons that add 1, 100 or 1000 and reset it to 0; and the
// minigames' unlock tags with their state, a click unlocking one (in the core app only).
#pragma once

#include <string>
#include <vector>

#include "diagnostics/overlay.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Button;
class Text;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

// One row of the currency panel.
class AutoTestCurrencyButton : public Engine::Behaviour {
public:
    Ref<Engine::Text> currencyTitle;
    Ref<Engine::Button> firstButton, secondButton, thirdButton, resetButton;
};

class AutoTestCurrencyPanel : public AutoTestBase {
public:
    static constexpr const char* CurrencyConventionName = "CurrencyOfType_";

    Ref<Engine::Transform> _spawnLocation;
    Ref<Engine::SceneObject> _currencyPrefab;
    std::vector<Ref<Features::CurrencyType>> _orlanCurrencies;
    Ref<Features::CurrencyType> _arcadeCurrency;
    Ref<Features::CurrencyType> _otherGameCurrency;

    void Verification() override {}
    // The title of a currency's row: its asset's name without the prefix every currency's name shares.
    static std::string TitleOf(const Features::CurrencyType& currency);

protected:
    void WhenStarted() override;

private:
    void CreateOrlanCurrencies();
    void CreateOtherGameCurrency();
    void CreateRow(Ref<Features::CurrencyType> currency);
};

// One row of the minigame panel.
class AutoTestMiniGameButton : public Engine::Behaviour {
public:
    Ref<Engine::Text> miniGameTitle, buttonText;
    Ref<Engine::Button> miniGameButton;
};

class AutoTestMiniGamesPanel : public AutoTestBase {
public:
    static constexpr const char* UnlockText = "Unlocked";
    static constexpr const char* LockText = "Locked";

    Ref<Engine::Transform> _spawnLocation;
    Ref<Engine::SceneObject> _miniGamePrefab;
    Ref<Engine::SceneObject> _miniGamePanelButton;
    std::vector<Ref<Features::ObjectUniqueTag>> _miniGamesTags;

    // Only the core app keeps the panel and its tab.
    void Verification() override;
    // A tag's title: its asset's name without "MinigameTag".
    static std::string TitleOf(const Features::ObjectUniqueTag& tag);

protected:
    void WhenStarted() override;

private:
    void CreateRow(Ref<Features::ObjectUniqueTag> tag);
};

// The name an asset is known by in a title: the last part of its path.
std::string ShortName(const Engine::Object& asset);
// Replaces every occurrence of a part of a text with nothing.
std::string Without(std::string text, std::string_view part);
// A copy of a row template under its parent, switched on.
Engine::SceneObject* MakeRow(const Ref<Engine::SceneObject>& prefab, const Ref<Engine::Transform>& parent);

} // namespace Mirrowen::Diagnostics
