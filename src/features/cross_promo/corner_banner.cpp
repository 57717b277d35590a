/*
 * Shows the pictures of a list of games in turn, on image slots that fade from one to the next.
 * The base class fills ShownGames, calls PrepareAsync to fetch the icon files, and then calls
 * Activate, which starts the Iterate cycle. Step picks the next game, loads its texture, puts it
 * in the next slot through ProgressEntry, and starts Resize to fit the banner to the picture. The
 * steps share _activeGameIndex, _activeAnimationEntry and the cancellation source step_, which
 * lets Deactivate or a newer step end a load that is still waiting. A tap goes through Clicked to
 * HandleClicked, which the carousel variant overrides to raise the event straight away.
 */
#include "features/cross_promo/corner_banner.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/cross_promo/parental_view.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/downloads/file_client_extensions.hpp"
#include "features/services/translation.hpp"

namespace Mirrowen::Features {

namespace {

// A slot with no image gives an empty Ref. A non-empty result therefore also tells that image is
// set, which DisposeOldBannerData relies on when it writes image->texture.
Ref<Engine::Texture> TextureOf(const Ref<Engine::RawImage>& image) {
    return image ? image->texture.As<Engine::Texture>() : Ref<Engine::Texture>();
}

void SetAlpha(const Ref<Engine::RawImage>& image, float alpha) {
    if (image)
        image->color.a = alpha;
}

} // namespace

void CornerBanner::WhenStarted() {
    if (_animator)
        _animator->SetActive(false);
    if (_bufferOneButton)
        _bufferOneButton->OnClick.Add<&CornerBanner::Clicked>(this);
    if (_bufferTwoButton)
        _bufferTwoButton->OnClick.Add<&CornerBanner::Clicked>(this);
    // This size is the base of all later scaling, so it must be read before Resize first changes
    // the rectangle.
    if (_rectToScale)
        _defaultSize = _rectToScale->Size();
    for (const AnimationEntry& entry : _entries)
        SetAlpha(entry.Image, 0);
    // The base start comes last because it subscribes to the group: the size and the hidden slots
    // are in place before an update can reach the banner.
    BaseBanner::WhenStarted();
}

void CornerBanner::WhenDestroyed() {
    // Cancelling makes a step that is still loading give up its texture instead of putting it in a
    // slot.
    if (step_)
        step_->Cancel();
    DisposeOldBannerData(true);
}

// With the property "corner_icon" and the language name "French", "corner_icon_French" is tried
// first, then "corner_icon". TryGetAbTexture clears the key at its start, so key is empty when
// neither option is there; Step tests for that.
bool CornerBanner::GetIconTexture(const GameInfo& game, std::string& key) const {
    int index = 0;
    bool multiple = false;
    const std::string localized = _abTextureProperty + "_" + std::string(LanguageName(DeviceLanguage()));
    return GameInfoExtensions::TryGetAbTexture(game, localized, key, index, multiple) ||
           GameInfoExtensions::TryGetAbTexture(game, _abTextureProperty, key, index, multiple);
}

// A refused game does not count towards the limit in InitializeList, so a game without an icon
// leaves its place to a later one.
bool CornerBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
    std::string key;
    if (!GetIconTexture(info, key)) {
        Engine::LogWarning("Game {} have no {} or {}_{}", info.PublicName, _abTextureProperty, _abTextureProperty,
                           LanguageName(DeviceLanguage()));
        return false;
    }
    return BaseBanner::ShouldShowGame(reference, info);
}

Engine::Task<> CornerBanner::PrepareAsync(GroupPtr, Engine::CancellationToken cancel) {
    // The icons are fetched before the banner shows, so that each step finds its icon on the device.
    const std::vector<ResolvedGameInfo> games = ShownGames();
    // The loop walks a copy because a newer group can rebuild ShownGames while a fetch is awaited.
    for (const ResolvedGameInfo& game : games) {
        std::string key;
        if (GetIconTexture(*game.Info, key))
            co_await FileClient().GetFileAsync(GetFileParameters(key), cancel);
    }
}

// With no games this raises Display with false and starts nothing. Otherwise it forgets the
// impressions of the last activation, so a game shown again after a pause is reported again.
void CornerBanner::Activate() {
    if (ShownGames().empty()) {
        SendDisplayEvent(false);
        return;
    }
    active_ = true;
    if (_animator)
        _animator->SetActive(true);
    _impressions.clear();
    cycle_.Restart(this, Iterate());
    SendDisplayEvent(true);
}

void CornerBanner::Deactivate() {
    active_ = false;
    if (_animator)
        _animator->SetActive(false);
    cycle_.Stop();
    resize_.Stop();
    // Stopping the cycle is not enough: a step waiting for its icon must also be told, or it would
    // go on to fill a slot after the slots were emptied below.
    if (step_)
        step_->Cancel();
    DisposeOldBannerData(true);
}

Routine CornerBanner::Iterate() {
    for (;;) {
        // A fresh flag for each round keeps an older step that ends late from stopping a newer
        // cycle.
        const auto goOn = std::make_shared<bool>(true);
        co_await Step(goOn);
        if (!*goOn)
            co_return;
        co_await Seconds(_changeDisplayedGameDelay);
    }
}

// Loads and shows one game's icon. The step commits nothing until the load is over and still
// wanted: the game index, the slots and the impression list change after the last cancellation
// test.
Routine CornerBanner::Step(std::shared_ptr<bool> goOn) {
    if (step_)
        step_->Cancel();
    auto source = std::make_shared<Engine::CancellationSource>();
    step_ = source;
    // A newer group may have left no game to show: this step is skipped, the cycle goes on.
    if (ShownGames().empty())
        co_return;
    // The index moves on by one and wraps. With three games, 2 becomes 3, which is out of range,
    // so 0 follows; with no active game it starts at 0. The range test also covers a list that has
    // become shorter since the last step.
    int index = _activeGameIndex ? *_activeGameIndex + 1 : 0;
    if (index >= static_cast<int>(ShownGames().size()))
        index = 0;
    // The game is copied because the list can be rebuilt while the icon loads.
    const ResolvedGameInfo game = ShownGames()[static_cast<std::size_t>(index)];
    std::string key;
    GetIconTexture(*game.Info, key);
    Ref<Engine::Texture> texture;
    if (!key.empty()) {
        Engine::Task<Ref<Engine::Texture>> load =
            CreateTextureFromKeyAsync(FileClient(), key, true, source->Token().OrWhenDestroyed(*this));
        co_await Until([&load] { return load.IsDone(); });
        // A cancelled load means that a newer step or a deactivation took over, so the cycle that
        // owns this step ends too.
        if (load.IsCancelled()) {
            *goOn = false;
            co_return;
        }
        // A failed load leaves texture empty and the step goes on, so one missing icon does not
        // hold the cycle at that game. Being offline is not logged; other failures are.
        try {
            texture = load.Result();
        } catch (const InternetNotReachableException&) {
        } catch (const std::exception& e) {
            Engine::LogError("Cross promotion: the icon {} did not load: {}", key, e.what());
        }
    }
    // Cancellation can also come after the load has finished. The texture is in no slot yet, so
    // DisposeOldBannerData would not find it and it has to be destroyed here.
    if (source->IsCancelled()) {
        if (texture)
            Engine::DestroyImmediate(*texture);
        *goOn = false;
        co_return;
    }
    _activeGameIndex = index;
    // This must run before ProgressEntry, while _activeAnimationEntry still names the outgoing
    // slot. With three slots and slot 1 active, slots 0 and 2 are emptied, then slot 2 takes the
    // new picture and slot 1 fades out.
    DisposeOldBannerData(false);
    ProgressEntry(texture);
    // The scale is the texture size over the reference size: 600 by 300 against 300 by 300 gives
    // (2, 1). Without a texture the scale is (1, 1), the banner's own size.
    resize_.Restart(this, Resize(texture ? Vec2(texture->Width() / _defaultRezolutionWidth,
                                                texture->Height() / _defaultRezolutionHeight)
                                         : Vec2(1, 1)));
    const std::string& id = game.Info->BundleIdentifier;
    // A bundle identifier is reported once per activation, however often the cycle comes round to
    // it.
    if (std::find(_impressions.begin(), _impressions.end(), id) == _impressions.end()) {
        _impressions.push_back(id);
        DispatchImpressionGameEvent(*game.Info, GetCusomizer(*game.Info));
    }
}

void CornerBanner::ProgressEntry(Ref<Engine::Texture> texture) {
    if (_entries.empty())
        return;
    const Ref<Engine::RawImage> old = _entries[static_cast<std::size_t>(_activeAnimationEntry)].Image;
    _activeAnimationEntry = (_activeAnimationEntry + 1) % static_cast<int>(_entries.size());
    const Ref<Engine::RawImage> next = _entries[static_cast<std::size_t>(_activeAnimationEntry)].Image;
    if (next)
        next->texture = texture;
    // The fade-out starts from the alpha the old image has now, so a fade that was cut short at
    // 0.6 goes on from 0.6 without a jump.
    const float from = old && old != next ? old->color.a : 0.f;
    fade_.Restart(this, Fade(old, next, from));
}

Routine CornerBanner::Fade(Ref<Engine::RawImage> old, Ref<Engine::RawImage> next, float from) {
    co_await Over(_fadeTime, [&](float t) {
        // With from at 0.8 and t at 0.25, the old image is at 0.6 and the new one at 0.25. When
        // both are the same image, the fade-out is skipped so that it does not compete with the
        // fade-in.
        if (old != next)
            SetAlpha(old, from * (1 - t));
        SetAlpha(next, t);
    });
}

// With destroyCurrent false the active slot keeps its picture, which is still on screen. With true
// all slots are emptied and made transparent, and the game index is reset, so the next activation
// begins at the first game and taps are ignored until then.
void CornerBanner::DisposeOldBannerData(bool destroyCurrent) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (!destroyCurrent && static_cast<int>(i) == _activeAnimationEntry)
            continue;
        const Ref<Engine::RawImage>& image = _entries[i].Image;
        if (Ref<Engine::Texture> texture = TextureOf(image)) {
            // The image lets go of the texture before it is destroyed, so it is not left pointing
            // at a dead object.
            image->texture = Ref<Engine::Object>();
            Engine::Destroy(*texture);
        }
        if (destroyCurrent)
            SetAlpha(image, 0);
    }
    if (destroyCurrent)
        _activeGameIndex.reset();
}

Routine CornerBanner::Resize(Vec2 scale) {
    if (!_rectToScale)
        co_return;
    // Width and height are capped separately. A default size of 200 by 200 with scale (2, 1) aims
    // at 400 by 200 when the limits are 1000.
    const Vec2 target(std::min(_defaultSize.x * scale.x, _maxWidth), std::min(_defaultSize.y * scale.y, _maxHeight));
    for (;;) {
        const Vec2 size = _rectToScale->Size();
        const Vec2 d = target - size;
        // The squared distance is compared, so the routine ends within about 0.32 units of the
        // target. Easing by a fraction of the rest would otherwise go on long after the change
        // could be seen.
        if (d.x * d.x + d.y * d.y <= 0.1f)
            co_return;
        // A frame of 0.02 s covers a fifth of the remaining way. From 0.1 s on the factor is held
        // at 1, so a slow frame lands on the target instead of overshooting it.
        const float f = std::clamp(Engine::DeltaTime() * 10.f, 0.f, 1.f);
        _rectToScale->SetSize(size + d * f);
        co_await NextFrame();
    }
}

Ref<Engine::Texture> CornerBanner::ShownTexture() const {
    if (_entries.empty())
        return {};
    return TextureOf(_entries[static_cast<std::size_t>(_activeAnimationEntry)].Image);
}

void CornerBanner::Clicked() {
    // The list can be rebuilt while an older picture is still up, so the index is tested again
    // before use. A slot whose icon did not load takes no taps.
    if (!_activeGameIndex || *_activeGameIndex >= static_cast<int>(ShownGames().size()) || !ShownTexture())
        return;
    HandleClicked(ShownGames()[static_cast<std::size_t>(*_activeGameIndex)]);
}

// The game is taken by value because it must outlast the wait for the grown-up. A refusal or a
// cancellation ends here without ClickedGame; missing services or another failure are logged, and
// the event is still raised.
Engine::Task<> CornerBanner::HandleClicked(ResolvedGameInfo game) {
    const GroupPtr group = Group();
    if (!Events || !ParentalViewSystem || !group) {
        Engine::LogError("No events!");
    } else {
        try {
            const bool passed = co_await ParentalViewSystem->ShowParentalByGroup(*group);
            if (!passed)
                co_return;
            // Events is tested again because it may have gone during the wait.
            if (Events)
                Events->ListenGameClick(*group, game, GetCusomizer(*game.Info));
        } catch (const Engine::TaskCancelled&) {
            co_return;
        } catch (const std::exception& e) {
            Engine::LogError("Cross promotion: a tap on {} failed: {}", game.Info->PublicName, e.what());
        }
    }
    SendClickedEvent(game);
}

void CornerBanner::SendClickedEvent(const ResolvedGameInfo& game) {
    if (ClickedGame.HasHandlers())
        ClickedGame.Raise(Group(), game, GetCusomizer(*game.Info));
}

Customizer CornerBanner::GetCusomizer(const GameInfo& game) const {
    Customizer customizer;
    customizer.Name = AnalyticsKey();
    std::string value;
    int index = 0;
    bool multiple = false;
    // An option with a single value offered no choice, so no customization is recorded for it.
    if (GameInfoExtensions::TryGetAbTexture(game, _abTextureProperty, value, index, multiple) && multiple)
        customizer.Customizations.push_back({_abTextureProperty, value, index, true});
    return customizer;
}

// A game needs both the large picture and, through the base test, an icon.
bool CarouselBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
    std::string key;
    int index = 0;
    bool multiple = false;
    if (!GameInfoExtensions::TryGetAbTexture(info, _abCarouselBannerTextureProperty, key, index, multiple)) {
        Engine::LogWarning("Game {} have no {} ", info.PublicName, _abCarouselBannerTextureProperty);
        return false;
    }
    return CornerBanner::ShouldShowGame(reference, info);
}

Engine::Task<> CarouselBanner::PrepareAsync(GroupPtr group, Engine::CancellationToken cancel) {
    // The icon task is created first and awaited last, so the update goes on to show the games
    // once both sets of files have been dealt with.
    Engine::Task<> icons = CornerBanner::PrepareAsync(group, cancel);
    const std::vector<ResolvedGameInfo> games = ShownGames();
    for (const ResolvedGameInfo& game : games) {
        std::string key;
        int index = 0;
        bool multiple = false;
        if (GameInfoExtensions::TryGetAbTexture(*game.Info, _abCarouselBannerTextureProperty, key, index, multiple))
            co_await FileClient().GetFileAsync(GetFileParameters(key), cancel);
    }
    co_await icons;
}

// No parental question is asked and no game click is reported here; the listeners of ClickedGame
// decide what follows.
Engine::Task<> CarouselBanner::HandleClicked(ResolvedGameInfo game) {
    SendClickedEvent(game);
    co_return;
}

MW_STRUCT(CornerBanner::AnimationEntry, Image);
MW_COMPONENT(CornerBanner, BaseBanner, _animator, _bufferOneButton, _bufferTwoButton, _abTextureProperty, _entries,
             _defaultRezolutionWidth, _defaultRezolutionHeight, _maxWidth, _maxHeight, _rectToScale, _fadeTime);
MW_COMPONENT(CarouselBanner, CornerBanner, _abCarouselBannerTextureProperty);

} // namespace Mirrowen::Features
