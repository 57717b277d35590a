/*
 * Plays the album's opening animations, fills a disc with evenly scattered stars and serves a
 * debug panel. A phase animation has a full start and a minimal one that skips the motion. The
 * tweened full starts clear _isDone, launch tweens whose completion sets it again, and wait in
 * WaitUntilDone, which destruction also ends. The star field does not wait: it emits the points
 * already held in _generatedPoints, which GeneratePoints computes by Poisson disc sampling. The
 * debug panel's methods are registered as operations by name.
 */
#include "features/album/album_animations.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/rewards_data.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(AlbumPhaseAnimation, Core::InvolvedAnimation);
MW_COMPONENT(AlbumCurrencyBarAnimation, AlbumPhaseAnimation, _currencyBar, _iconTextPivot, _firstEase, _secondEase,
             _duration, _duration2);
MW_COMPONENT(CloseButtonAnimation, AlbumPhaseAnimation, _animationDuration);
MW_COMPONENT(PackHolderAnimation, AlbumPhaseAnimation, _yOffset, _duration, _ease);
MW_COMPONENT(DrawStars, AlbumPhaseAnimation, _canvas, _particleSystem, _numberOfSamples, _radiusBetweenPoints,
             _rotationSpeed, _generatedPoints);
MW_REGISTER(GetAllCards, Engine::Behaviour) {
    MW_FIELDS(GetAllCards, starCurrency, buttons, cardDatabase, cardsInHand, rewards);
    type.Operation<&GetAllCards::GetCurrency>("GetCurrency");
    type.Operation<&GetAllCards::ShowButtons>("ShowButtons");
    type.Operation<&GetAllCards::GetStickers>("GetStickers");
    type.Operation<&GetAllCards::GetRewards>("GetRewards");
}

// --- What every phase animation shares

Engine::Task<> AlbumPhaseAnimation::WaitUntilDone() {
    // Destruction stops the tweens that would set the flag, so it ends the wait as well.
    while (!_isDone && !gone_)
        co_await Engine::NextFrame();
}

// Sets gone_ as well as stopping the tweens, because a stopped tween can no longer be relied on to
// set _isDone and a coroutine may still be waiting on it. An override has to call this one.
void AlbumPhaseAnimation::WhenDestroyed() {
    gone_ = true;
    Engine::Tween::Stop(Owner(), true);
}

// --- The currency bar

void AlbumCurrencyBarAnimation::WhenCreated() {
    // Stays hidden until one of the two starts activates it.
    Owner().SetActive(false);
}

Engine::Task<> AlbumCurrencyBarAnimation::StartMinimalAnimation() {
    if (Ref<Engine::RectTransform> r = Get<Engine::RectTransform>())
        r->SetAnchoredPosition({0, -115});
    Owner().SetActive(true);
    // Remembered for WhenPaused, which puts the bar back here; after this start that is its
    // resting place.
    _initialPosition = {0, -115};
    _isDone = true;
    co_return;
}

// Runs in two stages. During _duration the bar slides in from the left while its x scale goes to
// 0.1; during _duration2 it stretches back to full width while the icon and text grow from
// nothing. With durations of 0.5 and 0.3 the wait ends after about 0.8.
Engine::Task<> AlbumCurrencyBarAnimation::StartAnimation() {
    // Cleared before the tweens start, otherwise the flag left by an earlier run would end the
    // wait at once.
    _isDone = false;
    Ref<Engine::RectTransform> r = Get<Engine::RectTransform>();
    if (r)
        r->SetAnchoredPosition({-395, -115});
    Owner().SetActive(true);
    _initialPosition = {-395, -115};
    if (_iconTextPivot)
        _iconTextPivot->SetActive(false);
    // The callbacks can run after this call has moved on, so they hold a Ref and test it before
    // each use.
    const Ref<AlbumCurrencyBarAnimation> self(this);
    Engine::Tween::Value(Owner(), -395.f, 0.f, _duration, [self](float x) {
        if (self)
            if (Ref<Engine::RectTransform> rt = self->Get<Engine::RectTransform>())
                rt->SetAnchoredPosition({x, -115});
    }).Ease(_firstEase);
    if (_currencyBar) {
        Engine::Tween::Scale(*_currencyBar, {0.1f, 1, 1}, _duration)
            .Axes(Engine::Axes::X)
            .Local()
            .Ease(_firstEase)
            .OnComplete([self] {
                if (!self)
                    return;
                if (self->_iconTextPivot) {
                    // Scaled to zero before it is activated, so it does not show at full size
                    // first.
                    self->_iconTextPivot->GetTransform().SetLocalScale({0, 0, 0});
                    self->_iconTextPivot->SetActive(true);
                    Engine::Tween::Scale(*self->_iconTextPivot, {1, 1, 1}, self->_duration2)
                        .Local()
                        .Ease(self->_secondEase)
                        .OnComplete([self] {
                            if (self)
                                self->_isDone = true;
                        });
                } else {
                    // With no icon and text to grow, the wait ends after the first stage and the
                    // stretch below plays on by itself.
                    self->_isDone = true;
                }
                if (self->_currencyBar)
                    Engine::Tween::Scale(*self->_currencyBar, {1, 1, 1}, self->_duration2)
                        .Axes(Engine::Axes::X)
                        .Local()
                        .Ease(self->_secondEase);
            });
    } else {
        // With no bar to scale, no completion would ever set the flag, so the wait is released now
        // while the slide goes on.
        _isDone = true;
    }
    co_await WaitUntilDone();
}

void AlbumCurrencyBarAnimation::WhenPaused(bool paused) {
    if (!paused)
        return;
    // The position depends on the last start: x is -395 after the full one and 0 after the minimal
    // one.
    if (Ref<Engine::RectTransform> r = Get<Engine::RectTransform>())
        r->SetAnchoredPosition(_initialPosition);
    if (_iconTextPivot)
        _iconTextPivot->SetActive(false);
}

// --- The close button

void CloseButtonAnimation::WhenCreated() {
    Owner().SetActive(false);
}

Engine::Task<> CloseButtonAnimation::StartMinimalAnimation() {
    GetTransform().SetLocalScale({1, 1, 1});
    Owner().SetActive(true);
    _isDone = true;
    co_return;
}

Engine::Task<> CloseButtonAnimation::StartAnimation() {
    _isDone = false;
    // Zero scale comes before activation, so the button grows from nothing instead of flashing at
    // full size.
    GetTransform().SetLocalScale({0, 0, 0});
    Owner().SetActive(true);
    const Ref<CloseButtonAnimation> self(this);
    Engine::Tween::Scale(Owner(), {1, 1, 1}, _animationDuration)
        .Local()
        .Ease(Engine::Ease::OutElastic)
        .OnComplete([self] {
            if (self)
                self->_isDone = true;
        });
    co_await WaitUntilDone();
}

// --- The pack holder

void PackHolderAnimation::WhenCreated() {
    // Takes the resting place from the layout once, before StartAnimation moves the holder; each
    // run ends there, so repeated runs do not drift.
    if (Ref<Engine::RectTransform> r = Get<Engine::RectTransform>())
        _initialPosition = r->AnchoredPosition();
}

Engine::Task<> PackHolderAnimation::StartMinimalAnimation() {
    _isDone = true;
    co_return;
}

Engine::Task<> PackHolderAnimation::StartAnimation() {
    _isDone = false;
    Ref<Engine::RectTransform> r = Get<Engine::RectTransform>();
    // Without a rect there is nothing to move, and the flag is set so that nobody waits for a
    // tween that never began.
    if (!r) {
        _isDone = true;
        co_return;
    }
    // The offset is added to the resting y: with a resting y of 100 and an offset of -300 the
    // holder starts at -200 and travels to 100.
    const float from = _initialPosition.y + static_cast<float>(_yOffset);
    r->SetAnchoredPosition({_initialPosition.x, from});
    const Ref<PackHolderAnimation> self(this);
    Engine::Tween::Value(Owner(), from, _initialPosition.y, _duration,
                         [self](float y) {
                             if (self)
                                 if (Ref<Engine::RectTransform> rt = self->Get<Engine::RectTransform>())
                                     rt->SetAnchoredPosition({self->_initialPosition.x, y});
                         })
        .Ease(_ease)
        .OnComplete([self] {
            if (self)
                self->_isDone = true;
        });
    co_await WaitUntilDone();
}

// --- The star field

namespace PoissonDiscSampling {

namespace {
// Unit vectors 0.1 radian apart, built once on first use. The last angle is 6.1, just short of the
// full turn of about 6.28, so no direction is repeated.
const std::vector<Vec2>& Directions() {
    static const std::vector<Vec2> table = [] {
        std::vector<Vec2> t;
        for (int i = 0; i < 62; ++i)
            t.push_back({std::sin(0.1f * static_cast<float>(i)), std::cos(0.1f * static_cast<float>(i))});
        return t;
    }();
    return table;
}
} // namespace

// Tells whether c lies inside the region and at least the minimum distance from the accepted
// points. Squared lengths are compared, which avoids a root; a distance of exactly r passes.
bool IsValid(Vec2 c, Vec2 region, float s, float r2, const std::vector<Vec2>& points, const std::vector<int>& grid,
             int columns, int rows) {
    // Must come before the cell is computed: the cast cuts towards zero, so a slightly negative
    // coordinate would land in cell 0.
    if (!(c.x >= 0 && c.x < region.x && c.y >= 0 && c.y < region.y))
        return false;
    const int cx = static_cast<int>(c.x / s), cy = static_cast<int>(c.y / s);
    // A cell's side is r / sqrt(2), so a point closer than r is at most two cells away on either
    // axis. For r = 1 and c = (1.5, 0.2) the cell is (2, 0), and columns 0 to 4 and rows 0 to 2
    // are searched, cut to the grid.
    for (int x = std::max(0, cx - 2); x <= std::min(cx + 2, columns - 1); ++x)
        for (int y = std::max(0, cy - 2); y <= std::min(cy + 2, rows - 1); ++y) {
            // Cells hold the point's index plus one, so an empty cell's 0 becomes -1 and is
            // skipped.
            const int index = grid[static_cast<std::size_t>(x * rows + y)] - 1;
            if (index >= 0 && (c - points[static_cast<std::size_t>(index)]).SqrMagnitude() < r2)
                return false;
        }
    return true;
}

// Grows the set outwards from the region's centre, which is a starting place and not itself a
// point. Each round picks a random spawn place and tries candidates between r and 2r from it. A
// region too small for r yields nothing: in a 1 by 1 region with r = 1 each candidate falls
// outside.
void GeneratePoints(std::vector<Vec2>& points, float r, Vec2 region, int tries, Engine::Random& random) {
    points.clear();
    if (r <= 0 || region.x <= 0 || region.y <= 0)
        return;
    // This makes a cell's diagonal equal to r, so a cell never needs room for more than one point.
    // A side of 10 with r = 2 gives cells of about 1.41 and, rounded up, 8 columns.
    const float s = r / std::sqrt(2.f);
    const int columns = static_cast<int>(std::ceil(region.x / s)), rows = static_cast<int>(std::ceil(region.y / s));
    std::vector<int> grid(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    std::vector<Vec2> spawn{region * 0.5f};
    const std::vector<Vec2>& directions = Directions();
    while (!spawn.empty()) {
        const int j = random.Range(0, static_cast<int>(spawn.size()));
        const Vec2 centre = spawn[static_cast<std::size_t>(j)];
        bool accepted = false;
        for (int k = 0; k < tries; ++k) {
            // The 62 must match the number of entries in Directions.
            const Vec2 direction = directions[static_cast<std::size_t>(random.Range(0, 62))];
            const Vec2 candidate = centre + direction * random.Range(r, 2 * r);
            if (IsValid(candidate, region, s, r * r, points, grid, columns, rows)) {
                points.push_back(candidate);
                spawn.push_back(candidate);
                // The clamp keeps a candidate at the far edge inside the grid should the division
                // round up.
                const int x = std::min(static_cast<int>(candidate.x / s), columns - 1);
                const int y = std::min(static_cast<int>(candidate.y / s), rows - 1);
                // Written after the push, so the size is the new point's index plus one, as
                // IsValid expects.
                grid[static_cast<std::size_t>(x * rows + y)] = static_cast<int>(points.size());
                accepted = true;
                break;
            }
        }
        // A place whose tries all failed is dropped. Since each success fills a cell of a finite
        // grid, the loop comes to an end. Nothing was pushed in this case, so j still names the
        // same entry.
        if (!accepted)
            spawn.erase(spawn.begin() + j);
    }
}

} // namespace PoissonDiscSampling

// The canvas diagonal, so 300 by 400 gives 500. Without a canvas it is 0, and the sampling then
// returns no points.
float DrawStars::CanvasMagnitude() const {
    if (!_canvas)
        return 0;
    const Vec2 size = _canvas->Size();
    return std::sqrt(size.x * size.x + size.y * size.y);
}

// Samples a square of side 2d, keeps the disc of radius d and moves its centre to the origin, the
// point the field turns about. With d = 500, (900, 800) becomes (400, 300) and is kept, while
// (950, 900) is about 602 from the centre and is dropped.
void DrawStars::GeneratePoints() {
    const float d = CanvasMagnitude();
    std::vector<Vec2> square;
    PoissonDiscSampling::GeneratePoints(square, static_cast<float>(_radiusBetweenPoints), {2 * d, 2 * d},
                                        _numberOfSamples, Engine::GameRandom());
    _generatedPoints.clear();
    for (Vec2 p : square)
        if ((p - Vec2{d, d}).Magnitude() <= d)
            _generatedPoints.push_back(p - Vec2{d, d});
}

void DrawStars::SpawnStars(const std::vector<Vec2>& points) {
    if (!_particleSystem)
        return;
    // Points are local to this object and are turned into world positions at the moment of
    // emission.
    for (Vec2 p : points)
        _particleSystem->EmitAt(GetTransform().TransformPoint({p.x, p.y, 0}), 1);
}

// Returns without waiting, because the turn loops and has no completion to wait for; the base
// class stops it at destruction. The points must have been generated beforehand, as an empty list
// emits nothing.
Engine::Task<> DrawStars::StartAnimation() {
    Engine::Tween::TurnBy(Owner(), {0, 0, 1}, static_cast<float>(_rotationSpeed))
        .Local()
        .Ease(Engine::Ease::Linear)
        .Loop();
    SpawnStars(_generatedPoints);
    co_return;
}

Engine::Task<> DrawStars::StartMinimalAnimation() {
    SpawnStars(_generatedPoints);
    co_return;
}

void DrawStars::WhenDestroyed() {
    AlbumPhaseAnimation::WhenDestroyed();
}

// --- The debug panel

void GetAllCards::WhenStarted() {
    // The panel hides itself at the start; ShowButtons activates only the separate buttons object.
    Owner().SetActive(false);
}

void GetAllCards::GetCurrency() {
    // Adds to the present amount, so repeated calls add up: from 100, two calls give 8100. The
    // buttons stay open for it.
    if (starCurrency)
        starCurrency->SetAmount(starCurrency->Amount() + 4000);
}

void GetAllCards::ShowButtons() {
    if (buttons)
        buttons->SetActive(true);
}

void GetAllCards::GetStickers() {
    if (cardDatabase)
        for (CardDatabase::CardInfo& card : cardDatabase->cards)
            card.isBought = true;
    if (cardsInHand)
        cardsInHand->UpdateCardsInHandNormal(false);
    if (buttons)
        buttons->SetActive(false);
}

void GetAllCards::GetRewards() {
    // Empty entries in the list are skipped, and the buttons are closed afterwards even if nothing
    // was unlocked.
    for (const Ref<RewardsData>& r : rewards)
        if (r)
            r->UnlockAll();
    if (buttons)
        buttons->SetActive(false);
}

} // namespace Mirrowen::Features
