/*
 * Shows and hides a sign's lamps, either all at once or in endless timed patterns. Counting,
 * switching all and the wave work on the whole tree below the sign, while the chase and the
 * alternation address direct children by index.
 */
#include "locations/fashionshow/shared/light_patterns.hpp"

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations::FashionShow {

namespace {

void Collect(Engine::Transform& t, std::vector<Ref<Engine::SceneObject>>& out) {
    out.emplace_back(&t.Owner());
    for (Engine::Transform* child : t.Children())
        Collect(*child, out);
}

// The sign first, then every object below it, depth first.
std::vector<Ref<Engine::SceneObject>> Tree(const MWBehaviour& sign) {
    std::vector<Ref<Engine::SceneObject>> out;
    Collect(sign.GetTransform(), out);
    return out;
}

// An index outside the children is ignored, so a lamp count that is too high gives steps that show
// nothing.
void ShowChild(const MWBehaviour& sign, int index, bool shown) {
    const Engine::Transform& t = sign.GetTransform();
    if (index >= 0 && index < t.ChildCount())
        t.Child(index)->Owner().SetActive(shown);
}

} // namespace

void Show(const Ref<Engine::SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

int CountLamps(const MWBehaviour& sign) {
    return static_cast<int>(Tree(sign).size()) - 1;
}

void SetAllLamps(const MWBehaviour& sign, bool shown) {
    const std::vector<Ref<Engine::SceneObject>> tree = Tree(sign);
    for (std::size_t i = 1; i < tree.size(); ++i)
        tree[i]->SetActive(shown);
}

Routine Wave(const MWBehaviour& sign, float step) {
    for (bool shown = true;; shown = !shown) {
        // The sign itself counts as the first entry, so the first lamp changes one step after the start.
        for (const Ref<Engine::SceneObject>& object : Tree(sign)) {
            if (object && object.Get() != &sign.Owner())
                object->SetActive(shown);
            // The wait also covers the sign's own entry, so even a sign without lamps suspends in
            // each pass. With three lamps they change at 1, 2 and 3 steps, and the next pass
            // begins at 4.
            co_await Seconds(step);
        }
    }
}

Routine Chase(const MWBehaviour& sign, int lamps, float step) {
    // With no lamps the endless loop below would never reach its wait.
    if (lamps <= 0)
        co_return;
    for (;;)
        for (int i = 0; i < lamps; ++i) {
            // Hiding comes before showing: with one lamp both calls hit index 0, and it must end
            // lit.
            ShowChild(sign, i == 0 ? lamps - 1 : i - 1, false);
            ShowChild(sign, i, true);
            co_await Seconds(step);
        }
}

Routine Alternate(const MWBehaviour& sign, int lamps, float step) {
    for (bool evenShown = true;; evenShown = !evenShown) {
        for (int i = 0; i < lamps; ++i)
            ShowChild(sign, i, (i % 2 == 0) == evenShown);
        co_await Seconds(step);
    }
}

} // namespace Mirrowen::Locations::FashionShow
