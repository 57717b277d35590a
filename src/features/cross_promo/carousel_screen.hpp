// The carousel: its banner rotates the icons of its games; a tap on it opens the carousel screen, a full-screen
// page per game with its large picture, that the player swipes through or steps through with the arrows and page
// tabs. A page's download button asks a grown-up and then opens the location or its store page.
//
// The screen systems own one screen each, as the banner systems own a banner: loaded when shown, gone when closed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/pointer_events.hpp"
#include "features/behaviour.hpp"
#include "features/cross_promo/banner_system.hpp"
#include "features/cross_promo/corner_banner.hpp"

namespace Mirrowen::Engine {
class Button;
class RawImage;
class RectTransform;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class CarouselTabItem : public Core::MWBehaviour {
public:
    Ref<Engine::SceneObject> _activeGameObject; // the mark of the page showing
    Ref<Engine::Button> _button;
    Engine::Event<Ref<CarouselTabItem>> Clicked;
    void Click();
    void SetEnabled(bool enabled);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CarouselTabItem);
};

class CarouselScreenElement : public Core::MWBehaviour {
public:
    std::string _abTextureProperty = "carousel_banner";
    Ref<Engine::Button> _button;
    Ref<Engine::RawImage> _rawImage;
    Engine::Event<Ref<CarouselScreenElement>, Customizer> DownloadClicked;

    Engine::Task<> Setup(IFileClient& client, ResolvedGameInfo game, bool syncLoad);
    void ClickedDownload();
    Customizer GetCusomizer(const GameInfo& game) const;
    const std::optional<ResolvedGameInfo>& TargetGame() const { return target_; }
    Ref<Engine::Texture> Texture() const { return _texture; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CarouselScreenElement);
    std::optional<ResolvedGameInfo> target_;
    Ref<Engine::Texture> _texture;
};

// What a promotion screen is handed before it shows.
class ICrossPromoScreen {
public:
    virtual ~ICrossPromoScreen() = default;
    virtual void Show() = 0;
};

class CarouselScreen : public Core::MWBehaviour, public ICrossPromoScreen, public Engine::DragHandler {
public:
    Ref<Engine::Button> _closeButton, _previous, _next;
    Ref<Engine::SceneObject> _elementPrefab; // one page
    Ref<Engine::SceneObject> _tabPrefab;     // one tab
    Ref<Engine::RectTransform> _tabsParentTransform;
    Ref<Engine::RectTransform> _viewport, _content;
    float _snapSpeed = 1500;

    Ref<CrossPromoCoreBehaviour> CrossPromoCore;
    Ref<ScriptableCrossPromoEvents> Events;
    Ref<Features::FileClientCore> FileClientCore;
    std::shared_ptr<Features::ParentalViewSystem> ParentalViewSystem;

    void Setup(GroupPtr group, std::vector<ResolvedGameInfo> infos, std::shared_ptr<const GameInfo> targetGame);
    void Show() override;
    void NextClicked();
    void PreviousClicked();
    void ClickedTab(Ref<CarouselTabItem> tab);
    void Close();
    int GetClosestIndex();
    float GetPositionFromIndex(int index) const;

    int ActiveIndex() const { return _activeIndex; }
    std::optional<int> ForcedIndex() const { return _forcedIndex; }
    const std::vector<Ref<CarouselScreenElement>>& Elements() const { return _elements; }
    const std::vector<Ref<CarouselTabItem>>& Tabs() const { return _tabInstances; }
    const std::vector<ResolvedGameInfo>& ShownGames() const { return shownGames_; }

    void WhenBeginDrag(const Engine::PointerEventData&) override { dragging_ = true; }
    void WhenDrag(const Engine::PointerEventData& e) override;
    void WhenEndDrag(const Engine::PointerEventData&) override { dragging_ = false; }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(CarouselScreen);
    void UpdateActiveIndex(int index);
    Engine::Task<> DownloadClicked(Ref<CarouselScreenElement> page, Customizer customizer);
    void Download(Ref<CarouselScreenElement> page, Customizer customizer) { DownloadClicked(page, customizer); }
    float ContentX();
    void SetContentX(float x);

    GroupPtr group_;
    std::vector<ResolvedGameInfo> shownGames_;
    std::shared_ptr<const GameInfo> targetGame_;
    std::vector<std::string> _impressions;
    int _activeIndex = 0;
    std::optional<int> _forcedIndex;
    float _containerWidth = 0;
    bool dragging_ = false;
    bool shown_ = false;
    std::vector<Ref<CarouselTabItem>> _tabInstances;
    std::vector<Ref<CarouselScreenElement>> _elements;
};

// Owns one promotion screen of type T: loaded and shown on ShowAsync, and gone again once the screen's object is.
template <class T>
class PromotionScreenSystem {
public:
    PromotionScreenSystem(Ref<CrossPromoCoreBehaviour> core, Ref<ScriptableCrossPromoEvents> events,
                          Ref<Features::FileClientCore> files, std::shared_ptr<Features::ParentalViewSystem> parental,
                          Ref<PrefabProvider> provider)
        : core_(core), events_(events), files_(files), parental_(std::move(parental)), provider_(provider) {
        if (!core)
            throw std::invalid_argument("crossPromoCore");
        if (!files)
            throw std::invalid_argument("fileClientCore");
        if (!events)
            throw std::invalid_argument("events");
    }
    virtual ~PromotionScreenSystem() {
        *alive_ = false;
        if (screen_)
            Engine::Destroy(screen_->Owner());
    }
    PromotionScreenSystem(const PromotionScreenSystem&) = delete;
    PromotionScreenSystem& operator=(const PromotionScreenSystem&) = delete;

    bool IsVisible() const { return showing_; }
    const Ref<T>& Screen() const { return screen_; }
    Engine::Event<Ref<T>> Loaded;

    // Shows the screen and ends when it is gone.
    Engine::Task<> ShowAsync() { return Run(alive_); }

protected:
    virtual void InstanceCreated(T&) {}

private:
    Engine::Task<> Run(std::shared_ptr<bool> alive) {
        if (showing_ || !provider_)
            co_return;
        showing_ = true;
        Ref<PrefabProvider> provider = provider_;
        try {
            Ref<Engine::SceneObject> prefab = co_await provider->LoadPrefabAsync({});
            if (!*alive)
                co_return;
            if (prefab) {
                Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*prefab);
                Engine::World::Current().KeepAcrossLoads(*copy);
                screen_ = copy->GetInChildren<T>(true);
                if (!screen_) {
                    Engine::LogError("Game object {} does not have a T on it!", copy->Path());
                    Engine::Destroy(*copy);
                } else {
                    screen_->CrossPromoCore = core_;
                    screen_->Events = events_;
                    screen_->FileClientCore = files_;
                    screen_->ParentalViewSystem = parental_;
                    InstanceCreated(*screen_);
                    if (Loaded.HasHandlers())
                        Loaded.Raise(screen_);
                    copy->SetActive(true);
                    screen_->Show();
                    Ref<Engine::SceneObject> shown(copy);
                    while (shown)
                        co_await Engine::NextFrame();
                    if (!*alive)
                        co_return;
                }
            } else {
                Engine::LogError("Could not load promotion screen prefab!");
            }
        } catch (const std::exception& e) {
            Engine::LogError("Cross promotion: a screen did not show: {}", e.what());
        }
        if (!*alive)
            co_return;
        screen_.Reset();
        provider->Unload();
        showing_ = false;
    }

    Ref<CrossPromoCoreBehaviour> core_;
    Ref<ScriptableCrossPromoEvents> events_;
    Ref<Features::FileClientCore> files_;
    std::shared_ptr<Features::ParentalViewSystem> parental_;
    Ref<PrefabProvider> provider_;
    Ref<T> screen_;
    bool showing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class CarouselScreenSystem : public PromotionScreenSystem<CarouselScreen> {
public:
    using PromotionScreenSystem::PromotionScreenSystem;
    // A copy of the games, so later changes of the banner's list do not reach the screen.
    void SetConfigForScreen(GroupPtr group, std::shared_ptr<const GameInfo> targetGame,
                            std::vector<ResolvedGameInfo> targetList);

protected:
    void InstanceCreated(CarouselScreen& screen) override;

private:
    GroupPtr _carouselTargetGroup;
    std::shared_ptr<const GameInfo> _carouselTargetGame;
    std::vector<ResolvedGameInfo> _carouselTargetList;
};

// The carousel banner's system: a tap on its banner opens the carousel screen with the banner's games.
class CarouselBannerSystem : public BannerSystem<CarouselBanner> {
public:
    CarouselBannerSystem(Ref<CrossPromoCoreBehaviour> core, Ref<ScriptableCrossPromoEvents> events,
                         Ref<Features::FileClientCore> files, std::shared_ptr<Features::ParentalViewSystem> parental,
                         CarouselScreenSystem& screens, Ref<PrefabProvider> provider)
        : BannerSystem(core, events, files, std::move(parental), provider), screens_(screens) {}

    // The banner's tap, which its owner relays: opens the screen on the tapped game unless it shows already.
    void BannerClicked(GroupPtr group, const ResolvedGameInfo& game);

private:
    CarouselScreenSystem& screens_;
};

} // namespace Mirrowen::Features
