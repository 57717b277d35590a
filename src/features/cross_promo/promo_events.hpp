// What the promotion's views report and what a tap on a promoted game does.
//
// Impressions (a game shown in a view) gather into short bundles that go to analytics six seconds after the first,
// or at once when the game goes to the background or a link is followed. A tap, once a grown-up has passed the gate,
// opens the promoted location when it is here, else its store address built from the configuration's "click_url",
// after leaving an install record for it. At its start the component looks for a record another location of the
// family left for this one, and reports the install.
//
// Only an http, https or store address is opened, handed to the platform as one text; nothing goes through a shell.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/game_entry.hpp"
#include "features/cross_promo/install_records.hpp"
#include "features/cross_promo/promo_core.hpp"

namespace Mirrowen::Features {

class ParentalViewSystem;

// One analytics impression: the games one view showed, "x:0;y:0;z:-1", never longer than 99 characters.
struct BundledImpressionData {
    static constexpr std::size_t MaxTargetLength = 99;
    explicit BundledImpressionData(std::string sender) : Sender(std::move(sender)) {}
    std::string Sender;
    std::vector<std::string> Targets;
    std::vector<std::int32_t> Indexes;
    // False, and nothing added, when the pair would make the target text too long.
    bool TryAdd(const std::string& targetGame, std::int32_t abIndex);
    std::string GetTargetString() const;
};

class ImpressionBatcher {
public:
    void AddImpression(const std::string& sender, std::int32_t abIndex, const std::string& targetGame);
    const std::vector<BundledImpressionData>& IterateImpressions() const { return _bundledImpressions; }
    void ClearImpressions() { _bundledImpressions.clear(); }

private:
    std::vector<BundledImpressionData> _bundledImpressions;
};

// The game going to the background and coming back, for the promotion: one object kept across scenes.
class CrosspromoEvents : public Core::MWBehaviour {
public:
    static Engine::Ref<CrosspromoEvents> Instance();
    // None while nobody asked for the instance.
    static Engine::Ref<CrosspromoEvents> Existing() { return instance_; }
    Engine::Event<bool> ApplicationPause; // true going to the background

protected:
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(CrosspromoEvents);
    static inline Engine::Ref<CrosspromoEvents> instance_;
};

class ScriptableCrossPromoEvents : public Core::MWBehaviour {
public:
    std::string _identifierShortnerKey = "BundleIdentifierShortner.json";
    std::string _useParentalGateKey = "parental_gate";
    std::string _urlPropertyKey = "click_url";
    Engine::Ref<CrossPromoCoreBehaviour> _coreBehaviour;
    Engine::Ref<FileClientCore> _fileClientCore;
    // The family's core service, which keeps the install records of an app that hosts no service of its own.
    std::string _familyFilesPackage = "org.mirrowen.core";

    std::shared_ptr<Features::ParentalViewSystem> ParentalViewSystem;

    void Initialize();
    void ListenImpression(const GamesGroup& group, const GameInfo& game, const Customizer& customizer);
    void Impression(const GameInfo& game, const Customizer& customizer);
    // The child tapped a game and a grown-up passed the gate where the view asked for one.
    void ListenGameClick(const GamesGroup& group, const ResolvedGameInfo& game, const Customizer& customizer);
    Engine::Task<> Redirect(ConfigurationPtr configuration, GamesGroup group, ResolvedGameInfo game,
                            Customizer customizer);
    void ApplicationPaused(bool paused);
    Engine::Task<> SendBatchesAsync();

    const ImpressionBatcher& Batcher() const { return _impressionBatcher; }
    const BundleIdentifierShortner* Shortner() const { return _identifierShortner ? &*_identifierShortner : nullptr; }
    IInstallTracker* InstallTracker() const { return _installTracker.get(); }
    // The last install attribution, once it has run (tests).
    bool InstallChecked() const { return installChecked_; }

    // Whether analytics can take events.
    virtual Engine::Task<bool> WaitAnalyticsReady();
    virtual void SendClickEvent(const GameInfo& game, const std::string& sender, const Customizer& customizer);
    virtual void SendImpression(const BundledImpressionData& bundle);
    virtual void SendInstallEvent(const InstallTrackEntry& entry);

protected:
    void WhenStarted() override;
    virtual std::unique_ptr<IInstallTracker> CreateInstallTracker();

private:
    MW_REFLECTED(ScriptableCrossPromoEvents);
    Engine::Task<> PlayModeEnable(Engine::CancellationToken cancel);
    Engine::Task<> CheckInstall();
    Engine::Task<> QueueBatchSend();

    std::optional<BundleIdentifierShortner> _identifierShortner;
    std::unique_ptr<IInstallTracker> _installTracker;
    ImpressionBatcher _impressionBatcher;
    Engine::Task<> _sendBatch;
    bool installChecked_ = false;
};

// Whether an address may leave the game: http, https or the store's, with nothing in it that could be read as
// more than one argument.
bool IsOpenableAddress(std::string_view address);

} // namespace Mirrowen::Features
