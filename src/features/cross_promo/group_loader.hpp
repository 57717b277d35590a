// What every promotion view stands on: it hears its group from the core, loads the info of each game in it,
// shuffles and orders them as the group asks, leaves out this app (and installed ones unless told otherwise), keeps
// a few, and then lets the view show them. A newer group cancels the update of an older one.
//
// BaseBanner adds what the banners share: the owner's permission to show, and showing and hiding as the games, that
// permission and the component's own state come and go.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/game_entry.hpp"
#include "features/cross_promo/promo_core.hpp"

namespace Mirrowen::Features {

class ParentalViewSystem;
class ScriptableCrossPromoEvents;

// The infos of the references, in their order; a game whose info is not there is left out with a warning.
Engine::Task<std::vector<ResolvedGameInfo>> LoadInfosAsync(std::vector<GameInfoReference> references,
                                                           IFileClient& client, Engine::CancellationToken cancel);

class GroupLoader : public Core::MWBehaviour {
public:
    std::string _groupKey;
    std::string _newGamePropertyKey = "new_game";
    std::int32_t _shownGamesNumber = 4;
    std::string _enabledPropertyKey = "enabled";
    std::string _randomizeItemsPropertyKey = "randomize_order";
    std::string _orderNewGames = "order_new";
    std::string _urlSchemeKey = "url_scheme";
    bool _showInstalledApps = false;

    // Handed over by whoever makes the view, before it starts.
    Engine::Ref<CrossPromoCoreBehaviour> CrossPromoCore;
    Engine::Ref<Features::FileClientCore> FileClientCore;
    Engine::Ref<ScriptableCrossPromoEvents> Events;
    std::shared_ptr<Features::ParentalViewSystem> ParentalViewSystem;

    const GroupPtr& Group() const { return group_; }
    const std::vector<ResolvedGameInfo>& ShownGames() const { return _shownGames; }
    IFileClient& FileClient() const;

    void Updated(GroupPtr group);
    void InitializeList(const std::vector<ResolvedGameInfo>& entries);
    // How many updates reached the view (tests).
    int Deliveries() const { return deliveries_; }

protected:
    void WhenStarted() override;
    virtual bool ShouldShow(const GamesGroup& group) = 0;
    virtual Engine::Task<> PrepareAsync(GroupPtr group, Engine::CancellationToken cancel);
    virtual bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info);
    virtual void UseShownGames() = 0;

private:
    Engine::Task<> Update(GroupPtr group, std::shared_ptr<Engine::CancellationSource> source);
    GroupPtr group_;
    std::vector<ResolvedGameInfo> _shownGames;
    std::shared_ptr<Engine::CancellationSource> _tokenSource;
    int deliveries_ = 0;
};

class BaseBanner : public GroupLoader {
public:
    float _changeDisplayedGameDelay = 2;
    // Raised as the view activates: whether it has any game to show.
    Engine::Event<bool> Display;

    bool CanShow() const { return _canShow; }
    void SetCanShow(bool canShow);
    void DispatchImpressionGameEvent(const GameInfo& game, const Customizer& customizer);
    bool Delivered() const { return _loaded; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool ShouldShow(const GamesGroup&) override { return true; }
    void UseShownGames() override;
    void SendDisplayEvent(bool shown);
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

private:
    bool _loaded = false;
    bool _canShow = false;
};

} // namespace Mirrowen::Features
