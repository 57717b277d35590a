// The promotion screen: a header that features a few locations one after another, then one block per group of the
// configuration, in its order, each a title and a grid of cells. And the vertical banner of the main menu that opens
// it: a column with a "more" tile on top and a tile per location below. Every tap asks a grown-up first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/behaviour.hpp"
#include "features/cross_promo/carousel_screen.hpp"
#include "features/cross_promo/promo_interface.hpp"
#include "features/cross_promo/promo_translation.hpp"

namespace Mirrowen::Engine {
// Named without their headers because the classes below hold them through Ref; a source file that
// calls their members has to include the full types.
class Animator;
class Button;
class RawImage;
class RectTransform;
class Text;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

// Declared ahead because the two types name each other: the header keeps a Ref to its screen, and
// the screen's handlers take the header.
class PromotionScreen;

// Games and pictures are counted apart here: _gameInfos with _activeGameIndex says which game is
// on show, _entries with _activeAnimationEntry which pair of images. Both indexes are plain
// positions, so a change to either list has to keep its own index in range.
class PromotionScreenHeader : public WorkingBehaviour {
public:
    struct AnimationEntry {
        Ref<Engine::RawImage> BannerImage, IconImage;
    };
    Ref<Engine::Button> _button;
    float _changeDisplayedGameDelay = 4;
    std::vector<AnimationEntry> _entries;
    // A key to look up, not the title shown. PromotionScreenGameElement repeats the same default,
    // so a renamed key has to be changed in both classes.
    std::string _titlePropertyKey = "game_name";
    std::string _descriptionPropertyKey = "self_description"; // the translation key of the description
    Ref<Engine::Text> _titleText;
    Ref<TranslatedText> _translatedDescriptionText;
    // Plays "Execute" on the title and description as a game follows another; the texts change 0.27 s into it.
    // Without it the texts are never written.
    Ref<Engine::Animator> _gameInfoAnimator;
    Ref<Engine::SceneObject> _isFreeGameObject;

    // The arguments match ClickedHeader and ImpressionHeader of PromotionScreen, which learn from
    // the first one which header spoke.
    Engine::Event<Ref<PromotionScreenHeader>, Customizer> Impression, Clicked;

    Engine::Task<> Initialize(Ref<PromotionScreen> screen, GroupPtr group, IFileClient& client);
    // Static, so the choice rests on the list passed in and not on the state of the header; the
    // input is left as it was and the result is a new list.
    static std::vector<ResolvedGameInfo> FilterGames(const std::vector<ResolvedGameInfo>& games);
    // Returns a copy, or nothing when there is no active game, so a caller has to test the result
    // before reading it.
    std::optional<ResolvedGameInfo> GetActiveGame() const;
    Customizer GetCustomizer(const GameInfo& game) const;
    void UpdateGameInfoText(const GameInfo& game);
    void Click();
    const GroupPtr& Group() const { return group_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(PromotionScreenHeader);
    Routine Iterate();
    Routine WaitForInvisibleText(ResolvedGameInfo game);
    void Hide();
    void DisposeOldBannerData(bool destroyCurrent);
    Ref<PromotionScreen> screen_;
    GroupPtr group_;
    // A plain pointer that owns nothing: the client handed to Initialize must outlive its use
    // here. Null at first.
    IFileClient* client_ = nullptr;
    std::vector<ResolvedGameInfo> _gameInfos;
    // Empty rather than 0 at the start, because 0 is already the first game of the list.
    std::optional<int> _activeGameIndex;
    int _activeAnimationEntry = 0;
    std::vector<std::string> _impressions;
    // Two slots, so the change of the text can be started or stopped without touching the routine
    // in the other slot.
    RoutineSlot cycle_, text_;
};

// One cell of a block's grid. It is given a GameInfoReference, not a resolved game as the tiles of
// the vertical banner are, so GameData starts empty and has to be tested before use.
class PromotionScreenGameElement : public WorkingBehaviour {
public:
    Ref<Engine::RawImage> _rawImage;
    Ref<Engine::Button> _button;
    Ref<Engine::SceneObject> _isFreeGameObject, _isInstalledGameObject, _noInternetGameObject;
    std::string _gameNamePropertyKey = "game_name";
    std::string _gameDescriptionPropertyKey = "game_description";
    Ref<Engine::Text> _titleText, _descriptionText; // either may be absent
    std::optional<ResolvedGameInfo> GameData;

    // The game's name and description into their texts, or the missing keys' marks.
    void UpdateTitle(const GameInfo& game);
    Engine::Event<Ref<PromotionScreenGameElement>, Customizer> Impression, Clicked;

    // The slicer is shared with the block that owns it, and the pointer taken by value keeps it
    // alive for a task that outlasts the block. The client comes as a bare reference and gets no
    // such protection.
    Engine::Task<> Initialize(std::shared_ptr<TimeSlicer> slicer, GameInfoReference reference, IFileClient& client);
    Customizer GetCustomizer(const GameInfo& game) const;
    void Click();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(PromotionScreenGameElement);
    Routine SendImpressionWhenVisible();
    RoutineSlot impression_;
};

// Sits between the cells and the screen. A cell reports itself and a Customizer; HandleClick and
// HandleImpression take exactly these two, and the block's own events put the block in front,
// which is the argument list of HandleClickedOnGame and HandleGameImpression in PromotionScreen.
class PromotionScreenGroupElement : public Core::MWBehaviour {
public:
    Ref<Engine::RectTransform> _itemsParent;
    Ref<Engine::Text> _titleText;
    Ref<Engine::SceneObject> _viewGameElement; // one cell
    bool _largeIcons = false;
    Engine::Event<Ref<PromotionScreenGroupElement>, Ref<PromotionScreenGameElement>, Customizer> Clicked, Impression;

    void Initialize(GroupPtr group, IFileClient& client);
    const GroupPtr& Group() const { return group_; }

private:
    MW_REFLECTED(PromotionScreenGroupElement);
    // The group comes by value, so the task keeps its own pointer across a wait even if group_ is
    // set to another group meanwhile.
    Engine::Task<> UpdateTitle(GroupPtr group);
    void HandleClick(Ref<PromotionScreenGameElement> cell, Customizer customizer);
    void HandleImpression(Ref<PromotionScreenGameElement> cell, Customizer customizer);
    GroupPtr group_;
    // Made together with the block, so there is one to hand out before Initialize runs; a
    // shared_ptr because that is what the cells' Initialize takes.
    std::shared_ptr<TimeSlicer> _slicer = std::make_shared<TimeSlicer>(100);
};

class PromotionScreen : public Core::MWBehaviour, public ICrossPromoScreen {
public:
    std::string _headerGroupKey = "PromotionScreenHeader";
    std::string _showPropertyKey = "show_in_promotion_screen";
    Ref<Engine::SceneObject> _groupElementPrefab, _groupElementHeader;
    Ref<Engine::RectTransform> _groupsParent;
    Ref<Engine::Button> _closeButton;
    std::string CustomizerName = "promotionscreen";

    // Public members for the code that sets the screen up. ParentalViewSystem is a plain
    // shared_ptr and stays null until it is assigned.
    Ref<CrossPromoCoreBehaviour> CrossPromoCore;
    Ref<ScriptableCrossPromoEvents> Events;
    Ref<Features::FileClientCore> FileClientCore;
    std::shared_ptr<Features::ParentalViewSystem> ParentalViewSystem;

    void Show() override;
    void Close();
    // The blocks and the header as they were built, in order (tests).
    const std::vector<std::string>& Built() const { return built_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PromotionScreen);
    // Gives back a new Customizer and leaves the inner one unchanged, so the header or cell that
    // sent it can go on using its own.
    Customizer Wrap(const Customizer& inner) const;
    void ClickedHeader(Ref<PromotionScreenHeader> header, Customizer customizer);
    void ImpressionHeader(Ref<PromotionScreenHeader> header, Customizer customizer);
    void HandleClickedOnGame(Ref<PromotionScreenGroupElement> block, Ref<PromotionScreenGameElement> cell,
                             Customizer customizer);
    void HandleGameImpression(Ref<PromotionScreenGroupElement> block, Ref<PromotionScreenGameElement> cell,
                              Customizer customizer);
    // All three arguments come by value: the task may still be waiting when the event that started
    // it has returned, and references into that event would then dangle.
    Engine::Task<> Follow(GroupPtr group, ResolvedGameInfo game, Customizer customizer);
    std::vector<std::string> built_;
};

// A tile that can be filled and emptied again: Setup gives it a game, UnSetup takes it back, and
// the banner keeps tiles out of use in a list of their own.
class VerticalBannerElement : public Core::MWBehaviour {
public:
    Ref<Engine::Button> _button;
    Ref<Engine::RawImage> _rawTexture;
    Ref<Engine::SceneObject> _isFreeGameObject;
    // GetCustomizer takes no game here, unlike in the header and the cell, so it depends on this
    // field being filled.
    std::optional<ResolvedGameInfo> Game;
    Engine::Event<Ref<VerticalBannerElement>, Customizer> Clicked, Impression;

    Engine::Task<> Setup(ResolvedGameInfo game, IFileClient& client);
    void UnSetup();
    Customizer GetCustomizer() const;
    void Click();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(VerticalBannerElement);
    // The means to cancel a picture load still under way. Without it a slow load for the former
    // game could finish after the tile was given another one.
    std::shared_ptr<Engine::CancellationSource> load_;
};

// BaseBanner drives this class through the overrides below; the tiles report back through
// TileClicked and TileImpression, whose arguments match the events of VerticalBannerElement.
class VerticalBanner : public BaseBanner {
public:
    Ref<Engine::SceneObject> _elementPrefab, _webViewElementPrefab;
    Ref<Engine::RectTransform> _parent;
    std::string _webViewTextureKey = "web_icon";
    float TopSpace = 30, Spacing = 20, BottomSpace = 30;
    // Carries no game or Customizer, since the "more" tile stands for no single game; ClickedGame
    // names the group and the game as well.
    Engine::Event<Ref<VerticalBanner>> ClickedOnWebViewElement;
    Engine::Event<GroupPtr, ResolvedGameInfo, Customizer> ClickedGame;

    void ClickedWebView();

protected:
    void WhenStarted() override;
    bool ShouldShow(const GamesGroup& group) override;
    Engine::Task<> PrepareAsync(GroupPtr group, Engine::CancellationToken cancel) override;
    bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
    void UseShownGames() override;
    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(VerticalBanner);
    void TileClicked(Ref<VerticalBannerElement> tile, Customizer customizer);
    void TileImpression(Ref<VerticalBannerElement> tile, Customizer customizer);
    // Takes copies for the same reason as PromotionScreen::Follow: the tile may be emptied or
    // reused while the task waits.
    Engine::Task<> FollowTile(ResolvedGameInfo game, Customizer customizer);
    Routine AnimateSizeDelta(float height);
    Ref<Engine::Texture> _webViewTexture;
    Ref<Engine::SceneObject> _webViewElementInstance;
    // Tiles taken out of use wait in the second list for the next set of games, which saves making
    // them anew.
    std::vector<Ref<VerticalBannerElement>> _usedElements, _unusedElements;
    RoutineSlot animation_;
};

} // namespace Mirrowen::Features
