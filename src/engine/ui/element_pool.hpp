// A pool of like widgets under one container (the entries of a list, the buttons of a picker): elements are switched
// on when needed and off when released, and a new one is copied from the template only when all are in use. An
// element is in use while its object is active; the pool never destroys one.
//
//   pool.CreatedInstance.Add<&Panel::Hook>(this);   // before Init: it sees the placed elements too
//   pool.Init(container, templateElement);
//   Ref<Entry> e = pool.GetInstance();
#pragma once

#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

template <class T>
class ElementPool {
public:
    // Raised once for every element the pool takes into use: the ones found by Init and every one made later.
    Event<Ref<T>> CreatedInstance;

    // Collects the elements on the container and below it, inactive ones included, and releases them. Without a
    // template the first one found serves as the template.
    void Init(Ref<RectTransform> container, Ref<T> templateElement = {}) {
        container_ = container;
        template_ = templateElement;
        pool_.clear();
        if (container_)
            for (const Ref<T>& element : container_->Owner().template GetAllInChildren<T>(true))
                if (element && element.Get() != template_.Get())
                    pool_.push_back(element);
        if (!template_ && !pool_.empty())
            template_ = pool_.front();
        for (const Ref<T>& element : std::vector<Ref<T>>(pool_))
            CreatedInstance.Raise(element);
        ReleaseAll();
        initialised_ = true;
    }
    bool Initialised() const { return initialised_; }

    // The first released element, switched on; or a new copy of the template. None without either.
    Ref<T> GetInstance() {
        for (const Ref<T>& element : pool_)
            if (element && !element->Owner().ActiveSelf()) {
                element->Owner().SetActive(true);
                return element;
            }
        if (!template_ || !container_)
            return {};
        SceneObject* made = SceneObject::Instantiate(template_->Owner(), &container_->Owner().GetTransform());
        made->SetName(template_->Owner().Name() + " " + std::to_string(pool_.size() + 1)); // "Card 2", "Card 3" …
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->SetActive(true);
        Ref<T> element = made->template Get<T>();
        pool_.push_back(element);
        CreatedInstance.Raise(element);
        return element;
    }
    void ReleaseInstance(T& element) { element.Owner().SetActive(false); }
    void ReleaseAll() {
        for (const Ref<T>& element : pool_)
            if (element)
                element->Owner().SetActive(false);
    }
    std::vector<Ref<T>> GetActiveItems() const {
        std::vector<Ref<T>> active;
        for (const Ref<T>& element : pool_)
            if (element && element->Owner().ActiveSelf())
                active.push_back(element);
        return active;
    }
    const std::vector<Ref<T>>& All() const { return pool_; }

private:
    Ref<RectTransform> container_;
    Ref<T> template_;
    std::vector<Ref<T>> pool_;
    bool initialised_ = false;
};

} // namespace Mirrowen::Engine
