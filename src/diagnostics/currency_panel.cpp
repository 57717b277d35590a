/*
 * Builds one row per currency or minigame tag from a prefab and wires the row's buttons to the
 * asset behind it. Both panels make their rows when they start; the currency panel first picks its
 * assets by the running edition. A row is copied, its component looked up, and only then named and
 * bound, so a missing asset, prefab or component ends that row's setup without stopping the
 * others.
 */
#include "diagnostics/currency_panel.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(AutoTestCurrencyButton, Engine::Behaviour, currencyTitle, firstButton, secondButton, thirdButton,
             resetButton);
MW_COMPONENT(AutoTestCurrencyPanel, AutoTestBase, _spawnLocation, _currencyPrefab, _orlanCurrencies, _arcadeCurrency,
             _otherGameCurrency);
MW_COMPONENT(AutoTestMiniGameButton, Engine::Behaviour, miniGameTitle, buttonText, miniGameButton);
MW_COMPONENT(AutoTestMiniGamesPanel, AutoTestBase, _spawnLocation, _miniGamePrefab, _miniGamePanelButton,
             _miniGamesTags);

// The text after the last slash: "a/b/Coin" gives "Coin", and a name without a slash comes back
// whole.
std::string ShortName(const Engine::Object& asset) {
    const std::string& name = asset.Name();
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Without(std::string text, std::string_view part) {
    // An empty part is found at any position and erasing it removes nothing, so the loop below
    // would never end.
    if (part.empty())
        return text;
    // The search goes on from the cut, not from the start, so text joined by a cut is not matched
    // again: taking "ab" out of "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// Gives null without a prefab, which both CreateRow methods check before using the row.
Engine::SceneObject* MakeRow(const Ref<Engine::SceneObject>& prefab, const Ref<Engine::Transform>& parent) {
    if (!prefab)
        return nullptr;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(*prefab, parent.Get());
    row->SetActive(true);
    return row;
}

// --- Currencies

std::string AutoTestCurrencyPanel::TitleOf(const Features::CurrencyType& currency) {
    std::string name = ShortName(currency);
    // Everything up to the end of the prefix goes, wherever the prefix stands:
    // "CurrencyOfType_Coin" gives "Coin". A name without it is kept whole.
    if (const std::size_t at = name.find(CurrencyConventionName); at != std::string::npos)
        name = name.substr(at + std::string_view(CurrencyConventionName).size());
    return name;
}

void AutoTestCurrencyPanel::WhenStarted() {
    switch (RunningEdition()) {
    case Edition::Arcade:
        CreateRow(_arcadeCurrency);
        break;
    case Edition::CoreApp:
        CreateOrlanCurrencies();
        break;
    case Edition::OtherGame:
        CreateOtherGameCurrency();
        break;
    }
}

void AutoTestCurrencyPanel::CreateOrlanCurrencies() {
    for (const Ref<Features::CurrencyType>& currency : _orlanCurrencies)
        CreateRow(currency);
}

void AutoTestCurrencyPanel::CreateOtherGameCurrency() {
    CreateRow(_otherGameCurrency);
}

void AutoTestCurrencyPanel::CreateRow(Ref<Features::CurrencyType> currency) {
    if (!currency)
        return;
    Engine::SceneObject* row = MakeRow(_currencyPrefab, _spawnLocation);
    if (!row)
        return;
    Ref<AutoTestCurrencyButton> buttons = row->Get<AutoTestCurrencyButton>();
    if (!buttons)
        return;
    row->SetName(TitleOf(*currency));
    if (buttons->currencyTitle)
        buttons->currencyTitle->text = TitleOf(*currency);
    // One helper binds all four buttons, the method pointer telling them apart. The currency and
    // the pointer are captured by value, because both are locals that are gone by the time of a
    // click.
    const auto bind = [&](const Ref<Engine::Button>& button, void (Features::CurrencyType::*give)()) {
        if (button)
            button->OnClick.Add(this, [currency, give] {
                // A click can come long after the row was made, so the currency is checked again.
                if (currency)
                    (currency.Get()->*give)();
            });
    };
    bind(buttons->firstButton, &Features::CurrencyType::GiveOneCurrency);
    bind(buttons->secondButton, &Features::CurrencyType::GiveOneHundredCurrency);
    bind(buttons->thirdButton, &Features::CurrencyType::GiveOneThousandCurrency);
    bind(buttons->resetButton, &Features::CurrencyType::ResetAmount);
}

// --- Minigames

std::string AutoTestMiniGamesPanel::TitleOf(const Features::ObjectUniqueTag& tag) {
    return Without(ShortName(tag), "MinigameTag");
}

void AutoTestMiniGamesPanel::Verification() {
    if (RunningEdition() == Edition::CoreApp)
        return;
    Engine::Destroy(Owner());
    // The tab's button is held by a reference of its own, so it is destroyed apart from the panel.
    if (_miniGamePanelButton)
        Engine::Destroy(*_miniGamePanelButton);
}

void AutoTestMiniGamesPanel::WhenStarted() {
    for (const Ref<Features::ObjectUniqueTag>& tag : _miniGamesTags)
        CreateRow(tag);
}

void AutoTestMiniGamesPanel::CreateRow(Ref<Features::ObjectUniqueTag> tag) {
    if (!tag)
        return;
    Engine::SceneObject* row = MakeRow(_miniGamePrefab, _spawnLocation);
    if (!row)
        return;
    Ref<AutoTestMiniGameButton> entry = row->Get<AutoTestMiniGameButton>();
    if (!entry)
        return;
    // A room brought back from a save may hold a copy of the tag: the loaded one is the one the game follows.
    tag = Features::ObjectUniqueTag::Live(tag);
    row->SetName(TitleOf(*tag));
    // The state is read once, as the row is made. After that only a click on this row changes the
    // text, so an unlock made elsewhere does not show here.
    if (entry->buttonText)
        entry->buttonText->text = tag->IsUnlocked() ? UnlockText : LockText;
    if (entry->miniGameTitle)
        entry->miniGameTitle->text = TitleOf(*tag);
    if (entry->miniGameButton)
        entry->miniGameButton->OnClick.Add(this, [tag, entry] {
            // Tag and entry are tested separately: without a tag nothing happens, but a tag is
            // still unlocked when its row's text is gone.
            if (!tag)
                return;
            tag->SetIsUnlocked(true);
            if (entry && entry->buttonText)
                entry->buttonText->text = UnlockText;
        });
}

} // namespace Mirrowen::Diagnostics
