/*
 * Builds the tester's advert rows and runs the advert behind a pressed one. Each unit row is made
 * locked and remembered; whenever the advert system reports a change of state, the remembered rows
 * are unlocked or locked by their unit's load state. A press starts a coroutine that shows the
 * advert, logs the result and lets no second advert start meanwhile. The instant rewards toggle is
 * made from the same row prefab but stays outside that bookkeeping.
 */
#include "diagnostics/advert_panel.hpp"

#include <fmt/format.h>

#include "diagnostics/currency_panel.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/placement/advert_watch.hpp"

namespace Mirrowen::Diagnostics {

using Ads::Core::AdLoadState;
using Ads::Core::AdSystem;

MW_COMPONENT(AutoTestAdsButton, Engine::Behaviour, name, button, buttonText);
MW_REGISTER(AutoTestAdsPanel, AutoTestBase) {
    MW_FIELDS(AutoTestAdsPanel, _spawnLocation, _adsPrefabs, _testSuiteButton, _adInspectorButton);
    type.Operation<&AutoTestAdsPanel::CreateAllButtons>("CreateAllButtons");
    type.Operation<&AutoTestAdsPanel::CreateAdsButtons>("CreateAdsButtons");
    type.Operation<&AutoTestAdsPanel::ListUnits>("ListUnits");
}

void AutoTestAdsPanel::WhenStarted() {
    // This row is not added to trackInstances, so Refresh leaves its button alone and it can be
    // pressed whatever the adverts do.
    if (Engine::SceneObject* row = MakeRow(_adsPrefabs, _spawnLocation))
        if (Ref<AutoTestAdsButton> toggle = row->Get<AutoTestAdsButton>()) {
            row->SetName(InstantADText);
            if (toggle->name)
                toggle->name->text = InstantADText;
            if (toggle->buttonText)
                toggle->buttonText->text = InstantADDeactiveStatus;
            if (toggle->button)
                toggle->button->OnClick.Add(this, [this, toggle] { ToggleInstantAds(toggle); });
        }
    AdSystem::Instance().RefreshState.Add<&AutoTestAdsPanel::Refresh>(this);
    // The stand-in networks bring no debugging tools of their own: the buttons say what should open.
    if (_testSuiteButton)
        _testSuiteButton->OnClick.Add(this,
                                      [] { Engine::LogInfo("the advertising network's test suite should launch"); });
    if (_adInspectorButton)
        _adInspectorButton->OnClick.Add(
            this, [] { Engine::LogInfo("the advertising network's ad inspector should launch"); });
}

void AutoTestAdsPanel::ToggleInstantAds(Ref<AutoTestAdsButton> row) {
    // Flips the flag that InstantAds() reports and the caption with it; no advert is started or
    // stopped here.
    _instantAds = !_instantAds;
    if (row && row->buttonText)
        row->buttonText->text = _instantAds ? InstantADActiveStatus : InstantADDeactiveStatus;
}

void AutoTestAdsPanel::CreateAllButtons() {
    // Banners are left out by their type: a unit that casts to IBannerAd gets no row.
    for (const std::shared_ptr<Ads::Core::IAd>& ad : AdSystem::Instance().Get())
        if (!std::dynamic_pointer_cast<Ads::Core::IBannerAd>(ad))
            CreateButton(ad);
}

void AutoTestAdsPanel::CreateAdsButtons() {
    std::shared_ptr<Ads::Core::IInterstitialAd> interstitial;
    // The type of the pointer passed in selects the kind of advert looked for. When none of that
    // kind is loaded, no row is made for it.
    if (AdSystem::Instance().TryGetLoaded(interstitial))
        CreateButton(interstitial);
    std::shared_ptr<Ads::Core::IRewardedAd> rewarded;
    if (AdSystem::Instance().TryGetLoaded(rewarded))
        CreateButton(rewarded);
}

void AutoTestAdsPanel::CreateButton(std::shared_ptr<Ads::Core::IAd> ad) {
    Engine::SceneObject* made = MakeRow(_adsPrefabs, _spawnLocation);
    if (!made || !ad)
        return;
    Ref<AutoTestAdsButton> row = made->Get<AutoTestAdsButton>();
    if (!row)
        return;
    const std::string type(ad->TypeName());
    made->SetName(type);
    if (row->name)
        row->name->text = type;
    if (row->buttonText)
        row->buttonText->text = AdsButtonText;
    if (row->button) {
        // The listener holds a shared pointer to the unit, so the unit lives at least as long as
        // the listener does.
        row->button->OnClick.Add(this, [this, ad] { Show(ad); });
        // Locked whatever the load state. Refresh unlocks it, either at the next RefreshState or
        // straight away when the rows come from ListUnits.
        row->button->interactable = false;
    }
    row->ad = ad;
    trackInstances.push_back(Ref<Engine::SceneObject>(made));
}

void AutoTestAdsPanel::Refresh() {
    for (const Ref<Engine::SceneObject>& made : trackInstances) {
        Ref<AutoTestAdsButton> row = made ? made->Get<AutoTestAdsButton>() : Ref<AutoTestAdsButton>();
        if (!row)
            return;
        if (row->button && row->ad)
            row->button->interactable = row->ad->LoadState() == AdLoadState::Loaded;
    }
}

// The unit is taken by value so that the coroutine keeps it alive across the waits. A press while
// another advert is showing returns without effect.
Engine::Task<void> AutoTestAdsPanel::Show(std::shared_ptr<Ads::Core::IAd> ad) {
    if (isWatching || !ad)
        co_return;
    // No pause save and no resume load while the advert has the focus, whichever way it ends.
    Features::FocusPause focus;
    // Set before the first wait, since other buttons can be pressed while this coroutine is
    // suspended.
    isWatching = true;
    const std::string type(ad->TypeName());
    Engine::LogInfo("Watching ad from {} pressed on {}", ad->NetworkName(), type);
    try {
        // Tried in order: rewarded, then interstitial. A unit that is neither is not shown, and
        // only its load state is logged.
        if (auto rewarded = std::dynamic_pointer_cast<Ads::Core::IRewardedAd>(ad)) {
            const bool watched = co_await rewarded->ShowAsync();
            Engine::LogInfo("rewarded {}", watched ? "True" : "False");
        } else if (auto interstitial = std::dynamic_pointer_cast<Ads::Core::IInterstitialAd>(ad)) {
            const bool shown = co_await interstitial->ShowAsync();
            Engine::LogInfo("interstitial {}", shown ? "True" : "False");
        } else {
            Engine::LogInfo("{} state is {}", type, Ads::Core::ToString(ad->LoadState()));
        }
    } catch (const std::exception& e) {
        // A failed advert is logged and goes no further, so control still reaches the line that
        // allows the next advert.
        Engine::LogWarning("the {} advert ended with an error: {}", type, e.what());
    }
    isWatching = false;
}

} // namespace Mirrowen::Diagnostics
