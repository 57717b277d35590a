/*
 * Builds two places that promote other games from a configuration of groups: a screen with a
 * cycling header and grids of cells, and a vertical banner with a column of tiles.
 * PromotionScreen::Show makes a header or a block for a group that is switched on, and these load
 * game data and pictures through the file client in tasks that are started and not awaited.
 * Impressions and clicks go the other way, as events from cell to block to screen, and a
 * customizer travels with them to tell which picture variant was used. A click has to get past the
 * parental view before it is reported to Events.
 */
#include "features/cross_promo/promotion_screen.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/cross_promo/parental_view.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

namespace {

// The texture is destroyed here, not only detached, and the reference is cleared so that a second
// call finds nothing. An object of another type is only detached.
void ReleasePicture(const Ref<Engine::RawImage>& image) {
    if (!image)
        return;
    if (Ref<Engine::Texture> texture = image->texture.As<Engine::Texture>())
        Engine::Destroy(*texture);
    image->texture = Ref<Engine::Object>();
}

std::string TextOption(const GameInfo& game, std::string_view key, const char* missing) {
    const auto* option = TryGetProperty<StringDynamicProperty>(game, key);
    return option ? option->Value : missing;
}

// A customization is noted only when the lookup reports multiple pictures for the key; otherwise
// the customizer carries just its name.
Customizer Named(std::string name, const GameInfo& game, std::string_view key, bool main) {
    Customizer customizer;
    customizer.Name = std::move(name);
    std::string value;
    int index = 0;
    bool multiple = false;
    if (GameInfoExtensions::TryGetAbTexture(game, key, value, index, multiple) && multiple)
        customizer.Customizations.push_back({std::string(key), value, index, main});
    return customizer;
}

// Gives an empty texture when the game has no picture for the option; a failed download arrives as
// an exception instead. The client and the game are held by reference across the wait, so the
// caller keeps both alive until the task is done. The texture is then the caller's to destroy.
Engine::Task<Ref<Engine::Texture>> Picture(IFileClient& client, const GameInfo& game, std::string_view option,
                                           Engine::CancellationToken cancel) {
    std::string key;
    int index = 0;
    bool multiple = false;
    if (!GameInfoExtensions::TryGetAbTexture(game, option, key, index, multiple) || key.empty())
        co_return Ref<Engine::Texture>();
    co_return co_await CreateTextureFromKeyAsync(client, key, true, cancel);
}

} // namespace

// --- The header.

void PromotionScreenHeader::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&PromotionScreenHeader::Click>(this);
}

void PromotionScreenHeader::WhenDestroyed() {
    DisposeOldBannerData(true);
}

// Only the presence of both pictures matters: the second lookup overwrites what the first one
// found, and neither result is used. Games already installed are left out, and the order of the
// others is kept.
std::vector<ResolvedGameInfo> PromotionScreenHeader::FilterGames(const std::vector<ResolvedGameInfo>& games) {
    std::vector<ResolvedGameInfo> out;
    for (const ResolvedGameInfo& game : games) {
        std::string key;
        int index = 0;
        bool multiple = false;
        if (GameInfoExtensions::TryGetAbTexture(*game.Info, GameInfoExtensions::GameIconKey, key, index, multiple) &&
            GameInfoExtensions::TryGetAbTexture(*game.Info, GameInfoExtensions::GameBannerKey, key, index, multiple) &&
            !GameInfoExtensions::IsAppInstalled(*game.Info))
            out.push_back(game);
    }
    return out;
}

// Can be called again for another group. The cycle is stopped before the pictures are destroyed,
// because Iterate writes to the same images. The working state begun here ends in Iterate once the
// first game is up, or in Hide. The client is kept as a plain pointer, so it has to outlive the
// cycle.
Engine::Task<> PromotionScreenHeader::Initialize(Ref<PromotionScreen> screen, GroupPtr group, IFileClient& client) {
    screen_ = screen;
    SetIsWorking(true);
    cycle_.Stop();
    DisposeOldBannerData(true);
    _impressions.clear();
    group_ = group;
    client_ = &client;
    try {
        std::vector<ResolvedGameInfo> games =
            co_await LoadInfosAsync(group->Items, client, Engine::CancellationToken::WhenDestroyed(*this));
        _gameInfos = FilterGames(games);
        // Shuffled first and ordered afterwards, so that the shuffle cannot undo the order by new
        // games.
        CheckRandomize(*group, _gameInfos, "randomize_order");
        CheckOrder(*group, _gameInfos, "order_new", [](const ResolvedGameInfo& game) {
            // A mark on the reference decides, even when it says false; the game's own mark counts
            // only where the reference has none.
            if (const auto* mark = TryGetProperty<BooleanDynamicProperty>(*game.Reference, "new_game"))
                return mark->Value;
            return IsSwitchedOn(*game.Info, "new_game");
        });
    } catch (const Engine::TaskCancelled&) {
        co_return;
    } catch (const InternetNotReachableException&) {
        // Without a connection the header is neither hidden nor set cycling, and the working state
        // stays on.
        co_return;
    }
    if (_gameInfos.empty())
        Hide();
    else if (IsActiveAndEnabled())
        cycle_.Restart(this, Iterate());
}

// One game per round: its pictures are loaded, the next entry takes them, the impression is raised
// and the delay follows. With three games the index runs 0, 1, 2 and back to 0; with a single game
// the same pictures are loaded anew each round.
Routine PromotionScreenHeader::Iterate() {
    for (;;) {
        if (_gameInfos.empty() || !client_)
            co_return;
        int index = _activeGameIndex ? *_activeGameIndex + 1 : 0;
        if (index >= static_cast<int>(_gameInfos.size()))
            index = 0;
        // A copy, because the list may be replaced by Initialize while this round waits; the two
        // downloads below refer to this game's info until they end.
        const ResolvedGameInfo game = _gameInfos[static_cast<std::size_t>(index)];
        if (_isFreeGameObject)
            _isFreeGameObject->SetActive(IsSwitchedOn(*game.Info, "is_free"));
        if (_gameInfoAnimator)
            text_.Restart(this, WaitForInvisibleText(game));
        const Engine::CancellationToken cancel = Engine::CancellationToken::WhenDestroyed(*this);
        // Both downloads are started before either is waited for, so that they run side by side.
        Engine::Task<Ref<Engine::Texture>> icon =
            Picture(*client_, *game.Info, GameInfoExtensions::GameIconKey, cancel);
        Engine::Task<Ref<Engine::Texture>> banner =
            Picture(*client_, *game.Info, GameInfoExtensions::GameBannerKey, cancel);
        // Polled and not awaited: a failed download would otherwise throw here and end the cycle.
        // A picture that failed becomes an empty texture below, and the other one is still shown.
        co_await Until([&] { return icon.IsDone() && banner.IsDone(); });
        auto result = [](const Engine::Task<Ref<Engine::Texture>>& t) {
            return t.IsFailed() || t.IsCancelled() ? Ref<Engine::Texture>() : t.Result();
        };
        // Moved on only now, so that a click during the downloads still goes to the game before.
        // It also has to precede the impression further down, for the screen answers that event by
        // asking GetActiveGame.
        _activeGameIndex = index;
        // With two entries and entry 0 showing, this empties entry 1, which then takes the new
        // pictures. Entry 0 is hidden but keeps its own until the next round.
        DisposeOldBannerData(false);
        if (!_entries.empty()) {
            _activeAnimationEntry = (_activeAnimationEntry + 1) % static_cast<int>(_entries.size());
            for (std::size_t i = 0; i < _entries.size(); ++i) {
                const AnimationEntry& e = _entries[i];
                const bool shown = static_cast<int>(i) == _activeAnimationEntry;
                if (e.BannerImage)
                    e.BannerImage->Owner().SetActive(shown);
            }
            const AnimationEntry& entry = _entries[static_cast<std::size_t>(_activeAnimationEntry)];
            if (entry.BannerImage)
                entry.BannerImage->texture = result(banner);
            if (entry.IconImage)
                entry.IconImage->texture = result(icon);
        }
        if (std::find(_impressions.begin(), _impressions.end(), game.Info->BundleIdentifier) == _impressions.end()) {
            // Noted whether or not there is a handler, so a game that comes round again raises no
            // second impression until Initialize clears the list.
            _impressions.push_back(game.Info->BundleIdentifier);
            if (Impression.HasHandlers())
                Impression.Raise(Ref<PromotionScreenHeader>(this), GetCustomizer(*game.Info));
        }
        SetIsWorking(false);
        co_await Seconds(_changeDisplayedGameDelay);
    }
}

// Runs beside the downloads, so the text can change before the pictures do. The game is taken by
// value, since Iterate may be in a later step when the wait ends. The animator must be set;
// Iterate checks that before starting the routine.
Routine PromotionScreenHeader::WaitForInvisibleText(ResolvedGameInfo game) {
    _gameInfoAnimator->SetTrigger("Execute");
    co_await Seconds(0.27f);
    if (_titleText)
        UpdateGameInfoText(*game.Info);
}

// The two options are used differently: the title is shown as it stands, while the description is
// a key that goes through the translation.
void PromotionScreenHeader::UpdateGameInfoText(const GameInfo& game) {
    if (_titleText)
        _titleText->text = TextOption(game, _titlePropertyKey, "MISSING_TITLE_KEY");
    // A game without a description leaves the one before.
    if (const auto* option = TryGetProperty<StringDynamicProperty>(game, _descriptionPropertyKey);
        option && _translatedDescriptionText)
        _translatedDescriptionText->UpdateKey(option->Value);
}

// Called when no game is left after the filter. Iterate will not run then, so the working state
// has to be ended here.
void PromotionScreenHeader::Hide() {
    Owner().GetTransform().SetLocalScale({0, 0, 0});
    Owner().SetActive(false);
    SetIsWorking(false);
}

// With destroyCurrent every entry is emptied, as needed for a new group or at the end; without it
// the entry now showing is spared. With three entries and entry 1 active, false empties 0 and 2.
void PromotionScreenHeader::DisposeOldBannerData(bool destroyCurrent) {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (destroyCurrent || static_cast<int>(i) != _activeAnimationEntry) {
            ReleasePicture(_entries[i].BannerImage);
            ReleasePicture(_entries[i].IconImage);
        }
}

// None before the first round has its pictures, and none when a new list is shorter than the old
// position: index 4 is out of range for three games.
std::optional<ResolvedGameInfo> PromotionScreenHeader::GetActiveGame() const {
    if (!_activeGameIndex || *_activeGameIndex >= static_cast<int>(_gameInfos.size()))
        return std::nullopt;
    return _gameInfos[static_cast<std::size_t>(*_activeGameIndex)];
}

// Joins the choices for both pictures under one name, with the banner's marked as the main one. A
// game with variants for the banner alone gives a single customization.
Customizer PromotionScreenHeader::GetCustomizer(const GameInfo& game) const {
    Customizer customizer = Named("header", game, GameInfoExtensions::GameIconKey, false);
    const Customizer banner = Named("header", game, GameInfoExtensions::GameBannerKey, true);
    customizer.Customizations.insert(customizer.Customizations.end(), banner.Customizations.begin(),
                                     banner.Customizations.end());
    return customizer;
}

void PromotionScreenHeader::Click() {
    if (const std::optional<ResolvedGameInfo> game = GetActiveGame(); game && group_ && Clicked.HasHandlers())
        Clicked.Raise(Ref<PromotionScreenHeader>(this), GetCustomizer(*game->Info));
}

// --- A cell.

void PromotionScreenGameElement::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&PromotionScreenGameElement::Click>(this);
}

void PromotionScreenGameElement::WhenDestroyed() {
    ReleasePicture(_rawImage);
}

// The reference is taken by value, because the block's list is gone long before the waits here
// end. GameData is emptied first, so that Click does nothing until the new info is in. When the
// info or the connection is missing, the working state is not ended.
Engine::Task<> PromotionScreenGameElement::Initialize(std::shared_ptr<TimeSlicer> slicer, GameInfoReference reference,
                                                      IFileClient& client) {
    GameData.reset();
    ReleasePicture(_rawImage);
    for (const Ref<Engine::SceneObject>& mark : {_noInternetGameObject, _isFreeGameObject, _isInstalledGameObject})
        if (mark)
            mark->SetActive(false);
    SetIsWorking(true);
    const Engine::CancellationToken cancel = Engine::CancellationToken::WhenDestroyed(*this);
    try {
        // The cells of a block share one slicer and wait on it before they read anything.
        co_await slicer->WaitDrifting(cancel);
        const std::optional<std::string> text =
            co_await Detail::ReadKeyText(client, reference.GameInfoKey, cancel, false);
        // Text that does not parse ends the same way as text that is not there.
        std::optional<GameInfo> info = text ? GameInfo::FromJson(*text) : std::nullopt;
        if (!info) {
            // Offline the file client has nothing to offer: the cell says so and stays as it is.
            if (_noInternetGameObject)
                _noInternetGameObject->SetActive(true);
            Engine::LogWarning("Could not get game info! {}", reference.GameInfoKey);
            co_return;
        }
        GameData.emplace(std::make_shared<const GameInfoReference>(reference),
                         std::make_shared<const GameInfo>(std::move(*info)));
        const GameInfo& game = *GameData->Info;
        if (game.BundleIdentifier == Engine::App::Identifier()) {
            Engine::LogError("You have this game {} in promotion screen, please remove it!", Engine::App::Identifier());
            // The running game must not advertise itself, so the whole cell goes before its
            // picture is loaded. The block has placed its cells by index, so the others do not
            // move up into the gap.
            Engine::Destroy(Owner());
            co_return;
        }
        Ref<Engine::Texture> icon = co_await Picture(client, game, GameInfoExtensions::GameIconKey, cancel);
        if (_rawImage)
            _rawImage->texture = icon;
        UpdateTitle(game);
        if (_isInstalledGameObject)
            _isInstalledGameObject->SetActive(GameInfoExtensions::IsAppInstalled(game));
        if (_isFreeGameObject)
            _isFreeGameObject->SetActive(IsSwitchedOn(game, "is_free"));
        SetIsWorking(false);
        // Started last, since the impression needs GameData and should stand for a cell that is
        // filled in.
        impression_.Restart(this, SendImpressionWhenVisible());
    } catch (const Engine::TaskCancelled&) {
    } catch (const InternetNotReachableException&) {
        if (_noInternetGameObject)
            _noInternetGameObject->SetActive(true);
    }
}

// Checks every half second whether the cell overlaps the canvas and raises the impression once. A
// cell scrolled into view is noticed up to half a second late, and one that passes through between
// two checks is not counted. Without a canvas above it or a rectangle of its own it raises none.
Routine PromotionScreenGameElement::SendImpressionWhenVisible() {
    const Ref<Engine::Canvas> canvas = Owner().GetInParent<Engine::Canvas>();
    const Ref<Engine::RectTransform> area = canvas ? canvas->Owner().Get<Engine::RectTransform>() : nullptr;
    const Ref<Engine::RectTransform> own = Get<Engine::RectTransform>();
    if (!area || !own || !GameData)
        co_return;
    while (!UIExtensions::WorldSpaceOverlaps(*own, *area))
        co_await Seconds(0.5f);
    if (Impression.HasHandlers())
        Impression.Raise(Ref<PromotionScreenGameElement>(this), GetCustomizer(*GameData->Info));
}

// Both options are shown as they stand, unlike the header's description, which is translated. A
// missing option puts a visible marker in its place.
void PromotionScreenGameElement::UpdateTitle(const GameInfo& game) {
    if (_titleText)
        _titleText->text = TextOption(game, _gameNamePropertyKey, "MISSING_TITLE_KEY");
    if (_descriptionText)
        _descriptionText->text = TextOption(game, _gameDescriptionPropertyKey, "MISSING_DESCRIPTION_KEY");
}

Customizer PromotionScreenGameElement::GetCustomizer(const GameInfo& game) const {
    return Named("gridelement", game, GameInfoExtensions::GameIconKey, true);
}

void PromotionScreenGameElement::Click() {
    if (GameData && Clicked.HasHandlers())
        Clicked.Raise(Ref<PromotionScreenGameElement>(this), GetCustomizer(*GameData->Info));
}

// --- A block.

void PromotionScreenGroupElement::Initialize(GroupPtr group, IFileClient& client) {
    group_ = group;
    UpdateTitle(group);
    // A copy, so that the shuffle leaves the group's own order alone.
    std::vector<GameInfoReference> references = group->Items;
    CheckRandomize(*group, references, "randomize_order");
    _largeIcons = IsSwitchedOn(*group, "isLarge");
    // Large icons make a row 4 * 230 + 3 * 60 = 1100 wide, small ones 5 * 185 + 4 * 50 = 1125.
    const int columns = _largeIcons ? 4 : 5;
    const float cell = _largeIcons ? 230 : 185, spacing = _largeIcons ? 60 : 50;
    const float top = 40, bottom = _largeIcons ? 40 : 25;
    if (!_itemsParent || !_viewGameElement)
        return;
    const int n = static_cast<int>(references.size());
    // Rounded up: 11 games in 5 columns give (11 + 4) / 5 = 3 rows, and no games give 0.
    const int rows = (n + columns - 1) / columns;
    const float width = columns * cell + (columns - 1) * spacing;
    // Cells are added and earlier ones are not removed, so this is meant to run once for a block.
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(*_viewGameElement, &_itemsParent->Owner().GetTransform());
        copy->SetName("Cell " + std::to_string(i + 1));
        copy->SetActive(true);
        if (Ref<Engine::RectTransform> rect = copy->Get<Engine::RectTransform>()) {
            // Anchored at the middle of the top edge and placed by the cell's upper left corner,
            // which is why x starts at minus half the width and y runs downwards.
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta({cell, cell});
            // With small icons, cell 6 is in column 1 of row 1: x = -562.5 + 235 = -327.5 and y =
            // -40 - 235 = -275.
            rect->SetAnchoredPosition(
                {-width / 2 + (i % columns) * (cell + spacing), -top - (i / columns) * (cell + spacing)});
        }
        if (Ref<PromotionScreenGameElement> element = copy->Get<PromotionScreenGameElement>()) {
            // Connected before the cell starts loading, so that no event is raised without the
            // block hearing it.
            element->Clicked.Add<&PromotionScreenGroupElement::HandleClick>(this);
            element->Impression.Add<&PromotionScreenGroupElement::HandleImpression>(this);
            element->Initialize(_slicer, references[static_cast<std::size_t>(i)], client);
        }
    }
    // For 3 rows of small icons this is 40 + 555 + 100 + 25 = 720, and the block itself becomes
    // 790 high. With no rows the maximum keeps the spacing from turning negative, which leaves 65.
    const float gridHeight = top + rows * cell + std::max(0, rows - 1) * spacing + bottom;
    _itemsParent->SetSizeDelta({_itemsParent->SizeDelta().x, gridHeight});
    if (Ref<Engine::RectTransform> own = Get<Engine::RectTransform>())
        own->SetSizeDelta({own->SizeDelta().x, gridHeight + 70});
}

// Runs beside the building of the cells. The title is blank while the translation loads and stays
// blank without a translator; a key that has no translation is shown itself.
Engine::Task<> PromotionScreenGroupElement::UpdateTitle(GroupPtr group) {
    if (!_titleText)
        co_return;
    const auto* key = TryGetProperty<StringDynamicProperty>(*group, "translationKey");
    if (!key) {
        _titleText->text = "MISSING_TRANSLATION_KEY";
        co_return;
    }
    _titleText->text.clear();
    const Ref<Translator> translator = TranslationSystem::Instance();
    if (!translator)
        co_return;
    const std::string wanted = key->Value;
    const std::optional<std::string> text = co_await translator->GetTranslationAsync(DeviceLanguage(), wanted, {});
    if (Engine::CancellationToken::WhenDestroyed(*this).IsCancelled() || !_titleText)
        co_return;
    _titleText->text = text.value_or(wanted);
}

// Adds the block to the cell's event, because the screen needs the block's group as well as the
// cell's game.
void PromotionScreenGroupElement::HandleClick(Ref<PromotionScreenGameElement> cell, Customizer customizer) {
    if (Clicked.HasHandlers())
        Clicked.Raise(Ref<PromotionScreenGroupElement>(this), cell, customizer);
}

void PromotionScreenGroupElement::HandleImpression(Ref<PromotionScreenGameElement> cell, Customizer customizer) {
    if (Impression.HasHandlers())
        Impression.Raise(Ref<PromotionScreenGroupElement>(this), cell, customizer);
}

// --- The screen.

void PromotionScreen::WhenStarted() {
    if (_closeButton)
        _closeButton->OnClick.Add<&PromotionScreen::Close>(this);
}

// Does nothing unless the configuration, the file client and the parent are all there. Groups are
// built in the order of the configuration, and one whose prefab is not set is passed over.
void PromotionScreen::Show() {
    if (!CrossPromoCore || !CrossPromoCore->Configuration() || !FileClientCore || !_groupsParent)
        return;
    IFileClient& client = FileClientCore->FileClient();
    for (const GamesGroup& g : CrossPromoCore->Configuration()->Groups) {
        if (!IsSwitchedOn(g, _showPropertyKey))
            continue;
        // Points at the one group but shares ownership of the whole configuration, so that
        // headers, blocks and running tasks can hold on to the group after this call.
        const GroupPtr group(CrossPromoCore->Configuration(), &g);
        Engine::Transform& parent = _groupsParent->Owner().GetTransform();
        if (g.GroupKey == _headerGroupKey) {
            if (!_groupElementHeader)
                continue;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*_groupElementHeader, &parent);
            copy->SetName("Header");
            copy->SetActive(true);
            if (Ref<PromotionScreenHeader> header = copy->Get<PromotionScreenHeader>()) {
                // Handlers come before Initialize, which may already get as far as raising an
                // event.
                header->Clicked.Add<&PromotionScreen::ClickedHeader>(this);
                header->Impression.Add<&PromotionScreen::ImpressionHeader>(this);
                header->Initialize(Ref<PromotionScreen>(this), group, client);
            }
        } else {
            if (!_groupElementPrefab)
                continue;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*_groupElementPrefab, &parent);
            copy->SetName(g.GroupKey);
            copy->SetActive(true);
            if (Ref<PromotionScreenGroupElement> block = copy->Get<PromotionScreenGroupElement>()) {
                block->Clicked.Add<&PromotionScreen::HandleClickedOnGame>(this);
                block->Impression.Add<&PromotionScreen::HandleGameImpression>(this);
                block->Initialize(group, client);
            }
        }
        built_.push_back(g.GroupKey);
    }
}

// Takes down everything from the topmost object on, not just the screen's own one.
void PromotionScreen::Close() {
    Engine::Destroy(Owner().GetTransform().Root()->Owner());
}

// Puts the screen's name around a copy of the inner customizer: a cell's "gridelement" becomes the
// child of one named by CustomizerName.
Customizer PromotionScreen::Wrap(const Customizer& inner) const {
    Customizer wrapper;
    wrapper.Name = CustomizerName;
    wrapper.Children = std::make_shared<Customizer>(inner);
    return wrapper;
}

void PromotionScreen::ImpressionHeader(Ref<PromotionScreenHeader> header, Customizer customizer) {
    const std::optional<ResolvedGameInfo> game = header->GetActiveGame();
    if (!game) {
        Engine::LogError("This should never happen!");
        return;
    }
    if (Events && header->Group())
        Events->ListenImpression(*header->Group(), *game->Info, Wrap(customizer));
}

void PromotionScreen::HandleGameImpression(Ref<PromotionScreenGroupElement> block, Ref<PromotionScreenGameElement> cell,
                                           Customizer customizer) {
    if (Events && block->Group() && cell->GameData)
        Events->ListenImpression(*block->Group(), *cell->GameData->Info, Wrap(customizer));
}

void PromotionScreen::ClickedHeader(Ref<PromotionScreenHeader> header, Customizer customizer) {
    if (const std::optional<ResolvedGameInfo> game = header->GetActiveGame(); game && header->Group())
        Follow(header->Group(), *game, Wrap(customizer));
}

void PromotionScreen::HandleClickedOnGame(Ref<PromotionScreenGroupElement> block, Ref<PromotionScreenGameElement> cell,
                                          Customizer customizer) {
    if (block->Group() && cell->GameData)
        Follow(block->Group(), *cell->GameData, Wrap(customizer));
}

// Group and game are taken by value, so the click still belongs to the game that was tapped when
// the header moves on behind the parental view. Without a parental view system the click goes
// nowhere.
Engine::Task<> PromotionScreen::Follow(GroupPtr group, ResolvedGameInfo game, Customizer customizer) {
    try {
        if (!ParentalViewSystem)
            co_return;
        const bool passed = co_await ParentalViewSystem->ShowParentalByGroup(*group);
        // Events is looked at after the wait, since it may have changed while the parental view
        // was open.
        if (passed && Events)
            Events->ListenGameClick(*group, game, customizer);
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: a tap on the promotion screen failed: {}", e.what());
    }
}

// --- The vertical banner.

void VerticalBannerElement::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&VerticalBannerElement::Click>(this);
}

// Tiles are reused, so a load for the game before may still be running; it is cancelled first.
// Game is set before the wait, which lets a click work while the picture is on its way, or when it
// never comes.
Engine::Task<> VerticalBannerElement::Setup(ResolvedGameInfo game, IFileClient& client) {
    if (_isFreeGameObject)
        _isFreeGameObject->SetActive(IsSwitchedOn(*game.Info, "is_free"));
    Game = game;
    if (load_)
        load_->Cancel();
    // Held here as well as in load_, because UnSetup or another Setup may drop load_ during the
    // wait. The check afterwards then asks about this load and not a newer one.
    auto source = std::make_shared<Engine::CancellationSource>();
    load_ = source;
    try {
        Ref<Engine::Texture> icon = co_await Picture(client, *game.Info, GameInfoExtensions::GameIconKey,
                                                     source->Token().OrWhenDestroyed(*this));
        // A picture can arrive although its load was cancelled. No image has taken it yet, so it
        // is destroyed here.
        if (source->IsCancelled()) {
            if (icon)
                Engine::Destroy(*icon);
            co_return;
        }
        // Only a tile that got its picture counts as seen.
        if (icon && Impression.HasHandlers())
            Impression.Raise(Ref<VerticalBannerElement>(this), GetCustomizer());
        if (_rawTexture)
            _rawTexture->texture = icon;
    } catch (const Engine::TaskCancelled&) {
    } catch (const InternetNotReachableException&) {}
}

// Cancelled before the picture is released; otherwise a late download could fill a tile that is
// already back in the pool.
void VerticalBannerElement::UnSetup() {
    if (load_)
        load_->Cancel();
    load_.reset();
    ReleasePicture(_rawTexture);
}

Customizer VerticalBannerElement::GetCustomizer() const {
    return Game ? Named("element", *Game->Info, GameInfoExtensions::GameIconKey, true) : Customizer{"element"};
}

void VerticalBannerElement::Click() {
    if (Game && Clicked.HasHandlers())
        Clicked.Raise(Ref<VerticalBannerElement>(this), GetCustomizer());
}

void VerticalBanner::WhenStarted() {
    // Hidden before the base class starts, so that a showing begun from there would not be undone.
    if (_parent)
        _parent->Owner().SetActive(false);
    BaseBanner::WhenStarted();
}

bool VerticalBanner::ShouldShow(const GamesGroup& group) {
    if (TryGetProperty<TextureAssetDynamicProperty>(group, _webViewTextureKey))
        return true;
    Engine::LogError("You should define {} on your side banner!", _webViewTextureKey);
    return false;
}

// The icon is a condition on top of the base class's own, for a tile has nothing else to picture
// the game with.
bool VerticalBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
    std::string key;
    int index = 0;
    bool multiple = false;
    if (!GameInfoExtensions::TryGetAbTexture(info, GameInfoExtensions::GameIconKey, key, index, multiple)) {
        Engine::LogWarning("Game {} have no GameIconKey", info.PublicName);
        return false;
    }
    return BaseBanner::ShouldShowGame(reference, info);
}

Engine::Task<> VerticalBanner::PrepareAsync(GroupPtr group, Engine::CancellationToken cancel) {
    if (const auto* option = TryGetProperty<TextureAssetDynamicProperty>(*group, _webViewTextureKey)) {
        // The new texture is loaded before the old one is destroyed, so a download that throws
        // leaves the old one in use. The tile gets the new one in Activate.
        Ref<Engine::Texture> texture = co_await CreateTextureFromKeyAsync(FileClient(), option->Value, true, cancel);
        if (_webViewTexture)
            Engine::Destroy(*_webViewTexture);
        _webViewTexture = texture;
    }
    const std::vector<ResolvedGameInfo> games = ShownGames();
    // The files are fetched one after another and their contents are not used here; Setup asks the
    // client for the pictures when the tiles are filled.
    for (const ResolvedGameInfo& game : games) {
        std::string key;
        int index = 0;
        bool multiple = false;
        if (GameInfoExtensions::TryGetAbTexture(*game.Info, GameInfoExtensions::GameIconKey, key, index, multiple))
            co_await FileClient().GetFileAsync(GetFileParameters(key), cancel);
    }
}

void VerticalBanner::UseShownGames() {
    // Unlike the others it shows whenever it may, enabled or not.
    if (Delivered() && CanShow())
        Deactivate();
    BaseBanner::UseShownGames();
    if (CanShow() && !IsActiveAndEnabled())
        Activate();
}

// Lays out the column from the top and then starts the animation that opens it. Deactivate has to
// come between two calls: tiles still in use would stay, and new ones would be placed over them.
// The display event is sent even when there is no parent to fill.
void VerticalBanner::Activate() {
    SendDisplayEvent(!ShownGames().empty());
    if (!_parent)
        return;
    _parent->Owner().SetActive(true);
    Engine::Transform& column = _parent->Owner().GetTransform();
    // Made once and kept through later rounds, so its click handler is added a single time.
    if (!_webViewElementInstance && _webViewElementPrefab) {
        Engine::SceneObject* tile = Engine::SceneObject::Instantiate(*_webViewElementPrefab, &column);
        tile->SetName("More places");
        tile->SetActive(true);
        _webViewElementInstance = Ref<Engine::SceneObject>(tile);
        if (Ref<Engine::Button> button = tile->GetInChildren<Engine::Button>())
            button->OnClick.Add<&VerticalBanner::ClickedWebView>(this);
    }
    // The running distance from the top. With a top space of 20, spacing 10, a web tile of 100 and
    // two game tiles of 80, the web tile is at 20, the games at 130 and 220, and the sum ends at
    // 300 before the bottom space.
    float y = TopSpace;
    if (_webViewElementInstance) {
        if (Ref<Engine::RawImage> picture = _webViewElementInstance->GetInChildren<Engine::RawImage>())
            picture->texture = _webViewTexture;
        if (Ref<Engine::RectTransform> rect = _webViewElementInstance->Get<Engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, -TopSpace});
            y += rect->Size().y + Spacing;
        }
        _webViewElementInstance->SetActive(false);
    }
    const std::vector<ResolvedGameInfo> games = ShownGames();
    for (std::size_t i = 0; i < games.size(); ++i) {
        Ref<VerticalBannerElement> tile;
        if (!_unusedElements.empty()) {
            tile = _unusedElements.back();
            _unusedElements.pop_back();
        } else if (_elementPrefab) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*_elementPrefab, &column);
            copy->SetName("Tile " + std::to_string(_usedElements.size() + _unusedElements.size() + 1));
            tile = copy->Get<VerticalBannerElement>();
            if (tile) {
                // Only new copies are connected; a tile from the pool still has its handlers and
                // would raise everything twice.
                tile->Clicked.Add<&VerticalBanner::TileClicked>(this);
                tile->Impression.Add<&VerticalBanner::TileImpression>(this);
            }
        }
        if (!tile)
            continue;
        // Kept hidden while the column opens; AnimateSizeDelta brings the tiles out one by one.
        tile->Owner().SetActive(false);
        tile->Setup(games[i], FileClient());
        if (Ref<Engine::RectTransform> rect = tile->Get<Engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, -y});
            // No spacing after the last tile, where the bottom space follows instead.
            y += rect->Size().y + (i + 1 < games.size() ? Spacing : 0);
        }
        _usedElements.push_back(tile);
    }
    animation_.Restart(this, AnimateSizeDelta(y + BottomSpace));
}

// Opens the column a fifteenth too far and lets it settle back. For a height of 300 it grows at
// 1200 a second to 320, in about 0.27 seconds, and shrinks at 150 a second to 300, in about 0.13.
// It needs the parent, which Activate has checked.
Routine VerticalBanner::AnimateSizeDelta(float height) {
    auto setHeight = [this](float h) { _parent->SetSizeDelta({_parent->SizeDelta().x, h}); };
    setHeight(0);
    const float overshoot = height / 15;
    float y = 0;
    while (y < height + overshoot) {
        // Clamped, so that a long frame cannot carry the height past the turning point; the way
        // back is clamped to the final height likewise.
        y = std::min(y + height * 4 * Engine::DeltaTime(), height + overshoot);
        setHeight(y);
        co_await NextFrame();
    }
    while (y > height) {
        y = std::max(y - height * 0.5f * Engine::DeltaTime(), height);
        setHeight(y);
        co_await NextFrame();
    }
    if (_webViewElementInstance)
        _webViewElementInstance->SetActive(true);
    // The web tile is already out, and the first game tile joins it at once; the next ones follow
    // 0.15 seconds apart, so the third appears after 0.3.
    for (const Ref<VerticalBannerElement>& tile : _usedElements) {
        if (tile)
            tile->Owner().SetActive(true);
        co_await Seconds(0.15f);
    }
}

// Puts the used tiles back in the pool without destroying them. The web tile and its texture are
// kept for the next Activate.
void VerticalBanner::Deactivate() {
    if (_parent)
        _parent->Owner().SetActive(false);
    // Has to stop before the list is cleared: the animation walks through _usedElements with waits
    // in between.
    animation_.Stop();
    for (const Ref<VerticalBannerElement>& tile : _usedElements)
        if (tile) {
            tile->UnSetup();
            tile->Owner().SetActive(false);
            _unusedElements.push_back(tile);
        }
    _usedElements.clear();
}

void VerticalBanner::ClickedWebView() {
    if (ClickedOnWebViewElement.HasHandlers())
        ClickedOnWebViewElement.Raise(Ref<VerticalBanner>(this));
}

// Puts the banner's name around the tile's customizer, so that the event tells the place as well
// as the picture.
void VerticalBanner::TileImpression(Ref<VerticalBannerElement> tile, Customizer customizer) {
    if (tile->Game)
        DispatchImpressionGameEvent(*tile->Game->Info,
                                    Customizer{"verticalbanner", {}, std::make_shared<Customizer>(customizer)});
}

// ClickedGame is raised at once, for any tap on a tile that has a game; the click reported to
// Events waits for the parental view in FollowTile.
void VerticalBanner::TileClicked(Ref<VerticalBannerElement> tile, Customizer customizer) {
    if (!tile->Game)
        return;
    Customizer where{"verticalbanner", {}, std::make_shared<Customizer>(customizer)};
    if (ClickedGame.HasHandlers())
        ClickedGame.Raise(Group(), *tile->Game, where);
    FollowTile(*tile->Game, where);
}

Engine::Task<> VerticalBanner::FollowTile(ResolvedGameInfo game, Customizer customizer) {
    // Held for the whole task, so that the click is reported for the group that was checked, even
    // if the banner changes its group meanwhile.
    const GroupPtr group = Group();
    try {
        if (!ParentalViewSystem || !group || !Events)
            co_return;
        const bool passed = co_await ParentalViewSystem->ShowParentalByGroup(*group);
        if (passed && Events)
            Events->ListenGameClick(*group, game, customizer);
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: a tap on the vertical banner failed: {}", e.what());
    }
}

// The lists name the set-up fields only; run state such as the loaded games, the active index and
// the tile pool is left out.
MW_STRUCT(PromotionScreenHeader::AnimationEntry, BannerImage, IconImage);
MW_COMPONENT(PromotionScreenHeader, WorkingBehaviour, _button, _changeDisplayedGameDelay, _entries, _titlePropertyKey,
             _descriptionPropertyKey, _titleText, _translatedDescriptionText, _gameInfoAnimator, _isFreeGameObject);
MW_COMPONENT(PromotionScreenGameElement, WorkingBehaviour, _rawImage, _button, _isFreeGameObject,
             _isInstalledGameObject, _noInternetGameObject, _gameNamePropertyKey, _gameDescriptionPropertyKey,
             _titleText, _descriptionText);
MW_COMPONENT(PromotionScreenGroupElement, Core::MWBehaviour, _itemsParent, _titleText, _viewGameElement);
MW_COMPONENT(PromotionScreen, Core::MWBehaviour, _headerGroupKey, _showPropertyKey, _groupElementPrefab,
             _groupElementHeader, _groupsParent, _closeButton, CustomizerName);
MW_COMPONENT(VerticalBannerElement, Core::MWBehaviour, _button, _rawTexture, _isFreeGameObject);
MW_COMPONENT(VerticalBanner, BaseBanner, _elementPrefab, _webViewElementPrefab, _parent, _webViewTextureKey, TopSpace,
             Spacing, BottomSpace);

} // namespace Mirrowen::Features
