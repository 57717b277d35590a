/*
 * Wraps each child of objectsParent in a holder under a runtime container and moves the holders to
 * show one page at a time. Gather builds the items, ShowPage picks the leaving and entering ones,
 * Move sets up their motion, and EachFrame carries it out through each item's Update. Before a
 * save BeforeSave hands the objects back and clears the items; WhenSaved gathers them again. The
 * timer and the items' scrolling flags hold back page turns that come too soon.
 */
#include "menus/lists/scrollable_list.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Menus {

MW_ENUM(enumTemplateUsage, None, Sequential, Random);
MW_ENUM(enumSlideType, None, Horizontal, Vertical, HorizontalLerp, VerticalLerp);
MW_ENUM(emumEffectType, None, Scale);
MW_COMPONENT(MWEScrollableObjectList, MWBehaviour, objectsParent, rightButton, leftButton, templateUsage, templates,
             pause, colsPerPage, rowsPerPage, colsDistance, rowsDistance, showing, scrollEntirePage, speedMultiplier,
             currentPage, loop, persistentObjects, scrollAudio, scrollVolume, slideOffset, slideIn, slideOut,
             slideSpeed, monoDirection, scaleCurve, effectIn, effectOut, scaleSpeed, isStatic);

namespace {
constexpr Vec3 OffPosition{0, 9999, 0};
}

// --- Creation.

void MWEScrollableObjectList::WhenCreated() {
    if (!objectsParent) {
        Engine::LogError("Objects Parent is null. Please add a reference to a Transform that holds the objects. ({})",
                         Owner().Path());
        SetEnabled(false);
        return;
    }
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWEScrollableObjectList::ShowNext>(this);
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWEScrollableObjectList::ShowPrevious>(this);
    Engine::SceneObject* c = Engine::SceneObject::Create("RUNTIME LIST", Owner().GetScene());
    c->SetHideFlags(Engine::HideFlags::DontSave);
    c->GetTransform().SetParent(&GetTransform(), false);
    container = Ref<Transform>(&c->GetTransform());
}

void MWEScrollableObjectList::WhenStarted() {
    // With sharing on, a list already gathered by WhenLoaded is left alone. Otherwise gathering
    // again adds only what still stands under objectsParent, since wrapped objects have left it.
    if (!Core::MWSharingHooks::sharingEnabled || !inited)
        Gather();
}

void MWEScrollableObjectList::WhenLoaded() {
    if (objectsParent)
        Gather();
}

void MWEScrollableObjectList::WhenSaving() {
    if (objectsParent)
        BeforeSave();
}

// The save has written the things under their own parent; the game goes on with them in their pages again, on the
// page it showed, as after a load.
void MWEScrollableObjectList::WhenSaved() {
    if (objectsParent && inited && !isStatic && items.empty())
        Gather();
}

// --- Wrapping and handing back.

void MWEScrollableObjectList::Gather() {
    if (!objectsParent || !container)
        return;
    inited = true;
    const std::vector<Transform*> children = objectsParent->Children();
    // The items hold the children backwards: A, B, C become C, B, A. BeforeSave also walks
    // backwards and so re-attaches A, B, C in that order; change one loop and the other must
    // follow.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        AddItem(**it);
    // A time in the past lets the page through the pause. The huge speed makes a linear slide land
    // in its first Update: by default 2 * 10000 * 0.03 is 600 units, far over the slideOffset of
    // 4.
    timer = -1;
    ShowPage(currentPage, 10000, true, true);
    ShowHide(showing);
}

void MWEScrollableObjectList::AddItem(Transform& t) {
    Engine::SceneObject* holder = Engine::SceneObject::Create(t.Owner().Name(), Owner().GetScene());
    holder->GetTransform().SetParent(container.Get(), false);
    if (!templates.empty()) {
        int pick = -1;
        const int n = static_cast<int>(templates.size());
        // The new holder is already a child here, so with three templates and an empty container
        // the items take 1, 2, 0, 1 and so on.
        if (templateUsage == enumTemplateUsage::Sequential)
            pick = container->ChildCount() % n;
        else if (templateUsage == enumTemplateUsage::Random)
            pick = n == 1 ? 0 : Engine::GameRandom().Range(0, n);
        if (pick >= 0 && templates[static_cast<std::size_t>(pick)])
            Engine::SceneObject::Instantiate(templates[static_cast<std::size_t>(pick)]->Owner(),
                                             &holder->GetTransform());
    }
    ScrollableItem item;
    item.parent = Ref<Transform>(&holder->GetTransform());
    item.item = Ref<Transform>(&t);
    t.SetParent(&holder->GetTransform(), false);
    t.SetLocalScale({1, 1, 1});
    holder->GetTransform().SetPosition(OffPosition);
    // Update writes curPos to the holder every frame, so it must start from the parked position in
    // the container's space.
    item.curPos = holder->GetTransform().LocalPosition();
    item.offPos = OffPosition;
    item.off = true;
    for (const Ref<Engine::Collider2D>& c : t.Owner().GetAllInChildren<Engine::Collider2D>(true))
        item.colliders.push_back(c);
    item.persistent = persistentObjects;
    item.scaleCurve = scaleCurve;
    items.push_back(std::move(item));
}

void MWEScrollableObjectList::BeforeSave() {
    if (isStatic)
        return;
    // Bodies that Update switched off for a move are switched on first, so the objects go back
    // simulated as they were.
    for (ScrollableItem& i : items) {
        for (const Ref<Engine::Rigidbody2D>& b : i.disabledList)
            if (b)
                b->SetSimulated(true);
        i.disabledList.clear();
        i.disabled = false;
    }
    // The objects must leave their holders before these are destroyed, or they would be destroyed
    // with them.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->item)
            it->item->SetParent(objectsParent.Get(), false);
    for (ScrollableItem& i : items)
        if (i.parent)
            Engine::DestroyImmediate(i.parent->Owner());
    items.clear();
}

// --- Pages.

int MWEScrollableObjectList::Step() const {
    return scrollEntirePage ? colsPerPage * rowsPerPage : 1;
}

int MWEScrollableObjectList::GetTrueIndex(int newPage) {
    const int s = Step();
    const bool byItem = !scrollEntirePage;
    // The direction comes from the page asked for, before wrapping, so a loop from the last page
    // to the first still counts as forward.
    scrollDir = currentPage < newPage ? 1 : -1;
    const int count = static_cast<int>(items.size());
    // Rounds up: 5 items on pages of 4 give (5 + 3) / 4 = 2 pages, the last being 1. By item with
    // 2 columns c is 5 and the last start is 3, which keeps both columns filled. ShowPage has
    // refused zero columns or rows, so s is at least 1.
    const int c = (count + s - 1) / s;
    const int last = byItem ? c - colsPerPage : c - 1;
    int page = newPage;
    if (newPage < 0)
        page = loop ? last : 0;
    else if (newPage >= c)
        page = loop ? 0 : last;
    if (byItem && page > c - colsPerPage)
        page = loop ? 0 : c - colsPerPage;
    // An empty list, or fewer items than columns when stepping by item, leaves no page before the first.
    page = std::max(page, 0);
    currentPage = page;
    return s * page;
}

void MWEScrollableObjectList::ShowPage(int newPage, float overrideSpeed, bool silent, bool force) {
    if (!(showing || force) || !canChangePage || colsPerPage <= 0 || rowsPerPage <= 0)
        return;
    const float now = Engine::Time();
    if (now < timer)
        return;
    timer = now + pause;
    const int t = GetTrueIndex(newPage);
    if (t == currentIndex && !force)
        return;
    const int count = static_cast<int>(items.size());
    // Past the last full row nothing moves; fewer items than columns show from the first.
    if (!scrollEntirePage && t > std::max(count - colsPerPage, 0)) {
        currentPage = std::max(count - colsPerPage, 0);
        return;
    }
    // Half the grid's extent, which centres it on the container: 2 columns 1 apart stand at x -0.5
    // and 0.5, and row 0 has the lowest y.
    const float a = colsDistance * static_cast<float>(colsPerPage - 1) / 2;
    const float b = rowsDistance * static_cast<float>(rowsPerPage - 1) / 2;
    auto slot = [&](int r, int k) {
        return Vec3{colsDistance * static_cast<float>(k) - a, rowsDistance * static_cast<float>(r) - b, 0};
    };
    auto walk = [&](int first, bool leaving) {
        for (int r = 0; r < rowsPerPage; ++r)
            for (int k = 0; k < colsPerPage; ++k) {
                const int i = first + r * colsPerPage + k;
                if (i >= count)
                    return;
                Move(items[static_cast<std::size_t>(i)], slot(r, k), leaving, overrideSpeed);
            }
    };
    // Leaving goes first because the two sets can overlap. Stepping by item from 0 to 1 with one
    // row of 2 columns, item 1 is told to leave and then to enter, and the later call wins.
    if (currentIndex >= 0)
        walk(currentIndex, true);
    walk(t, false);
    if (!silent)
        Core::PlayOnce(*this, scrollAudio, {.volume = scrollVolume});
    currentIndex = t;
}

void MWEScrollableObjectList::Move(ScrollableItem& item, Vec3 slot, bool leaving, float overrideSpeed) {
    item.positionSpeed = speedMultiplier * slideSpeed * overrideSpeed;
    item.scaleSpeed = speedMultiplier * scaleSpeed * overrideSpeed;
    item.off = leaving;
    item.scaleCurve = scaleCurve;
    // Both sets travel the same way: with d 1, offset 4 and a slot at x 0.5, an item enters from
    // 4.5 and leaves towards -3.5. With d -1 the signs swap.
    const float d = monoDirection ? 1.f : static_cast<float>(scrollDir);
    const enumSlideType kind = leaving ? slideOut : slideIn;
    const bool horizontal = kind == enumSlideType::Horizontal || kind == enumSlideType::HorizontalLerp;
    const Vec3 axis = horizontal ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    item.linear = kind == enumSlideType::Horizontal || kind == enumSlideType::Vertical;
    if (!leaving) {
        if (kind == enumSlideType::None) {
            item.linear = true;
            // Without a slide the item still makes a tiny move, so doPos ends the normal way. At
            // 0.01 * 0.03 a frame the 0.01 units take about 30 frames, during which DoShow answers
            // false.
            item.positionSpeed = 0.01f;
            item.curPos = slot + Vec3{0, 0.01f, 0};
        } else {
            item.curPos = slot + axis * (slideOffset * d);
        }
        item.dstPos = slot;
        item.curScale = effectIn == emumEffectType::Scale ? 0.f : 1.f;
        item.dstScale = 1;
        item.doScale = effectIn == emumEffectType::Scale;
    } else {
        if (kind == enumSlideType::None) {
            item.linear = true;
            item.positionSpeed = 0.1f;
            item.dstPos = slot + Vec3{0, 0.001f, 0};
        } else {
            item.dstPos = slot - axis * (slideOffset * d);
        }
        item.doScale = effectOut == emumEffectType::Scale;
        if (item.doScale) {
            item.curScale = 1;
            item.dstScale = 0;
        }
    }
    item.doPos = true;
}

void MWEScrollableObjectList::ShowNext(Ref<MWBehaviour>, Vec2) {
    if (DoShow())
        ShowPage(currentPage + 1, 1, false, false);
}

void MWEScrollableObjectList::ShowPrevious(Ref<MWBehaviour>, Vec2) {
    if (DoShow())
        ShowPage(currentPage - 1, 1, false, false);
}

bool MWEScrollableObjectList::DoShow() const {
    return showing && std::none_of(items.begin(), items.end(), [](const ScrollableItem& i) { return i.scrolling; });
}

void MWEScrollableObjectList::ShowPageByItemIndex(int itemIndex) {
    if (!showing)
        return;
    const int page = itemIndex / (colsPerPage * rowsPerPage);
    currentPage = page;
    ShowPage(page, 1, false, false);
}

void MWEScrollableObjectList::ShowHide(bool show) {
    showing = show;
    if (container)
        container->Owner().SetActive(show);
}

// --- Each frame.

void MWEScrollableObjectList::EachFrame() {
    const float dt = Engine::DeltaTime();
    for (ScrollableItem& i : items)
        i.Update(dt);
}

void MWEScrollableObjectList::ScrollableItem::Update(float dt) {
    if (!parent)
        return;
    if (doPos) {
        if (linear) {
            const Vec3 to = dstPos - curPos;
            const float len = to.Magnitude();
            // The step ignores dt: speed 2 gives 0.06 a frame, so 4 units take 67 frames.
            // Comparing len with it before dividing also covers a length of zero.
            const float step = positionSpeed * 0.03f;
            curPos = len <= step ? dstPos : curPos + to * (step / len);
        } else {
            curPos = Engine::Lerp(curPos, dstPos, dt * positionSpeed);
        }
        // A lerp only nears its target, so this threshold ends it. An item that was leaving then
        // jumps to offPos, far off the page.
        if ((curPos - dstPos).Magnitude() < 0.001f) {
            curPos = dstPos;
            doPos = false;
            if (off)
                curPos = offPos;
        }
    }
    if (doScale) {
        curScale = std::clamp(curScale + (off ? -1.f : 1.f) * dt * scaleSpeed, 0.f, 1.f);
        // The exact comparison works because clamp returns precisely 0 or 1 at its ends, the two
        // values that Move gives dstScale.
        if (curScale == dstScale)
            doScale = false;
        const float s = scaleCurve.Evaluate(curScale);
        parent->SetLocalScale({s, s, s});
    }
    parent->SetLocalPosition(curPos);
    scrolling = doPos || doScale;
    if (persistent || colliders.empty() || !item)
        return;
    if (scrolling && !disabled) {
        disabled = true;
        // Only bodies that were simulated are listed, so the end of the move does not switch on
        // those that were off before it.
        for (const Ref<Engine::Rigidbody2D>& b : item->Owner().GetAllInChildren<Engine::Rigidbody2D>(true))
            if (b->Simulated()) {
                b->SetSimulated(false);
                disabledList.push_back(b);
            }
    } else if (!scrolling && disabled) {
        disabled = false;
        for (const Ref<Engine::Rigidbody2D>& b : disabledList)
            if (b)
                b->SetSimulated(true);
        disabledList.clear();
    }
}

} // namespace Mirrowen::Menus
