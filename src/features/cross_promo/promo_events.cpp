/*
 * Turns what the views show and what is tapped into analytics events, install records and opened
 * addresses. The start reads the table of short identifiers, then joins the pause relay, creates
 * the install tracker and looks for a record. Impressions collect in one batcher, which a delayed
 * send, a pause and a followed link empty through the same routine. Events leave through
 * overridable methods that only log here, so a subclass supplies the analytics.
 */
#include "features/cross_promo/promo_events.hpp"

#include <algorithm>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

bool BundledImpressionData::TryAdd(const std::string& targetGame, std::int32_t abIndex) {
    Targets.push_back(targetGame);
    Indexes.push_back(abIndex);
    // Measured with the pair already in, so separators and signs count: "ab" with 0 and "cd" with
    // -1 give "ab:0;cd:-1", 10 characters. A text of 99 is kept; at 100 the pair is taken out
    // again.
    if (GetTargetString().size() > MaxTargetLength) {
        Targets.pop_back();
        Indexes.pop_back();
        return false;
    }
    return true;
}

std::string BundledImpressionData::GetTargetString() const {
    std::string out;
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        if (i)
            out += ';';
        out += Targets[i] + ":" + std::to_string(Indexes[i]);
    }
    return out;
}

void ImpressionBatcher::AddImpression(const std::string& sender, std::int32_t abIndex, const std::string& targetGame) {
    // Each bundle of the sender is tried in turn, so a short pair can still fill one that refused
    // a longer pair. Repeats are not merged: a game shown twice is listed twice.
    for (BundledImpressionData& bundle : _bundledImpressions)
        if (bundle.Sender == sender && bundle.TryAdd(targetGame, abIndex))
            return;
    BundledImpressionData bundle(sender);
    bundle.TryAdd(targetGame, abIndex);
    _bundledImpressions.push_back(std::move(bundle));
}

Engine::Ref<CrosspromoEvents> CrosspromoEvents::Instance() {
    if (!instance_) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("CrosspromoEvents");
        instance_ = Engine::Ref<CrosspromoEvents>(&holder->Add<CrosspromoEvents>());
        Engine::World::Current().KeepAcrossLoads(*holder);
    }
    return instance_;
}

void CrosspromoEvents::WhenPaused(bool paused) {
    if (ApplicationPause.HasHandlers())
        ApplicationPause.Raise(paused);
}

bool IsOpenableAddress(std::string_view address) {
    constexpr std::string_view schemes[] = {"https://", "http://", "market://"};
    const bool known = std::any_of(std::begin(schemes), std::end(schemes), [&](std::string_view s) {
        return address.starts_with(s) && address.size() > s.size();
    });
    // One argument of plain printable characters: no space, quote, control character or byte beyond ASCII.
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        // A byte beyond ASCII fails either way: a signed char is negative and so not above ' ', an
        // unsigned one is not below 0x7f.
        return c > ' ' && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`';
    });
    return known && plain;
}

void ScriptableCrossPromoEvents::WhenStarted() {
    PlayModeEnable(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> ScriptableCrossPromoEvents::PlayModeEnable(Engine::CancellationToken cancel) {
    for (;;) {
        bool unreachable = false;
        try {
            if (!_fileClientCore) {
                Engine::LogError("Null file client!");
                co_return;
            }
            std::optional<std::string> text =
                co_await Detail::ReadKeyText(_fileClientCore->FileClient(), _identifierShortnerKey, cancel, false);
            // Without a readable table the start still goes on: the install check needs no short
            // identifiers, while Impression warns and records nothing.
            _identifierShortner = text ? BundleIdentifierShortner::FromJson(*text) : std::nullopt;
            Initialize();
        } catch (const InternetNotReachableException&) {
            unreachable = true;
        } catch (const Engine::TaskCancelled&) {
            co_return;
        }
        if (!unreachable)
            co_return;
        Engine::LogWarning("Internet not reachable!");
        co_await Engine::Seconds(2.f);
        if (cancel.IsCancelled())
            co_return;
    }
}

void ScriptableCrossPromoEvents::Initialize() {
    // Held weakly: a destroyed component is dropped from the relay by itself.
    CrosspromoEvents::Instance()->ApplicationPause.Add<&ScriptableCrossPromoEvents::ApplicationPaused>(this);
    _installTracker = CreateInstallTracker();
    if (!_installTracker) {
        Engine::LogError("Null install tracker!");
        return;
    }
    CheckInstall();
}

std::unique_ptr<IInstallTracker> ScriptableCrossPromoEvents::CreateInstallTracker() {
    return std::make_unique<AndroidFileInterfaceInstallTracker>(Engine::App::Identifier(), _familyFilesPackage);
}

Engine::Task<> ScriptableCrossPromoEvents::CheckInstall() {
    const bool ready = co_await WaitAnalyticsReady();
    if (ready && _installTracker) {
        std::optional<InstallTrackEntry> entry = co_await _installTracker->TryGetInstallTrackEntry();
        if (entry) {
            Engine::LogInfo("This app installed from {}", entry->SenderApplication);
            SendInstallEvent(*entry);
        } else {
            Engine::LogInfo("Null track entry ");
        }
    }
    // Set even when no record was found or analytics was not ready: it tells that the check ran,
    // not what it found.
    installChecked_ = true;
}

void ScriptableCrossPromoEvents::ListenImpression(const GamesGroup&, const GameInfo& game,
                                                  const Customizer& customizer) {
    Impression(game, customizer);
}

void ScriptableCrossPromoEvents::Impression(const GameInfo& game, const Customizer& customizer) {
    if (!_identifierShortner) {
        Engine::LogWarning("Null identifier shortner!");
        return;
    }
    const std::string sender = customizer.FullPath();
    std::string shortId;
    // Bundles carry the short identifier, which fits more games within the length limit; a game
    // missing from the table is logged and left out.
    if (_identifierShortner->TryGetShortIdentifier(game.BundleIdentifier, shortId))
        _impressionBatcher.AddImpression(
            sender, CrossPromoUtils::GetABIndex(customizer.GetFullCustomizations(), sender), shortId);
    else
        Engine::LogError("Could not get short id for: {} !", game.BundleIdentifier);
    // Later impressions do not extend the wait: shown at 0 s and 4 s, both go at about 6 s. A
    // pause at 3 s empties the batcher without ending the wait, so the one at 4 s still goes at 6
    // s.
    if (_sendBatch.IsDone())
        _sendBatch = QueueBatchSend();
}

Engine::Task<> ScriptableCrossPromoEvents::QueueBatchSend() {
    co_await Engine::Seconds(6.f);
    co_await SendBatchesAsync();
}

Engine::Task<> ScriptableCrossPromoEvents::SendBatchesAsync() {
    const bool ready = co_await WaitAnalyticsReady();
    // The bundles are read after the wait, so impressions added during it go too. When analytics
    // is not ready nothing is sent, and the clearing below drops them.
    if (ready)
        for (const BundledImpressionData& bundle : _impressionBatcher.IterateImpressions())
            SendImpression(bundle);
    _impressionBatcher.ClearImpressions();
}

void ScriptableCrossPromoEvents::ApplicationPaused(bool paused) {
    if (paused)
        SendBatchesAsync();
}

void ScriptableCrossPromoEvents::ListenGameClick(const GamesGroup& group, const ResolvedGameInfo& game,
                                                 const Customizer& customizer) {
    // A game that opens directly needs no store address, so no install record, click event or
    // early batch follows.
    if (GameInfoExtensions::TryOpenApp(*game.Info))
        return;
    Redirect(_coreBehaviour ? _coreBehaviour->Configuration() : nullptr, group, game, customizer);
}

// Taken by value because ListenGameClick does not await this: the references it was given may be
// gone when the coroutine resumes after writing the record.
Engine::Task<> ScriptableCrossPromoEvents::Redirect(ConfigurationPtr configuration, GamesGroup group,
                                                    ResolvedGameInfo game, Customizer customizer) {
    // The closest setting wins: the game's entry, then its group, then the configuration. An
    // option with an empty text still ends the search, and an A/B text under the key does not
    // count, being another type.
    const StringDynamicProperty* template_ = TryGetProperty<StringDynamicProperty>(*game.Reference, _urlPropertyKey);
    if (!template_)
        template_ = TryGetProperty<StringDynamicProperty>(group, _urlPropertyKey);
    if (!template_ && configuration)
        template_ = TryGetProperty<StringDynamicProperty>(*configuration, _urlPropertyKey);
    if (!template_) {
        Engine::LogError("Group {} and crosspromoconfig {} is missing property: {}", group.GroupKey,
                         configuration ? configuration->PublicName : std::string(), _urlPropertyKey);
        co_return;
    }
    const std::string address = template_->Value; // copied: the wait below may outlive the configuration's turn
    const std::string sender = customizer.FullPath();
    const std::string& target = game.Info->BundleIdentifier;
    Engine::LogInfo("Click sender:{} Game:{}", sender, target);
    auto withoutPoints = [](std::string id) {
        std::erase(id, '.');
        return id;
    };
    SimpleVarReplacer replacer;
    replacer.AddEntry("APPLICATION_IDENTIFIER", Engine::App::Identifier());
    replacer.AddEntry("APPLICATION_IDENTIFIER_URL_SAFE", withoutPoints(Engine::App::Identifier()));
    replacer.AddEntry("TARGET_IDENTIFIER", target);
    replacer.AddEntry("TARGET_IDENTIFIER_URL_SAFE", withoutPoints(target));
    replacer.AddEntry("SENDER", sender);
    GameInfoExtensions::AddDynamicReplacements(*game.Info, replacer);
    // The check below judges this finished text, not the template, so a space left in it by a
    // replaced value refuses the whole address.
    const std::string url = replacer.Replace(address);
    Engine::LogInfo("URL: {}", url);
    // Refused before anything is written: an address that may not leave the game leaves no record either.
    if (!IsOpenableAddress(url)) {
        Engine::LogError("Cross promotion: the address \"{}\" is not http, https or the store's; it is not opened",
                         url);
        co_return;
    }
    // Awaited, so that adding the record finishes before the address opens and the player leaves
    // the game. Without a tracker the address still opens.
    if (_installTracker)
        co_await _installTracker->AddInstallTrackEntry(CrossPromoUtils::CreateTrackEntry(target, customizer));
    Engine::Platform::Current().OpenAddress(url);
    SendBatchesAsync();
    SendClickEvent(*game.Info, sender, customizer);
}

Engine::Task<bool> ScriptableCrossPromoEvents::WaitAnalyticsReady() {
    // Ready at once unless overridden. An override that answers false makes SendBatchesAsync
    // discard the gathered bundles and CheckInstall skip looking for a record.
    co_return true;
}

void ScriptableCrossPromoEvents::SendClickEvent(const GameInfo&, const std::string&, const Customizer&) {
    Engine::LogInfo("You should send click event to analytics!");
}

// Called once for each bundle; the batcher is cleared after the loop, so an override that needs
// the bundle later must copy it.
void ScriptableCrossPromoEvents::SendImpression(const BundledImpressionData&) {
    Engine::LogInfo("You should send impression bunlde to analytics!");
}

void ScriptableCrossPromoEvents::SendInstallEvent(const InstallTrackEntry&) {
    Engine::LogInfo("You should send install event to analytics!");
}

MW_COMPONENT(CrosspromoEvents, Core::MWBehaviour);
MW_COMPONENT(ScriptableCrossPromoEvents, Core::MWBehaviour, _identifierShortnerKey, _useParentalGateKey,
             _urlPropertyKey, _coreBehaviour, _fileClientCore, _familyFilesPackage);

} // namespace Mirrowen::Features
