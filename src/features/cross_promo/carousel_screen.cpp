/*
 * Runs the carousel screen from the banner's tap to the download. The banner's system stores the
 * tapped game and the list, the screen system loads a copy and passes them to Setup, and Show then
 * builds a page per game, side by side in one wide strip. From then on the strip's x position is
 * the state that matters: dragging moves it directly, arrows and tabs only name a target page, and
 * the frame step glides to that target or to the closest page. Setup must come before Show, which
 * reads the games and the starting page.
 */
#include "features/cross_promo/carousel_screen.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

// --- Tabs and pages.

void CarouselTabItem::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&CarouselTabItem::Click>(this);
}

// Passes itself along, so that one handler of the screen can serve all the tabs.
void CarouselTabItem::Click() {
    if (Clicked.HasHandlers())
        Clicked.Raise(Ref<CarouselTabItem>(this));
}

void CarouselTabItem::SetEnabled(bool enabled) {
    if (_activeGameObject)
        _activeGameObject->SetActive(enabled);
}

void CarouselScreenElement::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&CarouselScreenElement::ClickedDownload>(this);
}

// The page owns its picture, so the texture goes with it.
void CarouselScreenElement::WhenDestroyed() {
    if (_texture)
        Engine::Destroy(*_texture);
}

void CarouselScreenElement::ClickedDownload() {
    if (target_ && DownloadClicked.HasHandlers())
        DownloadClicked.Raise(Ref<CarouselScreenElement>(this), GetCusomizer(*target_->Info));
}

// The name is always filled in, but the picture's key and index are added only when the game is
// reported to have multiple pictures for this property.
Customizer CarouselScreenElement::GetCusomizer(const GameInfo& game) const {
    Customizer customizer;
    customizer.Name = "carouselscreenelement";
    std::string value;
    int index = 0;
    bool multiple = false;
    if (GameInfoExtensions::TryGetAbTexture(game, _abTextureProperty, value, index, multiple) && multiple)
        customizer.Customizations.push_back({_abTextureProperty, value, index, true});
    return customizer;
}

// Starts the page's picture and may finish long after the caller has moved on. The game is taken
// by value and so lives through the waits; the client is a reference and has to outlive them.
Engine::Task<> CarouselScreenElement::Setup(IFileClient& client, ResolvedGameInfo game, bool syncLoad) {
    Owner().SetName(game.Info->BundleIdentifier);
    // Set before any wait, so the download button works while the picture is loading, and also
    // when it never arrives.
    target_ = game;
    std::string key;
    int index = 0;
    bool multiple = false;
    if (!GameInfoExtensions::TryGetAbTexture(*game.Info, _abTextureProperty, key, index, multiple)) {
        Engine::LogWarning("Game {} have no {}", game.Info->PublicName, _abTextureProperty);
        co_return;
    }
    // Ends the wait when the page is destroyed, so the code after it does not write to a page that
    // is gone.
    const Engine::CancellationToken cancel = Engine::CancellationToken::WhenDestroyed(*this);
    Ref<Engine::Texture> texture;
    try {
        if (syncLoad) {
            // The page shown first is read at once from the cache; a file that does not decode is no picture.
            const std::optional<std::string> path = co_await client.GetFileAsync(GetFileParameters(key), cancel);
            if (path && !path->empty()) {
                std::ifstream in(*path, std::ios::binary);
                const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                      std::istreambuf_iterator<char>()};
                Engine::Texture* made = Engine::Texture::Create(2, 2, Engine::TextureFormat::RGBA32);
                if (made->LoadImage(bytes)) {
                    made->Apply(true);
                    texture = Ref<Engine::Texture>(made);
                } else {
                    // A texture that took no picture has no owner yet, so it is destroyed here.
                    Engine::DestroyImmediate(*made);
                }
            }
        } else {
            texture = co_await CreateTextureFromKeyAsync(client, key, true, cancel);
        }
    } catch (const Engine::TaskCancelled&) {
        co_return;
    } catch (const InternetNotReachableException&) {
        // Being offline is an expected case: the page stays without a picture, and nothing is
        // logged.
        co_return;
    }
    if (!texture) {
        Engine::LogWarning("Failed to load {}! for {}", key, game.Info->BundleIdentifier);
        co_return;
    }
    _texture = texture;
    if (_rawImage)
        _rawImage->texture = texture;
}

// --- The screen.

void CarouselScreen::WhenStarted() {
    if (_closeButton)
        _closeButton->OnClick.Add<&CarouselScreen::Close>(this);
    if (_previous)
        _previous->OnClick.Add<&CarouselScreen::PreviousClicked>(this);
    if (_next)
        _next->OnClick.Add<&CarouselScreen::NextClicked>(this);
}

// Picks the starting page: the first game with the target's bundle identifier, or page 0 when
// there is no target or it is not in the list.
void CarouselScreen::Setup(GroupPtr group, std::vector<ResolvedGameInfo> infos,
                           std::shared_ptr<const GameInfo> targetGame) {
    group_ = std::move(group);
    shownGames_ = std::move(infos);
    targetGame_ = std::move(targetGame);
    int forced = 0;
    for (std::size_t i = 0; i < shownGames_.size(); ++i)
        if (targetGame_ && shownGames_[i].Info->BundleIdentifier == targetGame_->BundleIdentifier) {
            forced = static_cast<int>(i);
            break;
        }
    _forcedIndex = forced;
    _activeIndex = forced;
}

// Gives a page's x inside the strip, whose pivot is its centre. With 3 pages of width 1000 the
// offset is 1500 - 500 = 1000, so the pages lie at -1000, 0 and 1000. To centre a page the strip
// moves the opposite way, which is why callers negate the result: page 0 shows with the strip at
// +1000.
float CarouselScreen::GetPositionFromIndex(int index) const {
    const auto n = static_cast<float>(shownGames_.size());
    return _containerWidth * static_cast<float>(index) - (n * _containerWidth / 2 - _containerWidth / 2);
}

float CarouselScreen::ContentX() {
    return _content ? _content->AnchoredPosition().x : 0.f;
}

void CarouselScreen::SetContentX(float x) {
    if (_content)
        _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
}

// Measures the viewport once and sizes the strip and its pages from that width. Without a strip or
// a viewport it builds nothing, and shown_ stays false, which keeps the frame step idle.
void CarouselScreen::Show() {
    if (!_content || !_viewport)
        return;
    shown_ = true;
    const int n = static_cast<int>(shownGames_.size());
    _content->SetAnchors({0.5f, 0}, {0.5f, 1});
    _content->SetPivot({0.5f, 0.5f});
    _containerWidth = _viewport->Size().x;
    _content->SetSizeDelta({_containerWidth * static_cast<float>(n), 0});
    for (int i = 0; i < n; ++i) {
        if (_elementPrefab) {
            Engine::SceneObject* page =
                Engine::SceneObject::Instantiate(*_elementPrefab, &_content->Owner().GetTransform());
            page->SetActive(true);
            if (Ref<Engine::RectTransform> rect = page->Get<Engine::RectTransform>()) {
                rect->SetAnchors({0.5f, 0}, {0.5f, 1});
                rect->SetPivot({0.5f, 0.5f});
                rect->SetSizeDelta({_containerWidth, 0});
                rect->SetAnchoredPosition({GetPositionFromIndex(i), 0});
            }
            if (Ref<CarouselScreenElement> element = page->Get<CarouselScreenElement>()) {
                _elements.push_back(element);
                // Only the starting page asks for the direct read from the file; the others load
                // through the texture helper.
                element->Setup(FileClientCore->FileClient(), shownGames_[static_cast<std::size_t>(i)],
                               _forcedIndex && *_forcedIndex == i);
                element->DownloadClicked.Add<&CarouselScreen::Download>(this);
            }
        }
        // A single game needs no tabs. Otherwise tabs are added in page order, which ClickedTab
        // relies on to turn a tab into a page index.
        if (n != 1 && _tabPrefab && _tabsParentTransform) {
            Engine::SceneObject* tab =
                Engine::SceneObject::Instantiate(*_tabPrefab, &_tabsParentTransform->Owner().GetTransform());
            tab->SetName("Tab " + std::to_string(i + 1));
            tab->SetActive(true);
            if (Ref<CarouselTabItem> item = tab->Get<CarouselTabItem>()) {
                _tabInstances.push_back(item);
                item->Clicked.Add<&CarouselScreen::ClickedTab>(this);
            }
        }
    }
    // Jumps straight to the starting page, so the screen does not open with a glide.
    if (_forcedIndex)
        SetContentX(-GetPositionFromIndex(*_forcedIndex));
    // Called directly because the frame step does so only when the index changes, and _activeIndex
    // already holds the starting page.
    UpdateActiveIndex(_activeIndex);
}

// Compares the strip's x with the x that would centre each page. With 3 pages of width 1000 these
// are 1000, 0 and -1000, so a strip at 400 is 600, 400 and 1400 away and gives page 1. On a tie,
// as at 500, the lower index wins; with no games the result is 0.
int CarouselScreen::GetClosestIndex() {
    const int n = static_cast<int>(shownGames_.size());
    const float at = ContentX();
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs(-GetPositionFromIndex(i) - at) < std::abs(-GetPositionFromIndex(best) - at))
            best = i;
    return best;
}

// Brings tabs and arrows in line with the page. One page has nowhere to step to, so its arrows are
// hidden; with more, an arrow is only disabled at its end of the strip.
void CarouselScreen::UpdateActiveIndex(int index) {
    const int n = static_cast<int>(shownGames_.size());
    if (n == 0)
        return;
    if (n == 1) {
        if (_previous)
            _previous->Owner().SetActive(false);
        if (_next)
            _next->Owner().SetActive(false);
        return;
    }
    for (std::size_t j = 0; j < _tabInstances.size(); ++j)
        if (_tabInstances[j])
            _tabInstances[j]->SetEnabled(static_cast<int>(j) == index);
    if (_previous)
        _previous->interactable = index != 0;
    if (_next)
        _next->interactable = index + 1 != n;
    const ResolvedGameInfo& game = shownGames_[static_cast<std::size_t>(index)];
    // Remembered by bundle identifier for the life of the screen, so swiping back to a game does
    // not report its impression again.
    if (std::find(_impressions.begin(), _impressions.end(), game.Info->BundleIdentifier) == _impressions.end()) {
        _impressions.push_back(game.Info->BundleIdentifier);
        if (Events && group_ && static_cast<std::size_t>(index) < _elements.size())
            Events->ListenImpression(*group_, *game.Info,
                                     _elements[static_cast<std::size_t>(index)]->GetCusomizer(*game.Info));
    }
}

void CarouselScreen::EachFrame() {
    if (!shown_ || shownGames_.empty() || _containerWidth <= 0)
        return;
    // The finger outranks a page chosen earlier by arrow or tab. That choice is dropped, and after
    // release the strip settles on the closest page.
    if (dragging_) {
        _forcedIndex.reset();
        return;
    }
    const int p = GetClosestIndex();
    if (p != _activeIndex) {
        _activeIndex = p;
        UpdateActiveIndex(p);
    }
    // A chosen page wins over the closest one, otherwise the strip would be pulled back before it
    // passed the halfway point.
    const int t = _forcedIndex.value_or(p);
    const float at = ContentX();
    const float target = -GetPositionFromIndex(t);
    float speed = _snapSpeed;
    if (!_forcedIndex) {
        // Without a chosen page the speed grows as the strip nears its place. With width 1000 and
        // speed 1500, a distance of 100 gives f = 0.8 and a speed of 960; from 250 on, f stays at
        // 0.5 and the speed at 375, so a strip halfway between pages still moves.
        const float f = std::clamp(1 - std::abs(at - target) / (_containerWidth / 2), 0.5f, 1.f);
        speed = _snapSpeed * f * f;
    }
    const float step = speed * Engine::DeltaTime();
    // Limits the move to one step either way and to the distance left, so the strip does not
    // overshoot and swing around the target.
    const float moved = std::clamp(target - at, -step, step);
    // A move under half a unit counts as arrival, and the closest page takes over as the target.
    if (std::abs(moved) < 0.5f)
        _forcedIndex.reset();
    SetContentX(at + moved);
}

// Pointer movement is in screen units and the strip in canvas units: a drag of 30 at a scale
// factor of 1.5 moves it by 20. Without a canvas, or with a scale of 0 or less, the movement is
// used as it is.
void CarouselScreen::WhenDrag(const Engine::PointerEventData& e) {
    Ref<Engine::Canvas> canvas = Owner().GetInParent<Engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    SetContentX(ContentX() + e.delta.x / (scale > 0 ? scale : 1.f));
}

// Counts from the page already being headed for, so quick taps add up: two taps on page 0 of 3
// lead to page 2, even if the strip has hardly moved. On the last page a tap changes nothing.
void CarouselScreen::NextClicked() {
    const int current = _forcedIndex.value_or(GetClosestIndex());
    if (current < static_cast<int>(shownGames_.size()) - 1)
        _forcedIndex = current + 1;
}

void CarouselScreen::PreviousClicked() {
    const int current = _forcedIndex.value_or(GetClosestIndex());
    if (current >= 1)
        _forcedIndex = current - 1;
}

void CarouselScreen::ClickedTab(Ref<CarouselTabItem> tab) {
    const auto it = std::find(_tabInstances.begin(), _tabInstances.end(), tab);
    if (it != _tabInstances.end())
        _forcedIndex = static_cast<int>(it - _tabInstances.begin());
}

// Destroys the whole copy from its root. PromotionScreenSystem waits for that object to vanish and
// then unloads the template and allows another show.
void CarouselScreen::Close() {
    Engine::Destroy(Owner().GetTransform().Root()->Owner());
}

Engine::Task<> CarouselScreen::DownloadClicked(Ref<CarouselScreenElement> page, Customizer customizer) {
    try {
        if (!ParentalViewSystem || !group_ || !page || !page->TargetGame())
            co_return;
        // Game and group are copied before the wait for the grown-up, so they stay valid even if
        // the page goes meanwhile.
        const ResolvedGameInfo game = *page->TargetGame();
        const GroupPtr group = group_;
        const bool passed = co_await ParentalViewSystem->ShowParentalByGroup(*group);
        // The click is reported only once the grown-up's check is passed; a refusal ends here
        // silently.
        if (passed && Events)
            Events->ListenGameClick(*group, game, customizer);
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: a download tap failed: {}", e.what());
    }
}

// --- The systems.

void CarouselScreenSystem::SetConfigForScreen(GroupPtr group, std::shared_ptr<const GameInfo> targetGame,
                                              std::vector<ResolvedGameInfo> targetList) {
    // Kept here because the screen does not exist yet; InstanceCreated reads them when the
    // template has loaded.
    _carouselTargetGroup = std::move(group);
    _carouselTargetGame = std::move(targetGame);
    _carouselTargetList = std::move(targetList);
}

void CarouselScreenSystem::InstanceCreated(CarouselScreen& screen) {
    if (!_carouselTargetGroup || _carouselTargetList.empty())
        Engine::LogError("Please call SetConfigForScreen before showing CarouselScreen");
    screen.Setup(_carouselTargetGroup, _carouselTargetList, _carouselTargetGame);
}

// IsVisible is already true while the screen loads, so a second tap in that time cannot swap the
// stored games. They are set before ShowAsync, since the screen takes them over during that run.
void CarouselBannerSystem::BannerClicked(GroupPtr group, const ResolvedGameInfo& game) {
    if (screens_.IsVisible() || !Screen())
        return;
    screens_.SetConfigForScreen(std::move(group), game.Info, Screen()->ShownGames());
    screens_.ShowAsync();
}

MW_COMPONENT(CarouselTabItem, Core::MWBehaviour, _activeGameObject, _button);
MW_COMPONENT(CarouselScreenElement, Core::MWBehaviour, _abTextureProperty, _button, _rawImage);
// The services are not among these fields, as PromotionScreenSystem hands them over when it makes
// the copy.
MW_COMPONENT(CarouselScreen, Core::MWBehaviour, _closeButton, _previous, _next, _elementPrefab, _tabPrefab,
             _tabsParentTransform, _viewport, _content, _snapSpeed);

} // namespace Mirrowen::Features
