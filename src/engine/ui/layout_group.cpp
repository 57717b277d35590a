/*
 * Places children one after another along a main axis, x for a row and y for a column, and aligns
 * each on the cross axis. LateInFrame calls Reflow, which gathers the children, measures them all
 * to learn the free room, and only then places them. The two kept lists match index for index and
 * are refilled at each reflow.
 */
#include "engine/ui/layout_group.hpp"

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(LayoutGroup, Behaviour) {
    MW_FIELDS(LayoutGroup, padding, spacing, childAlignment, controlWidth, controlHeight, expandWidth, expandHeight,
              reflowEachFrame)
    type.Requires<RectTransform>();
}
MW_COMPONENT(RowLayout, LayoutGroup);
MW_COMPONENT(ColumnLayout, LayoutGroup);

namespace {
Vec2 Preferred(RectTransform& r) {
    Vec2 size = r.Size();
    if (Ref<Graphic> g = r.Get<Graphic>()) {
        // Each axis is judged apart: a graphic with an opinion on one keeps its current size on
        // the other.
        const Vec2 p = g->PreferredSize();
        if (p.x >= 0)
            size.x = p.x;
        if (p.y >= 0)
            size.y = p.y;
    }
    return size;
}

// 0, 0.5 or 1 along each axis: where the children sit in the free room (y counts down from the top).
Vec2 AlignmentShare(Alignment a) {
    // Relies on the alignments being numbered row by row from the upper left, three to a row: 5
    // gives (1, 0.5), the right edge at middle height.
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}
} // namespace

void LayoutGroup::LateInFrame() {
    if (reflowEachFrame)
        Reflow();
}

void LayoutGroup::Reflow() {
    Ref<RectTransform> self = Get<RectTransform>();
    if (!self)
        return;
    std::vector<Ref<RectTransform>>& children = children_;
    children.clear();
    for (Transform* c : GetTransform().Children())
        if (c->Owner().ActiveSelf())
            if (Ref<RectTransform> r = c->Owner().Get<RectTransform>())
                children.push_back(r);
    const Vec2 size = self->Size();
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const int main = row_ ? 0 : 1;
    const int cross = 1 - main;
    auto axis = [](Vec2& v, int i) -> float& { return i == 0 ? v.x : v.y; };
    const bool control[2] = {controlWidth, controlHeight};
    const bool expand[2] = {expandWidth, expandHeight};

    std::vector<Vec2>& sizes = sizes_;
    sizes.clear();
    float total = 0;
    for (const Ref<RectTransform>& r : children) {
        const Vec2 preferred = Preferred(*r);
        Vec2 s = control[0] || control[1]
                     ? Vec2(control[0] ? preferred.x : r->Size().x, control[1] ? preferred.y : r->Size().y)
                     : r->Size();
        if (control[cross] && expand[cross])
            axis(s, cross) = axis(const_cast<Vec2&>(inner), cross);
        sizes.push_back(s);
        total += axis(s, main);
    }
    if (!children.empty())
        total += spacing * static_cast<float>(children.size() - 1);
    float free = axis(const_cast<Vec2&>(inner), main) - total;
    float extraEach = 0;
    if (expand[main] && free > 0 && !children.empty()) {
        // With 320 units inside, three children of 80 and a spacing of 10, 60 are free and each
        // slot gains 20. That leaves nothing for the alignment to shift the whole line by.
        extraEach = free / static_cast<float>(children.size());
        free = 0;
    }
    const Vec2 share = AlignmentShare(childAlignment);
    // Children too long for the room start at the padding and run out past the far end.
    float at = (main == 0 ? padding.left : padding.top) + std::max(free, 0.f) * (main == 0 ? share.x : share.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& r = *children[i];
        Vec2 s = sizes[i];
        float slot = axis(s, main) + extraEach;
        // A controlled child fills its slot; another keeps its size and is aligned within it.
        if (control[main])
            axis(s, main) = slot;
        // Offsets of the child's top left corner from the layout's top left, x right and y down.
        Vec2 corner;
        axis(corner, main) = at + (slot - axis(s, main)) * (main == 0 ? share.x : share.y);
        const float crossFree = axis(const_cast<Vec2&>(inner), cross) - axis(s, cross);
        axis(corner, cross) = (cross == 0 ? padding.left : padding.top) + crossFree * (cross == 0 ? share.x : share.y);
        // Anchors at the parent's top left make the size delta the whole size and let the position
        // count from that corner, y up. A corner of (10, 20), a size of 100 by 40 and a middle
        // pivot give (60, -40).
        r.SetAnchors({0, 1}, {0, 1});
        r.SetSizeDelta(s);
        const Vec2 pivot = r.Pivot();
        r.SetAnchoredPosition({corner.x + pivot.x * s.x, -corner.y - (1 - pivot.y) * s.y});
        at += slot + spacing;
    }
}

} // namespace Mirrowen::Engine
