/*
 * Builds the views of an advert from canvas objects: a banner strip, or a full screen with
 * picture, progress bar and close button. Both builders hang their parts under an overlay root,
 * add the AdvertScreen component and return the root as a plain object reference, which Of turns
 * back into the component. Through it the bar grows and the close button appears. A press on that
 * button travels back to the advert, which the view does not keep alive.
 */
#include "features/adverts/standin/advert_screen.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Ads::StandIn {
namespace {

using Engine::Vec2;

constexpr float CloseSide = 96; // pixels: more than a fingertip
constexpr float CloseMargin = 24;
constexpr float BarHeight = 10;

Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& o = *Engine::SceneObject::Create(std::move(name), parent.GetScene());
    o.GetTransform().SetParent(&parent.GetTransform(), false);
    return o;
}

Engine::RectTransform& Rect(Engine::SceneObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                            Vec2 size) {
    // An existing RectTransform is reused, and one is added only when the object has none.
    auto r = o.Get<Engine::RectTransform>();
    Engine::RectTransform& rect = r ? *r : o.Add<Engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RawImage& Picture(Engine::SceneObject& o, Ref<Engine::Texture> texture, Engine::Color color) {
    auto& image = o.Add<Engine::RawImage>();
    image.texture = Ref<Engine::Object>(texture.Get());
    image.color = color;
    return image;
}

// A plain white texture, and the close button's cross in a round white badge.
Ref<Engine::Texture>& White() {
    // Built on first use and shared afterwards, then built again if the reference has become
    // empty. The backdrop and the bar get their colours from the image's tint.
    static Ref<Engine::Texture> white;
    if (!white) {
        Engine::Texture* t = Engine::Texture::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                t->SetPixel(x, y, {255, 255, 255, 255});
        t->Apply();
        white = Ref<Engine::Texture>(t);
    }
    return white;
}

Ref<Engine::Texture>& Cross() {
    static Ref<Engine::Texture> cross;
    if (!cross) {
        constexpr int N = 96;
        Engine::Texture* t = Engine::Texture::Create(N, N);
        // The centre falls between pixels: (96 - 1) / 2 = 47.5, which is also the badge's radius.
        const float c = (N - 1) / 2.f;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Distance to the nearer of the two diagonals. Pixel (60, 60) lies on one, so 0;
                // pixel (60, 47) has offsets 12.5 and -0.5, so 12 / 1.414 = 8.5.
                const float diagonal = std::min(std::abs(dx - dy), std::abs(dx + dy)) / std::sqrt(2.f);
                Engine::Color32 p{0, 0, 0, 0};
                if (r <= c)
                    p = {255, 246, 230, 235}; // cream
                // Painted over the cream. The arms reach 0.62 * 47.5 = 29.5 pixels from the centre
                // and 5.76 to either side of a diagonal, so (60, 60) turns cocoa and (60, 47)
                // stays cream.
                if (r <= c * 0.62f && diagonal <= N * 0.06f)
                    p = {75, 50, 41, 255}; // cocoa
                t->SetPixel(x, y, p);
            }
        t->Apply();
        cross = Ref<Engine::Texture>(t);
    }
    return cross;
}

Engine::SceneObject& Overlay(const char* name, int sortingOrder) {
    Engine::World& world = Engine::World::Current();
    Engine::SceneObject& root = *Engine::SceneObject::Create(name, &world.PersistentScene());
    auto& canvas = root.Add<Engine::Canvas>();
    canvas.mode = Engine::CanvasMode::Overlay;
    canvas.sortingOrder = sortingOrder;
    root.Add<Engine::CanvasHitTester>();
    return root;
}

// Shares of the screen with (0, 0) at the bottom left and y going up. A value outside the enum
// falls through to the bottom centre.
Vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::BottomRight:
        return {1, 0};
    case Anchor::Centre:
        return {0.5f, 0.5f};
    }
    return {0.5f, 0};
}

} // namespace

Ref<Engine::Object> AdvertScreen::ShowBanner(const std::shared_ptr<Advert>& advert, Ref<Engine::Texture> picture,
                                             Vec2 sizeInPixels, Anchor anchor) {
    Engine::SceneObject& root = Overlay("Advert banner", AdvertScreen::SortingOrder);
    const Vec2 at = AnchorPoint(anchor);
    Engine::SceneObject& strip = Child(root, "Banner");
    // The same point serves as anchors and pivot, which keeps the strip inside the screen: for
    // TopRight its own top right corner sits on the screen's.
    Rect(strip, at, at, at, {0, 0}, sizeInPixels);
    Picture(strip, picture, Engine::Color::White());
    // A banner has no bar or close button, so Progress and ShowCloseButton do nothing on it.
    auto& screen = root.Add<AdvertScreen>();
    screen.advert_ = advert;
    return Ref<Engine::Object>(&root);
}

Ref<Engine::Object> AdvertScreen::ShowFullScreen(const std::shared_ptr<Advert>& advert, Ref<Engine::Texture> picture) {
    Engine::SceneObject& root = Overlay("Advert", AdvertScreen::FullScreenSortingOrder);
    Engine::SceneObject& back = Child(root, "Backdrop");
    // Anchored to opposite corners with no extra size, so it stretches over the whole screen.
    Rect(back, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Picture(back, White(), {0.294f, 0.196f, 0.161f, 1}); // cocoa: it takes every touch meant for the game

    // The picture fills the screen's height or width, whichever keeps it whole.
    Engine::SceneObject& art = Child(root, "Picture");
    const Vec2 screen = Engine::Canvas::Screen().size;
    Vec2 size = screen;
    // Guards the division below. A missing or zero-sized picture takes the screen's full size.
    if (picture && picture->Width() > 0 && picture->Height() > 0) {
        const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        // A 1024 x 768 picture has aspect 1.33. On a 1920 x 1080 screen (1.78) the height limits
        // it, giving 1440 x 1080; on 1080 x 1920 the width does, giving 1080 x 810.
        size = screen.x / screen.y > aspect ? Vec2{screen.y * aspect, screen.y} : Vec2{screen.x, screen.x / aspect};
    }
    Rect(art, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Picture(art, picture, Engine::Color::White()).raycastTarget = false;

    Engine::SceneObject& bar = Child(root, "Progress");
    // Starts with no width at the bottom left corner; Progress widens it to the right.
    auto& barRect = Rect(bar, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, BarHeight});
    Picture(bar, White(), {0.969f, 0.788f, 0.282f, 1}).raycastTarget = false; // honey

    Engine::SceneObject& close = Child(root, "Close");
    // CloseButtonPoint works out this button's middle from the same margin and side, so the two
    // must change together.
    Rect(close, {1, 1}, {1, 1}, {1, 1}, {-CloseMargin, -CloseMargin}, {CloseSide, CloseSide});
    Picture(close, Cross(), Engine::Color::White());
    auto& button = close.Add<Engine::Button>();
    // Stays hidden until ShowCloseButton is called.
    close.SetActive(false);

    auto& s = root.Add<AdvertScreen>();
    s.advert_ = advert;
    s.close_ = Ref<Engine::SceneObject>(&close);
    s.bar_ = Ref<Engine::RectTransform>(&barRect);
    button.OnClick.Add<&AdvertScreen::HandleClose>(&s);
    return Ref<Engine::Object>(&root);
}

Ref<AdvertScreen> AdvertScreen::Of(const Ref<Engine::Object>& view) {
    // A null view or an object of another type gives a null pointer here, and the result is then
    // an empty reference.
    auto* object = dynamic_cast<Engine::SceneObject*>(view.Get());
    return object && view ? object->Get<AdvertScreen>() : Ref<AdvertScreen>();
}

void AdvertScreen::Progress(float share) {
    // The share is clamped to 0..1: on a screen 1920 wide, 0.25 gives 480 and 1.5 gives 1920. The
    // screen is measured anew at each call.
    if (bar_)
        bar_->SetSizeDelta({Engine::Canvas::Screen().size.x * std::clamp(share, 0.f, 1.f), BarHeight});
}

void AdvertScreen::ShowCloseButton() {
    if (close_)
        close_->SetActive(true);
}

bool AdvertScreen::CloseButtonShown() const {
    return close_ && close_->ActiveSelf();
}

Vec2 AdvertScreen::CloseButtonPoint() const {
    const Vec2 screen = Engine::Canvas::Screen().size;
    // On a 1920 x 1080 screen this is (1848, 1008), since 24 of margin and 48 of half the side
    // come off both axes.
    return {screen.x - CloseMargin - CloseSide / 2, screen.y - CloseMargin - CloseSide / 2};
}

void AdvertScreen::HandleClose() {
    // If the advert is already gone the press does nothing; otherwise the locked pointer keeps it
    // alive until PressClose returns.
    if (auto advert = advert_.lock())
        advert->PressClose();
}

MW_COMPONENT(AdvertScreen, MWBehaviour);

} // namespace Mirrowen::Ads::StandIn
