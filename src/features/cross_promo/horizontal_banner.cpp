/*
 * Turns a strip through the shown games, one picture per step, and passes taps on to the parental
 * check and the click report. Activate starts the Iterate routine, which loads a picture, puts it
 * in rawImageBanner, moves _activeGameIndex and reports an impression; Clicked later reads that
 * same index to tell which game was tapped. The strip destroys the texture it shows, through
 * DisposeOldBannerData, before a new one takes its place and when it is deactivated or destroyed.
 */
#include "features/cross_promo/horizontal_banner.hpp"

#include <algorithm>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/cross_promo/parental_view.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

void HorizontalBanner::WhenStarted() {
    if (smallBannerButton)
        smallBannerButton->OnClick.Add<&HorizontalBanner::Clicked>(this);
    // Hidden before the base starts, so that whatever the base's start shows is not hidden again.
    Show(false);
    BaseBanner::WhenStarted();
}

void HorizontalBanner::WhenDestroyed() {
    DisposeOldBannerData();
}

void HorizontalBanner::Show(bool shown) {
    if (rawImageBanner)
        rawImageBanner->Owner().SetActive(shown);
    if (backgroundImage)
        backgroundImage->Owner().SetActive(shown);
}

// A game without a strip picture is refused and also takes the strip down: Deactivate stops the
// cycle and clears the picture. Games that have one go on to the base's own test.
bool HorizontalBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
    std::string key;
    int index = 0;
    bool multiple = false;
    if (GameInfoExtensions::TryGetAbTexture(info, GameInfoExtensions::HorizontalBannerKey, key, index, multiple))
        return BaseBanner::ShouldShowGame(reference, info);
    Engine::LogWarning("Option horizontal_banner_icon not defined on game {}!", info.PublicName);
    Deactivate();
    return false;
}

void HorizontalBanner::UseShownGames() {
    // Iterate adds one before it shows a game, so with three games the steps run 1, 2, 0, and with
    // a single game 1 wraps back to 0.
    _activeGameIndex = 0;
    BaseBanner::UseShownGames();
}

void HorizontalBanner::Activate() {
    if (!ShownGames().empty()) {
        // An impression counts once per bundle identifier and activation; without this, a game
        // seen in an earlier run would not be reported again.
        _impressions.clear();
        Show(true);
        cycle_.Restart(this, Iterate());
    }
    // Sent for an empty list as well, with false, so the event tells both outcomes.
    SendDisplayEvent(!ShownGames().empty());
}

void HorizontalBanner::Deactivate() {
    // Stopped first, so that the routine cannot put up another picture after the current one is
    // disposed of.
    cycle_.Stop();
    DisposeOldBannerData();
    Show(false);
}

Routine HorizontalBanner::Iterate() {
    for (;;) {
        // A newer group may have left no game: the step is skipped, and the strip tries again after the delay.
        if (!ShownGames().empty()) {
            int index = _activeGameIndex ? *_activeGameIndex + 1 : 0;
            if (index >= static_cast<int>(ShownGames().size()))
                index = 0;
            // A copy, because the list may be replaced while the load below is awaited.
            const ResolvedGameInfo game = ShownGames()[static_cast<std::size_t>(index)];
            std::string key;
            int option = 0;
            bool multiple = false;
            GameInfoExtensions::TryGetAbTexture(*game.Info, GameInfoExtensions::HorizontalBannerKey, key, option,
                                                multiple);
            Ref<Engine::Texture> texture;
            bool unreachable = false;
            if (!key.empty()) {
                Engine::Task<Ref<Engine::Texture>> load =
                    CreateTextureFromKeyAsync(FileClient(), key, true, Engine::CancellationToken::WhenDestroyed(*this));
                // The load is waited out before its result is asked for: a cancelled one means the
                // strip is being destroyed, and the routine ends without touching it.
                co_await Until([&load] { return load.IsDone(); });
                if (load.IsCancelled())
                    co_return;
                try {
                    texture = load.Result();
                    // The file client answers nothing for a picture it has not kept while the network is down.
                    unreachable = !texture && Engine::Device::Network() == Engine::NetworkKind::None;
                } catch (const InternetNotReachableException&) {
                    unreachable = true;
                } catch (const std::exception& e) {
                    Engine::LogError("Cross promotion: the strip's picture {} did not load: {}", key, e.what());
                }
            }
            // A picture out of reach ends the step quietly: the strip keeps its picture and its place, counts no
            // impression, and tries the same game at the next step.
            if (unreachable) {
                co_await Seconds(_changeDisplayedGameDelay);
                continue;
            }
            // Index and picture change with no wait between them, so a tap counts for the game on
            // show.
            _activeGameIndex = index;
            DisposeOldBannerData();
            if (rawImageBanner)
                rawImageBanner->texture = texture;
            ++steps_;
            if (std::find(_impressions.begin(), _impressions.end(), game.Info->BundleIdentifier) ==
                _impressions.end()) {
                _impressions.push_back(game.Info->BundleIdentifier);
                DispatchImpressionGameEvent(*game.Info, GetCusomizer(*game.Info));
            }
        }
        co_await Seconds(_changeDisplayedGameDelay);
    }
}

// Clearing the reference after the destroy lets this run twice in a row, as when Deactivate is
// followed by WhenDestroyed, without destroying one texture twice.
void HorizontalBanner::DisposeOldBannerData() {
    if (!rawImageBanner)
        return;
    if (Ref<Engine::Texture> texture = rawImageBanner->texture.As<Engine::Texture>())
        Engine::Destroy(*texture);
    rawImageBanner->texture = Ref<Engine::Object>();
}

void HorizontalBanner::Clicked() {
    // The index can be unset or can outlive a longer list: index 2 with two games left is ignored.
    if (!_activeGameIndex || *_activeGameIndex < 0 || *_activeGameIndex >= static_cast<int>(ShownGames().size()))
        return;
    HandleClicked(ShownGames()[static_cast<std::size_t>(*_activeGameIndex)]);
}

// The game is taken by value, since it must live in the coroutine's frame while the parental view
// is open. ClickedGame is raised before that check, so its handlers also hear of taps the check
// turns down.
Engine::Task<> HorizontalBanner::HandleClicked(ResolvedGameInfo game) {
    // Held from the start, so the click is reported for the group that was tapped even if another
    // arrives during the wait.
    const GroupPtr group = Group();
    if (ClickedGame.HasHandlers())
        ClickedGame.Raise(group, game, GetCusomizer(*game.Info));
    try {
        if (!ParentalViewSystem || !group)
            co_return;
        const bool passed = co_await ParentalViewSystem->ShowParentalByGroup(*group);
        if (passed && Events)
            Events->ListenGameClick(*group, game, GetCusomizer(*game.Info));
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: a tap on the strip failed: {}", e.what());
    }
}

Customizer HorizontalBanner::GetCusomizer(const GameInfo& game) const {
    Customizer customizer;
    customizer.Name = "horizontalbanner";
    std::string value;
    int index = 0;
    bool multiple = false;
    // A choice is recorded only where the game has several pictures; otherwise the customizer
    // carries just its name.
    if (GameInfoExtensions::TryGetAbTexture(game, GameInfoExtensions::HorizontalBannerKey, value, index, multiple) &&
        multiple)
        customizer.Customizations.push_back({std::string(GameInfoExtensions::HorizontalBannerKey), value, index, true});
    return customizer;
}

MW_COMPONENT(HorizontalBanner, BaseBanner, rawImageBanner, backgroundImage, smallBannerButton);

} // namespace Mirrowen::Features
