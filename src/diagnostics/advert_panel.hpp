// The advert panel: a toggle row, and one row per advert unit that shows its advert and logs how it went. A unit's
// button can be pressed only while its advert is loaded; while an advert shows, the game ignores losing and regaining
// focus, so the advert causes no pause save and no resume load.
#pragma once

#include <memory>
#include <vector>

#include "diagnostics/overlay.hpp"
#include "engine/time/task.hpp"
#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Engine {
class Button;
class Text;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

// One row of the advert panel.
class AutoTestAdsButton : public Engine::Behaviour {
public:
    Ref<Engine::Text> name;
    Ref<Engine::Button> button;
    Ref<Engine::Text> buttonText;
    std::shared_ptr<Ads::Core::IAd> ad; // the unit it shows
};

class AutoTestAdsPanel : public AutoTestBase {
public:
    static constexpr const char* InstantADText = "Instant Rewards";
    static constexpr const char* InstantADActiveStatus = "ON";
    static constexpr const char* InstantADDeactiveStatus = "OFF";
    static constexpr const char* AdsButtonText = "Watch ad";

    Ref<Engine::Transform> _spawnLocation;
    Ref<Engine::SceneObject> _adsPrefabs;
    Ref<Engine::Button> _testSuiteButton, _adInspectorButton;

    bool InstantAds() const { return _instantAds; }
    bool Watching() const { return isWatching; }
    const std::vector<Ref<Engine::SceneObject>>& Rows() const { return trackInstances; }

    void Verification() override {}
    // A row for every unit but the banners, by priority.
    void CreateAllButtons();
    // A row for the first loaded interstitial, and one for the first loaded rewarded advert.
    void CreateAdsButtons();
    // The overlay's list button: every unit's row, each pressable at once when its advert is loaded already.
    void ListUnits() {
        CreateAllButtons();
        Refresh();
    }
    void CreateButton(std::shared_ptr<Ads::Core::IAd> ad);
    // Each row's button can be pressed exactly while its unit is loaded.
    void Refresh();
    Engine::Task<void> Show(std::shared_ptr<Ads::Core::IAd> ad);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AutoTestAdsPanel);
    void ToggleInstantAds(Ref<AutoTestAdsButton> row);

    bool _instantAds = false;
    bool isWatching = false;
    std::vector<Ref<Engine::SceneObject>> trackInstances;
};

} // namespace Mirrowen::Diagnostics
