// The corner banner: a small picture in a corner of the screen that shows the family's other locations one after
// another, every few seconds the next icon fading in over the last, the banner taking each icon's proportions. A tap
// asks a grown-up first, then opens the location or its store page.
//
// The carousel banner is one too, of the large pictures' games: its tap opens the carousel screen instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/behaviour.hpp"
#include "features/cross_promo/group_loader.hpp"

namespace Mirrowen::Engine {
class Button;
class RawImage;
class RectTransform;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class CornerBanner : public BaseBanner {
public:
    struct AnimationEntry {
        Ref<Engine::RawImage> Image;
    };
    Ref<Engine::SceneObject> _animator; // switched on while the banner is active
    Ref<Engine::Button> _bufferOneButton, _bufferTwoButton;
    std::string _abTextureProperty = "corner_icon";
    std::vector<AnimationEntry> _entries; // the slots that take turns
    float _defaultRezolutionWidth = 300, _defaultRezolutionHeight = 300;
    float _maxWidth = 1000, _maxHeight = 1000;
    Ref<Engine::RectTransform> _rectToScale;
    float _fadeTime = 0.3f;

    // (group, game, where): raised after a tap was handled.
    Engine::Event<GroupPtr, ResolvedGameInfo, Customizer> ClickedGame;

    void Clicked();
    // The icon's key: the option for the device's language first, else the plain one.
    bool GetIconTexture(const GameInfo& game, std::string& key) const;
    Customizer GetCusomizer(const GameInfo& game) const;
    virtual std::string AnalyticsKey() const { return "cornerbanner"; }

    // The game showing now, when there is one (tests).
    std::optional<int> ActiveGameIndex() const { return _activeGameIndex; }
    Ref<Engine::Texture> ShownTexture() const;
    bool Active() const { return active_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    Engine::Task<> PrepareAsync(GroupPtr group, Engine::CancellationToken cancel) override;
    bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
    void Activate() override;
    void Deactivate() override;
    virtual Engine::Task<> HandleClicked(ResolvedGameInfo game);
    void SendClickedEvent(const ResolvedGameInfo& game);

private:
    MW_REFLECTED(CornerBanner);
    Routine Iterate();
    // One step: the next game's icon; `goOn` is set false when the cycle is to end. The step shares the flag rather
    // than pointing into the cycle: a step outlives a cycle that is stopped while it waits for its icon.
    Routine Step(std::shared_ptr<bool> goOn);
    Routine Resize(Vec2 scale);
    Routine Fade(Ref<Engine::RawImage> old, Ref<Engine::RawImage> next, float from);
    void ProgressEntry(Ref<Engine::Texture> texture);
    void DisposeOldBannerData(bool destroyCurrent);

    int _activeAnimationEntry = 0;
    std::optional<int> _activeGameIndex;
    std::vector<std::string> _impressions; // package ids seen during this activation
    Vec2 _defaultSize;
    bool active_ = false;
    RoutineSlot cycle_, resize_, fade_;
    std::shared_ptr<Engine::CancellationSource> step_;
};

class CarouselBanner : public CornerBanner {
public:
    std::string _abCarouselBannerTextureProperty = "carousel_banner";
    std::string AnalyticsKey() const override { return "carousel"; }

protected:
    Engine::Task<> PrepareAsync(GroupPtr group, Engine::CancellationToken cancel) override;
    bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
    Engine::Task<> HandleClicked(ResolvedGameInfo game) override;

private:
    MW_REFLECTED(CarouselBanner);
};

} // namespace Mirrowen::Features
