/*
 * Turns a group of game references into the list that a view shows, and decides when a banner is
 * active. Updated receives a group, cancels the update before it and starts Update, which loads
 * the infos, arranges them, filters them through InitializeList and awaits PrepareAsync before it
 * calls UseShownGames. In BaseBanner that call, the permission and the enabled state lead to the
 * Activate and Deactivate of the derived class. Nothing is activated until a first update has come
 * through.
 */
#include "features/cross_promo/group_loader.hpp"

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

// The references are taken by value, so they last through the waits; client is a reference and
// must outlive the task. The result can be shorter than the input, so its positions do not match
// those of the references.
Engine::Task<std::vector<ResolvedGameInfo>> LoadInfosAsync(std::vector<GameInfoReference> references,
                                                           IFileClient& client, Engine::CancellationToken cancel) {
    // Every download starts at once; the answers are taken in the group's order.
    std::vector<Engine::Task<std::optional<std::string>>> loads;
    loads.reserve(references.size());
    for (const GameInfoReference& reference : references)
        loads.push_back(Detail::ReadKeyText(client, reference.GameInfoKey, cancel, false));
    std::vector<ResolvedGameInfo> out;
    for (std::size_t i = 0; i < references.size(); ++i) {
        std::optional<std::string> text = co_await loads[i];
        // A text that is missing and a text that does not parse end the same way: the game is
        // skipped and the others are kept.
        std::optional<GameInfo> info = text ? GameInfo::FromJson(*text) : std::nullopt;
        if (!info) {
            Engine::LogWarning("Could not get game info! {}", references[i].GameInfoKey);
            continue;
        }
        out.emplace_back(std::make_shared<const GameInfoReference>(references[i]),
                         std::make_shared<const GameInfo>(std::move(*info)));
    }
    co_return out;
}

IFileClient& GroupLoader::FileClient() const {
    if (!FileClientCore)
        throw std::invalid_argument("FileClientCore");
    return FileClientCore->FileClient();
}

void GroupLoader::WhenStarted() {
    // Services handed over and gone since (their scene was replaced in the same frame): the view's owner is taking
    // it away, and there is nothing to show.
    if ((!CrossPromoCore && !CrossPromoCore.IsEmpty()) || (!FileClientCore && !FileClientCore.IsEmpty()) ||
        (!Events && !Events.IsEmpty()))
        return;
    // The names are tested in this order and the first one missing is logged. Without all four the
    // view does not subscribe, so it receives no group.
    const char* missing = _groupKey.empty() ? "_groupKey"
                          : !CrossPromoCore ? "CrossPromoCore"
                          : !FileClientCore ? "FileClientCore"
                          : !Events         ? "Events"
                                            : nullptr;
    if (missing) {
        Engine::LogError("Cross promotion: {} is missing {}", Owner().Path(), missing);
        return;
    }
    CrossPromoCore->SubscribeGroupChange<&GroupLoader::Updated>(this, _groupKey);
}

void GroupLoader::Updated(GroupPtr group) {
    // The older update is cancelled before its source is replaced; afterwards this object could no
    // longer reach it.
    if (_tokenSource)
        _tokenSource->Cancel();
    _tokenSource = std::make_shared<Engine::CancellationSource>();
    // Group() names the new group from here on, while ShownGames still holds the earlier games
    // until Update has loaded the new ones.
    group_ = group;
    // A group without the property counts as enabled; it takes an explicit false to stop the
    // update.
    if (const auto* enabled = TryGetProperty<BooleanDynamicProperty>(*group, _enabledPropertyKey);
        enabled && !enabled->Value) {
        Engine::LogInfo("Won t show {} group because its disabled", group->GroupKey);
        return;
    }
    if (!ShouldShow(*group))
        return;
    Update(group, _tokenSource);
}

Engine::Task<> GroupLoader::Update(GroupPtr group, std::shared_ptr<Engine::CancellationSource> source) {
    // The token belongs to this update's own source, not to _tokenSource, which a newer group
    // replaces. It also reports cancellation when the component is destroyed.
    const Engine::CancellationToken cancel = source->Token().OrWhenDestroyed(*this);
    try {
        std::vector<ResolvedGameInfo> games = co_await LoadInfosAsync(group->Items, FileClient(), cancel);
        CheckRandomize(*group, games, _randomizeItemsPropertyKey);
        CheckOrder(*group, games, _orderNewGames, [this](const ResolvedGameInfo& game) {
            // The mark on the group's reference wins over the one in the game's info: a reference
            // that says false keeps a game from counting as new even when its info says true.
            if (const auto* mark = TryGetProperty<BooleanDynamicProperty>(*game.Reference, _newGamePropertyKey))
                return mark->Value;
            return IsSwitchedOn(*game.Info, _newGamePropertyKey);
        });
        // A newer group may have come while these loaded: then this one goes no further, and leaves the shown games
        // as the newer update fills them.
        if (cancel.IsCancelled())
            co_return;
        // The list is filled before PrepareAsync because the banners' overrides read ShownGames to
        // know what to fetch.
        InitializeList(games);
        co_await PrepareAsync(group, cancel);
        // A newer group may also have come during the preparation, so the test is repeated before
        // the view is told.
        if (cancel.IsCancelled())
            co_return;
        ++deliveries_;
        UseShownGames();
    } catch (const Engine::TaskCancelled&) {
    } catch (const InternetNotReachableException&) {}
}

Engine::Task<> GroupLoader::PrepareAsync(GroupPtr, Engine::CancellationToken) {
    co_return;
}

bool GroupLoader::ShouldShowGame(const GameInfoReference&, const GameInfo& info) {
    // This app itself is left out even when _showInstalledApps is set.
    if (info.BundleIdentifier == Engine::App::Identifier())
        return false;
    return _showInstalledApps || !GameInfoExtensions::IsAppInstalled(info);
}

void GroupLoader::InitializeList(const std::vector<ResolvedGameInfo>& entries) {
    _shownGames.clear();
    // A limit of 0 must return here: the first accepted game would make the size 1, which never
    // equals 0, and the loop would take all the games.
    if (_shownGamesNumber <= 0)
        return;
    // Refused games do not use up the limit. With a limit of 4 and six games of which the second
    // is refused, games 1, 3, 4 and 5 are kept.
    for (const ResolvedGameInfo& game : entries) {
        if (ShouldShowGame(*game.Reference, *game.Info))
            _shownGames.push_back(game);
        if (static_cast<std::int32_t>(_shownGames.size()) == _shownGamesNumber)
            break;
    }
}

void BaseBanner::SetCanShow(bool canShow) {
    if (_canShow == canShow)
        return;
    _canShow = canShow;
    // Before the first delivery the permission is just stored; UseShownGames reads it when the
    // games arrive.
    if (!_loaded)
        return;
    if (canShow)
        Activate();
    else
        Deactivate();
}

// A later delivery deactivates first, so that the view lets go of the earlier games before it
// starts on the new ones. If the component was disabled, Deactivate has already run, so an
// override must bear being called twice in a row.
void BaseBanner::UseShownGames() {
    if (_loaded && _canShow)
        Deactivate();
    _loaded = true;
    // A disabled component is not activated here; WhenEnabled does it later, as _loaded is now
    // set.
    if (IsActiveAndEnabled() && _canShow)
        Activate();
}

void BaseBanner::WhenEnabled() {
    if (_loaded && _canShow)
        Activate();
}

void BaseBanner::WhenDisabled() {
    if (_loaded && _canShow)
        Deactivate();
}

void BaseBanner::DispatchImpressionGameEvent(const GameInfo& game, const Customizer& customizer) {
    if (!Events) {
        Engine::LogError("Null Events");
        return;
    }
    // Without a group there is nothing to report the impression against, so it is dropped.
    if (Group())
        Events->ListenImpression(*Group(), game, customizer);
}

void BaseBanner::SendDisplayEvent(bool shown) {
    if (Display.HasHandlers())
        Display.Raise(shown);
}

MW_COMPONENT(GroupLoader, Core::MWBehaviour, _groupKey, _newGamePropertyKey, _shownGamesNumber, _enabledPropertyKey,
             _randomizeItemsPropertyKey, _orderNewGames, _urlSchemeKey, _showInstalledApps);
MW_COMPONENT(BaseBanner, GroupLoader, _changeDisplayedGameDelay);

} // namespace Mirrowen::Features
