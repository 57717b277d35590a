#include "saving/sharing/authored_controllers.hpp"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

namespace {

// The animators below root, root included, in the order a walk of its tree meets them. A room holds a few among
// thousands of things: they are found among the animators that exist, each by its way up to root, rather than by a
// walk over every object of the room, which a load would make twice for each room it reads.
std::vector<Engine::Ref<Engine::Animator>> AnimatorsBelow(const Engine::SceneObject& root) {
    const Engine::Transform* top = &root.GetTransform();
    const auto below = [top](const Engine::Animator& animator) {
        const Engine::Transform* t = &animator.GetTransform();
        while (t && t != top)
            t = t->Parent();
        return t != nullptr;
    };
    // From root down, each object's place among its siblings, then the animator's among its object's components.
    const auto way = [top](Engine::Animator& animator) {
        const std::span<Engine::Component* const> siblings = animator.Owner().Components();
        std::vector<std::size_t> places{
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &animator) - siblings.begin())};
        for (const Engine::Transform* t = &animator.GetTransform(); t != top; t = t->Parent())
            places.push_back(static_cast<std::size_t>(t->SiblingIndex()));
        std::reverse(places.begin(), places.end());
        return places;
    };
    std::vector<std::pair<std::vector<std::size_t>, Engine::Animator*>> found;
    for (Engine::Animator* animator : Engine::Animator::All())
        if (below(*animator))
            found.emplace_back(std::vector<std::size_t>{}, animator);
    if (found.size() > 1) {
        for (auto& [places, animator] : found)
            places = way(*animator);
        // An object comes before those below it, whose ways it begins, and its components in their order.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            const std::span<const std::size_t> x(a.first.data(), a.first.size() - 1),
                y(b.first.data(), b.first.size() - 1); // the objects' ways
            if (std::equal(x.begin(), x.end(), y.begin(), y.end()))
                return a.first.back() < b.first.back();
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
        });
    }
    std::vector<Engine::Ref<Engine::Animator>> animators;
    animators.reserve(found.size());
    for (const auto& [places, animator] : found)
        animators.emplace_back(animator);
    return animators;
}

} // namespace

std::string AuthoredControllers::PlaceIn(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    std::string place = object.Name();
    for (const Engine::Transform* t = object.GetTransform().Parent(); t && &t->Owner() != &root; t = t->Parent())
        place = t->Owner().Name() + "/" + place;
    return place;
}

void AuthoredControllers::Note(const Engine::SceneObject& root) {
    for (const Engine::Ref<Engine::Animator>& animator : AnimatorsBelow(root)) {
        if (!animator || animator->controller.states.empty())
            continue;
        const std::string place = PlaceIn(animator->Owner(), root);
        byPlace_[place] = animator->controller;
        const auto [named, added] = placeByName_.try_emplace(animator->Owner().Name(), place);
        // A name that two places with other controllers share already names none; a third is no different.
        if (!added && !named->second.empty() && named->second != place &&
            byPlace_.at(named->second) != animator->controller)
            named->second.clear();
    }
}

int AuthoredControllers::Restore(Engine::SceneObject& root) const {
    int given = 0;
    for (const Engine::Ref<Engine::Animator>& animator : AnimatorsBelow(root)) {
        if (!animator || !animator->controller.states.empty())
            continue;
        auto found = byPlace_.find(PlaceIn(animator->Owner(), root));
        if (found == byPlace_.end())
            if (const auto named = placeByName_.find(animator->Owner().Name());
                named != placeByName_.end() && !named->second.empty())
                found = byPlace_.find(named->second);
        if (found == byPlace_.end())
            continue;
        animator->SetController(found->second);
        ++given;
    }
    return given;
}

} // namespace Mirrowen::Core
