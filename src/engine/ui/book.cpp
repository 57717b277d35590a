/*
 * Lays out a book's spread and animates a sheet folding over. Arrow flips and finger drags share
 * one path: StartCurl puts the sheet's two pages under clip_, CurlTo has Shape compute the fold
 * into curl_, ShowCurl places the clip and pages from it, and Finish updates currentPage and
 * returns everything to rest through LayOut. turning_ tells whether a turn is under way and gates
 * starting, moving and finishing it; motion_ holds the routine that moves the corner when no
 * finger does. LayOut and StartCurl call Build first, since they use the helper objects it makes.
 */
#include "engine/ui/book.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Book, Behaviour) {
    MW_FIELDS(Book, pages, currentPage, turnTime, interactable);
    type.Event<&Book::OnFlipStarted>("OnFlipStarted");
    type.Event<&Book::OnFlipped>("OnFlipped");
    type.Event<&Book::OnPaperShown>("OnPaperShown");
    // The text is what a call by name looks up, such as a button's clickOperation, so changing it
    // breaks scenes bound to it.
    type.Operation<&Book::NextPage>("NextPage");
    type.Operation<&Book::PreviousPage>("PreviousPage");
}

namespace {

constexpr float Degrees = 57.29578f;

Vec2 Rotated(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

} // namespace

// Mirrors the input by sx and sy, solves one corner, and mirrors the results back. For a 200 by
// 300 page with its lower right corner drawn to (100, -150), the fold stands upright at x = 150
// and the back page's centre lies at (200, 0); drawn on to (-200, -150), that centre reaches
// (-100, 0), the left page's resting place.
Book::Curl Book::Shape(Vec2 point, Vec2 pageSize, bool forward, bool lower) {
    // Worked out for the right page's lower corner; the other corners are its mirror images.
    const float sx = forward ? 1.f : -1.f, sy = lower ? 1.f : -1.f;
    const float w = pageSize.x, hh = pageSize.y / 2;
    const Vec2 corner{w, -hh}, nearEnd{0, -hh}, farEnd{0, hh};
    Vec2 p{sx * point.x, sy * point.y};
    if (const Vec2 d = p - nearEnd; d.Magnitude() > w)
        p = nearEnd + d * (w / d.Magnitude());
    const float reach = std::sqrt(w * w + pageSize.y * pageSize.y);
    // Pulling the point towards the far end cannot undo the first limit: the near end lies within
    // this circle, so the pull never takes the point farther from it.
    if (const Vec2 d = p - farEnd; d.Magnitude() > reach)
        p = farEnd + d * (reach / d.Magnitude());

    Curl c;
    c.point = {sx * p.x, sy * p.y};
    const Vec2 lift = corner - p;
    // StartCurl asks for exactly the corner, where the lift has no length and dividing by it would
    // fail. The flat answer puts the fold on the page's outer edge and the back page one page
    // width beyond, with folded left false.
    if (lift.Magnitude() < 1e-4f * std::max(w, 1.f)) {
        c.foldPoint = {sx * w, sy * -hh};
        c.foldNormal = {sx, 0};
        c.backCentre = {sx * w * 1.5f, 0};
        return c;
    }
    const Vec2 n = lift * (1 / lift.Magnitude());
    const Vec2 m = (p + corner) * 0.5f;
    // The sheet's lower edge runs from the corner towards the spine; folded over, it runs along its mirror image in
    // the fold, and the back page's own lower edge runs that way from the corner's new place.
    const Vec2 edge{-1 + 2 * n.x * n.x, 2 * n.x * n.y};
    const float angle = std::atan2(edge.y, edge.x);
    // The back page's own lower left corner sits at p, so half its size, turned with its lower
    // edge, leads to its centre.
    const Vec2 centre = p + Rotated({w / 2, hh}, angle);
    c.folded = true;
    c.foldPoint = {sx * m.x, sy * m.y};
    c.foldNormal = {sx * n.x, sy * n.y};
    c.backCentre = {sx * centre.x, sy * centre.y};
    // One mirroring reverses the sense of a rotation and two restore it, hence the product of both
    // signs.
    c.backAngle = angle * Degrees * sx * sy;
    return c;
}

void Book::WhenStarted() {
    Build();
    LayOut();
}

namespace {

SceneObject& Part(const char* name, Transform& parent) {
    SceneObject& o = *SceneObject::Create(name, parent.Owner().GetScene());
    o.GetTransform().SetParent(&parent, false);
    // Build makes these parts again at run time, so they stay out of the saved scene.
    o.SetHideFlags(HideFlags::DontSave);
    o.Add<RectTransform>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return o;
}

} // namespace

void Book::Build() {
    // clip_ marks the work as done, so repeated calls neither duplicate the parts nor subscribe to
    // SizeChanged twice.
    if (clip_)
        return;
    // The shade of the fold: dark at the fold, fading away from it, on the flap and on the page underneath.
    ramp_ = Ref<Texture>(Texture::Create(32, 1));
    ramp_->SetHideFlags(HideFlags::HideAndDontSave);
    std::vector<Color32> ramp(32);
    for (int i = 0; i < 32; ++i) {
        const float t = 1 - static_cast<float>(i) / 31;
        // The alpha falls with the square of t: 255 at texel 0, 67 at texel 15, 0 at texel 31.
        // White leaves the tint to each shade's colour.
        ramp[static_cast<std::size_t>(i)] = {255, 255, 255, static_cast<std::uint8_t>(255 * t * t)};
    }
    ramp_->SetPixels(ramp);
    ramp_->SetWrap(TextureWrap::Clamp);
    ramp_->Apply();
    SceneObject& under = Part("Under page clip", GetTransform());
    underClip_ = Ref<ClipRect>(&under.Add<ClipRect>());
    SceneObject& underShade = Part("Under page shade", under.GetTransform());
    underShade_ = Ref<RawImage>(&underShade.Add<RawImage>());
    SceneObject& o = Part("Turning page clip", GetTransform());
    clip_ = Ref<ClipRect>(&o.Add<ClipRect>());
    SceneObject& flap = Part("Turned page outline", o.GetTransform());
    flapClip_ = Ref<ClipRect>(&flap.Add<ClipRect>());
    SceneObject& flapShade = Part("Turned page shade", flap.GetTransform());
    flapShade_ = Ref<RawImage>(&flapShade.Add<RawImage>());
    for (const Ref<RawImage>& shade : {underShade_, flapShade_}) {
        shade->texture = Ref<Object>(ramp_.Get());
        shade->color = {0.29f, 0.2f, 0.16f, 0.45f};
        // The shades lie over live pages and must not take their clicks and drags.
        shade->raycastTarget = false;
        shade->GetTransform().SetLocalScale({0, 0, 1});
    }
    flapShade_->uvRect = {1, 0, -1, 1}; // dark on the side of the fold
    if (Ref<RectTransform> own = Get<RectTransform>())
        own->SizeChanged.Add<&Book::Resized>(this);
}

// LayOut would take the lifted pages out of clip_ and set them flat, so during a turn the curl is
// shown again instead.
void Book::Resized() {
    if (turning_ == Turning::None)
        LayOut();
    else
        ShowCurl();
}

Vec2 Book::PageSize() {
    Ref<RectTransform> r = Get<RectTransform>();
    if (!r)
        return {0, 0};
    const Rect rect = r->LocalRect();
    return {rect.width / 2, rect.height};
}

Vec2 Book::EndBottomLeft() {
    const Vec2 s = PageSize();
    return {-s.x, -s.y / 2};
}

Vec2 Book::EndBottomRight() {
    const Vec2 s = PageSize();
    return {s.x, -s.y / 2};
}

bool Book::ScreenToSpread(Vec2 screen, Vec2& spread) {
    Ref<RectTransform> r = Get<RectTransform>();
    Vec2 local;
    if (!r || !r->ScreenToLocal(screen, local))
        return false;
    const Rect rect = r->LocalRect();
    // Local coordinates count from the pivot, so the rectangle's centre is taken off. With a
    // rectangle from x = 0 to 400, a local x of 100 becomes -100, on the left page.
    spread = local - Vec2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    return true;
}

// Gives an empty reference outside the list, since a curl at either end of the book asks for pages
// that do not exist; callers test the result.
Ref<RectTransform> Book::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return {};
    return pages[static_cast<std::size_t>(index)];
}

void Book::PlacePage(RectTransform& page, Vec2 centre, float degrees, bool shown) {
    Ref<RectTransform> own = Get<RectTransform>();
    if (!own)
        return;
    const Rect rect = own->LocalRect();
    const Vec2 origin{rect.x + rect.width / 2, rect.y + rect.height / 2};
    page.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    page.SetPivot({0.5f, 0.5f});
    page.SetSizeDelta(PageSize());
    const Transform& book = GetTransform();
    Transform& t = page.GetTransform();
    // Hidden pages are scaled to nothing rather than switched off.
    t.SetLocalScale(shown ? Vec3::One() : Vec3{0, 0, 1});
    // Rotation and position are set in world space because the page may be a child of the book or
    // of clip_, which turns with the fold. The page keeps its own depth.
    t.SetRotation(book.Rotation() * Quat::Euler(0, 0, degrees));
    const Vec3 at = book.TransformPoint({origin.x + centre.x, origin.y + centre.y, 0});
    t.SetPosition({at.x, at.y, t.Position().z});
    page.Sync();
}

void Book::LayOut() {
    Build();
    const float w = PageSize().x;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (Ref<RectTransform> page = Page(i)) {
            // After a turn two pages still hang under clip_; they come back here, and the sibling
            // index restores their order.
            if (page->GetTransform().Parent() != &GetTransform())
                page->GetTransform().SetParent(&GetTransform(), true);
            page->GetTransform().SetSiblingIndex(i);
            // Even pages rest on the right, odd ones on the left. With currentPage 4, pages 3 and
            // 4 show; with 0, only page 0.
            PlacePage(*page, {i % 2 == 0 ? w / 2 : -w / 2, 0}, 0, i == currentPage - 1 || i == currentPage);
        }
    underClip_->GetTransform().SetAsLastSibling();
    clip_->GetTransform().SetAsLastSibling();
    PlaceShades();
}

Vec3 Book::SpreadToWorld(Vec2 spread) {
    Ref<RectTransform> r = Get<RectTransform>();
    const Rect rect = r ? r->LocalRect() : Rect{};
    return GetTransform().TransformPoint({rect.x + rect.width / 2 + spread.x, rect.y + rect.height / 2 + spread.y, 0});
}

void Book::WhenDestroyed() {
    // The texture is no child of the book, so it has to be destroyed separately.
    if (ramp_)
        World::Current().Destroy(*ramp_);
}

void Book::PlaceShades() {
    if (!flapShade_ || !underShade_)
        return;
    const bool shown = IsTurning() && curl_.folded;
    const Vec2 size = PageSize();
    // Long enough to cross the page at any angle of the fold; the clips cut off the rest. A 200 by
    // 300 page gets a strip 60 wide and 2800 long.
    const float width = 0.3f * size.x, length = 4 * (2 * size.x + size.y);
    const Vec2 n = curl_.foldNormal;
    const float degrees = std::atan2(n.y, n.x) * Degrees;
    // The flap's shade stays on the flap, the other within the page being lifted.
    Ref<RectTransform> outline = flapClip_->Get<RectTransform>();
    outline->SetSizeDelta(size);
    outline->SetAnchoredPosition({0, 0});
    const Vec3 centre = SpreadToWorld(curl_.backCentre);
    // Set in world space, since the outline's parent clip_ is itself turned along the fold.
    flapClip_->GetTransform().SetRotation(GetTransform().Rotation() * Quat::Euler(0, 0, curl_.backAngle));
    flapClip_->GetTransform().SetPosition({centre.x, centre.y, flapClip_->GetTransform().Position().z});
    outline->Sync();
    Ref<RectTransform> under = underClip_->Get<RectTransform>();
    under->SetSizeDelta(size);
    const float lifted = turning_ == Turning::Back ? -size.x / 2 : size.x / 2;
    under->SetAnchoredPosition({lifted, 0});
    under->GetTransform().SetLocalRotation(Quat::Identity());
    under->Sync();
    // Kept flat while no page turns; the flap's shade lies on the spine's side of the fold, the other beyond it.
    for (const auto& [shade, side] : {std::pair{flapShade_, -1.f}, std::pair{underShade_, 1.f}}) {
        Ref<RectTransform> r = shade->Get<RectTransform>();
        shade->GetTransform().SetLocalScale(shown ? Vec3::One() : Vec3{0, 0, 1});
        if (!shown)
            continue;
        r->SetSizeDelta({width, length});
        const Vec3 at = SpreadToWorld(curl_.foldPoint + n * (side * width / 2));
        shade->GetTransform().SetRotation(GetTransform().Rotation() * Quat::Euler(0, 0, degrees));
        shade->GetTransform().SetPosition({at.x, at.y, shade->GetTransform().Position().z});
        r->Sync();
    }
}

void Book::ShowCurl() {
    const bool forward = turning_ == Turning::Forward;
    // Forward from currentPage 2: page 2 is lifted, 3 is the flap, 4 lies under and 1 stays still.
    // Back from 4: 3 is lifted, 2 is the flap, 1 lies under and 4 stays still.
    const int lifted = forward ? currentPage : currentPage - 1, flap = forward ? lifted + 1 : lifted - 1;
    const int under = forward ? flap + 1 : flap - 1, still = forward ? currentPage - 1 : currentPage;
    const float w = PageSize().x;
    const float side = 4 * (2 * w + PageSize().y);
    // The clip keeps the spine's side of the fold: a large square whose one edge lies along it.
    Ref<RectTransform> clipRect = clip_->Get<RectTransform>();
    // The clip moves before the pages: the lifted page and the flap are its children, and moving
    // it afterwards would carry them along.
    clipRect->SetSizeDelta({side, side});
    const Vec2 n = curl_.foldNormal;
    clipRect->SetAnchoredPosition(curl_.foldPoint - n * (side / 2));
    clip_->GetTransform().SetLocalRotation(Quat::Euler(0, 0, std::atan2(n.y, n.x) * Degrees));
    clipRect->Sync();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        Ref<RectTransform> page = Page(i);
        if (!page)
            continue;
        const Vec2 rest{i % 2 == 0 ? w / 2 : -w / 2, 0};
        if (i == flap)
            PlacePage(*page, curl_.backCentre, curl_.backAngle, curl_.folded);
        else
            PlacePage(*page, rest, 0, i == lifted || i == under || i == still);
    }
    // StartCurl adds the pages to clip_ after the shade's outline, so the outline has to go last
    // again to lie over the flap.
    flapClip_->GetTransform().SetAsLastSibling();
    PlaceShades();
}

void Book::SetCurrentPaper(int paper) {
    if (IsTurning())
        CancelCurl();
    // Rounds the page count down to an even number: 5 pages allow up to 4, and 6 pages up to 6,
    // where page 5 stands alone on the left.
    const int last = static_cast<int>(pages.size()) & ~1;
    const int before = currentPage;
    currentPage = std::clamp(paper * 2, 0, last);
    LayOut();
    if (currentPage != before)
        OnPaperShown.Raise(CurrentPaper());
}

void Book::JumpToPage(int page) {
    // Pages 3 and 4 both give paper 2, which shows them side by side.
    SetCurrentPaper((page + 1) / 2);
}

bool Book::StartCurl(Vec2 point) {
    if (IsTurning())
        return false;
    const bool forward = point.x >= 0;
    if (forward ? !CanFlipForward() : !CanFlipBack())
        return false;
    Build();
    turning_ = forward ? Turning::Forward : Turning::Back;
    lower_ = point.y < 0;
    const int lifted = forward ? currentPage : currentPage - 1, flap = forward ? lifted + 1 : lifted - 1;
    // The flap goes in after the lifted page, so that it comes later among the siblings and lies
    // over it.
    for (int i : {lifted, flap})
        if (Ref<RectTransform> page = Page(i))
            page->GetTransform().SetParent(&clip_->GetTransform(), true);
    OnFlipStarted.Raise(CurrentPaper());
    const Vec2 s = PageSize();
    curl_ = Shape({forward ? s.x : -s.x, lower_ ? -s.y / 2 : s.y / 2}, s, forward, lower_);
    ShowCurl();
    return true;
}

void Book::CurlTo(Vec2 point) {
    if (!IsTurning())
        return;
    curl_ = Shape(point, PageSize(), turning_ == Turning::Forward, lower_);
    ShowCurl();
}

void Book::ReleaseCurl() {
    if (!IsTurning() || motion_.IsRunning())
        return;
    const bool forward = turning_ == Turning::Forward;
    const Vec2 s = PageSize();
    const bool done = forward ? curl_.point.x < 0 : curl_.point.x > 0;
    const float y = lower_ ? -s.y / 2 : s.y / 2;
    // A finished forward turn and an abandoned backward one both end on the left; the other two
    // cases end on the right.
    const Vec2 target{(forward == done) ? -s.x : s.x, y};
    // A whole turn spans two page widths. On a 200 wide page, 100 left to go is a quarter, so 0.15
    // s of a 0.6 s turnTime; the floor of 0.05 s keeps short glides visible.
    const float share = s.x > 0 ? Distance(curl_.point, target) / (2 * s.x) : 0.f;
    motion_.Restart(this, Glide(curl_.point, target, std::max(0.05f, turnTime * share), done));
}

// The points are taken by value because the routine outlives the call that starts it.
Routine Book::Glide(Vec2 from, Vec2 to, float seconds, bool done) {
    co_await Over(
        seconds, [this, from, to](float t) { CurlTo(Lerp(from, to, t)); }, Ease::OutQuad);
    Finish(done);
}

bool Book::FlipForward() {
    if (IsTurning() || !CanFlipForward())
        return false;
    motion_.Restart(this, Turn(true));
    return true;
}

bool Book::FlipBack() {
    if (IsTurning() || !CanFlipBack())
        return false;
    motion_.Restart(this, Turn(false));
    return true;
}

Routine Book::Turn(bool forward) {
    const Vec2 s = PageSize();
    const float sx = forward ? 1.f : -1.f;
    StartCurl({sx * s.x, -s.y / 2});
    // The corner rises in an arch over the spine and comes down on the other side.
    co_await Over(
        turnTime,
        [this, s, sx](float t) {
            const float x = s.x * (1 - 2 * t);
            // The arch is a parabola, zero at both ends and highest at the spine. On a page 300
            // high the corner climbs from -150 to -30 there.
            CurlTo({sx * x, -s.y / 2 + 0.4f * s.y * (1 - (x / s.x) * (x / s.x))});
        },
        Ease::InOutSine);
    Finish(true);
}

void Book::Finish(bool done) {
    if (!IsTurning())
        return;
    const bool forward = turning_ == Turning::Forward;
    // Cleared before LayOut, so that PlaceShades hides the shades, and before the events, so that
    // a handler can start another turn.
    turning_ = Turning::None;
    dragging_ = false;
    if (done)
        currentPage += forward ? 2 : -2;
    LayOut();
    if (done) {
        OnFlipped.Raise(CurrentPaper());
        OnPaperShown.Raise(CurrentPaper());
    }
}

void Book::CompleteCurl() {
    // The routine is stopped first, or it would go on to move the corner and finish the turn
    // itself.
    motion_.Stop();
    Finish(true);
}

void Book::CancelCurl() {
    motion_.Stop();
    Finish(false);
}

void Book::WhenBeginDrag(const PointerEventData& e) {
    Vec2 press, now;
    if (!interactable || IsTurning() || !ScreenToSpread(e.pressPosition, press) || !ScreenToSpread(e.position, now))
        return;
    if (!StartCurl(press))
        return;
    dragging_ = true;
    // Keeps the corner from jumping to the finger. Pressed at (180, -140) on a 200 by 300 page,
    // the corner (200, -150) gives an offset of (20, -10), which each later drag adds.
    grabOffset_ = curl_.point - press;
    CurlTo(now + grabOffset_);
}

void Book::WhenDrag(const PointerEventData& e) {
    Vec2 now;
    // Finish clears dragging_, so a drag that goes on after its turn was ended moves nothing.
    if (dragging_ && !motion_.IsRunning() && ScreenToSpread(e.position, now))
        CurlTo(now + grabOffset_);
}

void Book::WhenEndDrag(const PointerEventData&) {
    if (!dragging_)
        return;
    dragging_ = false;
    ReleaseCurl();
}

} // namespace Mirrowen::Engine
