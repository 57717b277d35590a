/*
 * Keeps the hearts of the rooms in two shared lists, hidden and shown, and moves them between the
 * two. GenereateHearts picks from the hidden list and EnableMe brings a heart out; a tap runs
 * SendToMenu, Flight and Arrive, and Hide returns the heart to the hidden list for reuse. Hidden
 * hearts stay active objects with sprites and collider off, because a disabled heart drops out of
 * both lists. HeartsGenerateBehaviour supplies the timing.
 */
#include "features/rewards/collectible_heart.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MWEHeart, MWInteractive, animationSpeed, heartShared, heartOrlan);
MW_COMPONENT(HeartsGenerateBehaviour, MWBehaviour, _generateHeartsFirstTime, _generateHeartsTime);
MW_COMPONENT(MWEIgnoreSave, MWBehaviour);

namespace {
constexpr int TopOrder = 32767;

// Dead references go as well, so a call with nullptr only tidies the list.
void Erase(std::vector<Ref<MWEHeart>>& list, const MWEHeart* heart) {
    std::erase_if(list, [heart](const Ref<MWEHeart>& h) { return !h || h.Get() == heart; });
}

// Depth is left out: the flight keeps the heart's own z.
float PlanarDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void MWEHeart::WhenCreated() {
    _startPosition = GetTransform().LocalPosition();
    _collider2D = Get<Engine::Collider2D>();
    _renderers = Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
    for (const Ref<Engine::SpriteRenderer>& r : _renderers) {
        // The orders are stored index for index with the renderers, and EnableMe relies on that
        // match to restore them after a flight.
        _renderOrder.push_back(r->SortingOrder());
        r->SetSortingLayerName("S_INTERACTIVE");
    }
    _groups = Owner().GetAllInChildren<Engine::SortingGroup>(true);
    for (const Ref<Engine::SortingGroup>& g : _groups) {
        _groupsOrder.push_back(g->SortingOrder());
        g->SetSortingLayerName("S_INTERACTIVE");
    }
    MoveTo(innactiveHearts);
    if (_collider2D)
        _collider2D->SetEnabled(false);
    ShowSprites(false);
}

void MWEHeart::Leave() {
    Erase(activeHearts, this);
    Erase(innactiveHearts, this);
}

void MWEHeart::MoveTo(std::vector<Ref<MWEHeart>>& to) {
    // Leaving first keeps a heart from being listed twice or in both lists.
    Leave();
    to.emplace_back(this);
}

void MWEHeart::ShowSprites(bool shown) {
    for (const Ref<Engine::SpriteRenderer>& r : _renderers)
        if (r)
            r->SetEnabled(shown);
}

// Goes by the list, not the sprites: a heart in flight still counts as shown, and towards the
// limit of five, until Hide.
bool MWEHeart::Shown() const {
    return std::any_of(activeHearts.begin(), activeHearts.end(), [this](const Ref<MWEHeart>& h) { return h == this; });
}

void MWEHeart::GenereateHearts() {
    if (!MWGiftItem::GetRandomGift())
        return;
    for (int i = 0; i < 3; ++i) {
        Erase(activeHearts, nullptr);
        Erase(innactiveHearts, nullptr);
        // Checked on each pass: with four shown, one more comes out and the second pass stops.
        if (static_cast<int>(activeHearts.size()) >= MostShown || innactiveHearts.empty())
            return;
        const int pick = Engine::GameRandom().Range(0, static_cast<int>(innactiveHearts.size()));
        // EnableMe takes the heart off the hidden list, so the next pass cannot pick it again.
        innactiveHearts[static_cast<std::size_t>(pick)]->EnableMe();
    }
}

void MWEHeart::Disable() {
    // Each heart leaves the lists as it goes off, so the lists are walked as they stood.
    const std::vector<Ref<MWEHeart>> hidden = innactiveHearts, shown = activeHearts;
    for (const Ref<MWEHeart>& h : hidden)
        if (h)
            h->Owner().SetActive(false);
    for (const Ref<MWEHeart>& h : shown)
        if (h)
            h->Owner().SetActive(false);
    // Clears what is left, such as references to hearts already destroyed.
    innactiveHearts.clear();
    activeHearts.clear();
}

void MWEHeart::EnableMe() {
    StopAllRoutines();
    flying = false;
    GetTransform().SetLocalPosition(_startPosition);
    GetTransform().SetLocalScale({1, 1, 1});
    // A heart shown again is drawn as it was placed, not on top as in its last flight.
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (_renderers[i])
            _renderers[i]->SetSortingOrder(_renderOrder[i]);
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i])
            _groups[i]->SetSortingOrder(_groupsOrder[i]);
    MoveTo(activeHearts);
    if (_collider2D)
        _collider2D->SetEnabled(true);
    ShowSprites(true);
}

void MWEHeart::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    SendToMenu();
}

void MWEHeart::SendToMenu() {
    // A hidden heart or one already on its way ignores the call, so a heart is not counted twice
    // for one flight.
    if (!Shown() || flying)
        return;
    StopAllRoutines();
    if (_collider2D)
        _collider2D->SetEnabled(false);
    Core::PlayGiftSound("PickHeart");
    routine.Restart(this, Flight());
}

Routine MWEHeart::Flight() {
    flying = true;
    // Without heartShared there is no bar and no flight: the heart goes straight to Arrive and
    // counts for heartOrlan, if that is set.
    MWHeartsUI* bar = heartShared ? MWHeartsUI::Instance.Get() : nullptr;
    bool toSlot = false;
    if (bar)
        toSlot = bar->ShowHeartBar();

    // The copy left behind grows and fades; it is no heart of the room and never saved.
    if (Engine::SceneObject* ghost = Engine::SceneObject::Instantiate(Owner(), GetTransform().Parent())) {
        ghost->SetHideFlags(Engine::HideFlags::DontSave);
        if (const Ref<MWEHeart> copy = ghost->Get<MWEHeart>()) {
            // A copy is a heart too and lists itself as hidden when created; left there, it could
            // be picked by GenereateHearts while it fades.
            copy->Leave();
            copy->StopAllRoutines();
            Engine::StartRoutine(*copy, copy->Fade(6));
        }
    }

    if (heartShared && !(bar && bar->HeartBarState())) {
        // No bar to fly to: the heart hides again, uncounted, and frees its place among the shown ones.
        ShowSprites(false);
        Hide();
        co_return;
    }
    for (const Ref<Engine::SpriteRenderer>& r : _renderers)
        if (r)
            r->SetSortingOrder(TopOrder);
    for (const Ref<Engine::SortingGroup>& g : _groups)
        if (g)
            g->SetSortingOrder(TopOrder);
    if (bar) {
        // Asked anew each frame, so the heart follows a target that moves.
        auto target = [&] { return toSlot ? bar->GetNextPosition() : bar->GiftBoxPosition(); };
        // The lower bound keeps the scale below from dividing by zero when the heart starts on its
        // target.
        const float initial = std::max(PlanarDistance(GetTransform().Position(), target()), 1e-4f);
        for (;;) {
            const Vec3 to = target();
            const Vec3 at = GetTransform().Position();
            const float left = PlanarDistance(at, to);
            // Ends within 0.05 of the target, or when the target has moved more than a unit beyond
            // the starting distance. The heart counts either way.
            if (left <= 0.05f || left >= initial + 1)
                break;
            // Capped at the distance left, so a long frame cannot overshoot. At speed 13 a frame
            // of 0.02 seconds covers 0.26 units.
            const float step = std::min(left, animationSpeed * Engine::DeltaTime());
            GetTransform().SetPosition({at.x + (to.x - at.x) / left * step, at.y + (to.y - at.y) / left * step, at.z});
            // The scale is the share of the way still to go: 2 units left of 8 give 0.25.
            const float s = PlanarDistance(GetTransform().Position(), to) / initial;
            GetTransform().SetLocalScale({s, s, s});
            co_await NextFrame();
        }
    }
    Arrive();
}

void MWEHeart::Arrive() {
    if (heartOrlan) {
        // Raised before the amount is set: a listener reading the currency during the event sees 7
        // where 8 is about to be stored.
        CurrencyChanged.Raise(heartOrlan, 1);
        heartOrlan->SetAmount(heartOrlan->Amount() + 1);
    }
    if (heartShared) {
        CurrencyChanged.Raise(heartShared, 1);
        heartShared->SetAmount(heartShared->Amount() + 1);
    }
    Hide();
    ShowSprites(false);
}

// Resets the heart for its next showing but leaves the sprites to the caller. The collider is
// already off since SendToMenu.
void MWEHeart::Hide() {
    flying = false;
    // Hidden, it waits at its place in the room, not where it flew to.
    GetTransform().SetLocalPosition(_startPosition);
    GetTransform().SetLocalScale({1, 1, 1});
    // A heart switched off in the meantime has left the lists and must not come back as ready to
    // be shown.
    if (Owner().ActiveInHierarchy() && Enabled())
        MoveTo(innactiveHearts);
}

// Runs on the copy, never on the heart itself, since it destroys its object at the end. At speed 6
// it lasts about a sixth of a second.
Routine MWEHeart::Fade(float speed) {
    for (const Ref<Engine::SpriteRenderer>& r : _renderers)
        if (r)
            r->SetEnabled(true);
    float i = 0;
    while (i <= 1) {
        i += speed * Engine::DeltaTime();
        // Grows from 1.5 to 3 times the size: halfway it is 2.25 at half opacity. The clamp holds
        // the last step, which may pass 1, at 3.
        const float s = 1.5f + (3 - 1.5f) * std::clamp(i, 0.f, 1.f);
        GetTransform().SetLocalScale({s, s, s});
        for (const Ref<Engine::SpriteRenderer>& r : _renderers)
            if (r)
                r->SetAlpha(1 - i);
        co_await NextFrame();
    }
    Engine::Destroy(Owner());
}

void HeartsGenerateBehaviour::WhenStarted() {
    // Starts the count part of the way in: 180 - 60 = 120. The test is for more than 180, so the
    // first hearts come on the 61st tick and later ones every 181 ticks.
    _second = _generateHeartsTime - _generateHeartsFirstTime;
    _timer = Every(*this, 1, [this] { Tick(); });
}

void HeartsGenerateBehaviour::Tick() {
    ++_second;
    if (_second > _generateHeartsTime) {
        _second = 0;
        MWEHeart::GenereateHearts();
    }
}

void MWEIgnoreSave::WhenCreated() {
    // Added to the flags already set, so the object keeps its others.
    Owner().SetHideFlags(Owner().HideFlags() | Engine::HideFlags::DontSave);
}

} // namespace Mirrowen::Features
