/*
 * Runs the counter, heart and gift buttons straight on the game's running objects. Counter steps
 * change the shared currency, whose change event calls Refresh while the panel is enabled, so
 * changes made elsewhere in the game show here too. Hearts and gifts are not kept in any list:
 * each press looks them up again.
 */
#include "diagnostics/hearts_panel.hpp"

#include <algorithm>

#include "core/objects/mw_identifier.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "diagnostics/gift_reset.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/collectible_heart.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/slots/progress_savers.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(AutoTest_Hearts, Engine::Behaviour, buttons, showButton, hideButton, showGiftsButton, hideGiftsButton,
             resetGiftsButton, progress, hearts, sharedHeartCurrency, giftsNamePrefix);

// Out-of-range counts stay on the bar's ends: 3 gives about 0.43, 9 gives 1 and -2 gives 0.
float SeventhsFilled(int count) {
    return std::clamp(static_cast<float>(count) / 7.f, 0.f, 1.f);
}

// The whole list is built before a caller touches any object, so HideRevealedGifts can add
// components and switch objects off without disturbing a walk in progress.
std::vector<Engine::SceneObject*> AllObjects(const Engine::Scene& scene) {
    std::vector<Engine::SceneObject*> all;
    for (Engine::SceneObject* root : scene.Roots())
        root->VisitTree([&](const Engine::SceneObject& object) {
            // The visitor hands out const references, but callers need to change the objects they
            // get.
            all.push_back(const_cast<Engine::SceneObject*>(&object));
            return true;
        });
    return all;
}

void AutoTest_Hearts::WhenStarted() {
    // Each handler keeps its own index, and an empty entry is skipped without renumbering: with
    // entry 1 empty, button 2 still runs step 2.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->OnClick.Add(this, [this, i] { Step(static_cast<int>(i)); });
    const auto bind = [this](const Ref<Engine::Button>& button, void (AutoTest_Hearts::*action)()) {
        if (button)
            button->OnClick.Add(this, [this, action] { (this->*action)(); });
    };
    bind(showButton, &AutoTest_Hearts::ShowHearts);
    bind(hideButton, &AutoTest_Hearts::HideHearts);
    bind(showGiftsButton, &AutoTest_Hearts::ShowGifts);
    bind(hideGiftsButton, &AutoTest_Hearts::HideGifts);
    bind(resetGiftsButton, &AutoTest_Hearts::ResetGifts);
}

void AutoTest_Hearts::WhenEnabled() {
    if (sharedHeartCurrency)
        sharedHeartCurrency->OnAmountChanged.Add<&AutoTest_Hearts::Refresh>(this);
    // The count may have changed while the panel was disabled and not listening.
    Refresh();
}

// Undoes the subscription of WhenEnabled, so enabling again does not add a second one.
void AutoTest_Hearts::WhenDisabled() {
    if (sharedHeartCurrency)
        sharedHeartCurrency->OnAmountChanged.Remove<&AutoTest_Hearts::Refresh>(this);
}

void AutoTest_Hearts::Refresh() {
    const int count = sharedHeartCurrency ? sharedHeartCurrency->Amount() : 0;
    if (progress)
        progress->SetFillAmount(SeventhsFilled(count));
    if (hearts)
        hearts->text = std::to_string(count);
}

void AutoTest_Hearts::Step(int index) {
    if (Features::CurrencyType* currency = sharedHeartCurrency.Get()) {
        switch (index) {
        case 0:
            currency->SetAmount(currency->Amount() + 1);
            break;
        case 1:
            // No floor is applied here: from 0 this asks for -1, for which the bar is simply
            // empty.
            currency->SetAmount(currency->Amount() - 1);
            break;
        case 2:
            currency->ResetAmount();
            break;
        case 3:
            currency->SetAmount(currency->Amount() + 7);
            break;
        default:
            break;
        }
    }
    if (Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get())
        settings->Save();
    // Called directly as well, since the change event reaches the panel only while it is enabled.
    Refresh();
}

// Only the picture and the touch area are switched; the heart's object keeps its own active state.
void AutoTest_Hearts::SetHearts(bool shown) {
    for (const Ref<Features::MWEHeart>& heart : Core::MWUtilities::FindAllComponentsOfType<Features::MWEHeart>()) {
        // A heart's picture may lie on a child of it.
        if (Ref<Engine::SpriteRenderer> picture = heart->Owner().GetInChildren<Engine::SpriteRenderer>(true))
            picture->SetEnabled(shown);
        if (Ref<Engine::BoxCollider2D> area = heart->Get<Engine::BoxCollider2D>())
            area->SetEnabled(shown);
    }
}

// Switches whole objects. A revealed gift has lost its component and is not found here; ResetGifts
// handles those.
void AutoTest_Hearts::SetGifts(bool shown) {
    for (const Ref<Features::MWGiftItem>& gift : Core::MWUtilities::FindAllComponentsOfType<Features::MWGiftItem>())
        gift->Owner().SetActive(shown);
}

// The game remembers each revealed gift, by its path and by its identifier in the player's progress, to reveal it
// again after a load: a gift hidden again is forgotten in both.
void AutoTest_Hearts::ResetGifts() {
    const auto progress = Core::MWUtilities::FindAllComponentsOfType<Features::UnlockedGiftsSaver>();
    HideRevealedGifts<Features::MWGiftItem>(giftsNamePrefix, [&](Engine::SceneObject& gift) {
        // Both records are cleared before the object gets its new gift component and is switched
        // off.
        Features::RevealedGiftsSaver::Forget(gift);
        if (Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(gift))
            for (const Ref<Features::UnlockedGiftsSaver>& saver : progress)
                saver->Forget(id->ID);
    });
}

} // namespace Mirrowen::Diagnostics
