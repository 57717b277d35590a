// The horizontal banner: a wide strip that shows one location at a time, the next every few seconds; a tap asks a
// grown-up, then opens the location or its store page. The first picture after each delivery is the second game's
// (the first's when it is alone), as the strip has always turned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/behaviour.hpp"
#include "features/cross_promo/group_loader.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
class RawImage;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class HorizontalBanner : public BaseBanner {
public:
    Ref<Engine::RawImage> rawImageBanner;
    Ref<Engine::Image> backgroundImage;
    Ref<Engine::Button> smallBannerButton;
    Engine::Event<GroupPtr, ResolvedGameInfo, Customizer> ClickedGame;

    Customizer GetCusomizer(const GameInfo& game) const;
    std::optional<int> ActiveGameIndex() const { return _activeGameIndex; }
    int Steps() const { return steps_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
    void UseShownGames() override;
    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(HorizontalBanner);
    Routine Iterate();
    void Clicked();
    Engine::Task<> HandleClicked(ResolvedGameInfo game);
    void DisposeOldBannerData();
    void Show(bool shown);
    std::optional<int> _activeGameIndex;
    std::vector<std::string> _impressions;
    RoutineSlot cycle_;
    int steps_ = 0;
};

} // namespace Mirrowen::Features
