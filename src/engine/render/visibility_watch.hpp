// A renderer's coming into view and going out of it, as events a behaviour subscribes to.
//
// Once a frame, after the late hooks (where cameras follow what they follow) and before drawing, every watched
// renderer is tested against the enabled cameras: `OnBecameVisible` is raised when it has come into the view of one
// of them, `OnBecameInvisible` when it has left the view of the last. A renderer that is switched off, inactive or
// destroyed counts as out of view. Only watched renderers are tested, so the rest cost nothing.
//
// A behaviour keeps the watch as a member and starts it on its renderer:
//
//     visibility.Watch(Get<Engine::SpriteRenderer>());
//     visibility.OnBecameInvisible.Add<&Lamp::Dim>(this);
//
// A watch starts from the renderer's state at that moment (nothing is raised for being as it already is) and raises
// nothing once it is stopped or destroyed.
#pragma once

#include "engine/object/event.hpp"
#include "engine/object/live_list.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Renderer;

class VisibilityWatch : public LiveListed<VisibilityWatch> {
public:
    VisibilityWatch() = default;
    ~VisibilityWatch();
    VisibilityWatch(const VisibilityWatch&) = delete;
    VisibilityWatch& operator=(const VisibilityWatch&) = delete;

    // Watches this renderer from now on, instead of the one before; a null one stops the watch.
    void Watch(Ref<Renderer> renderer);
    void Stop();
    Ref<Renderer> Watched() const { return renderer_; }
    // In the view of a camera when it was last tested.
    bool Visible() const { return visible_; }

    Event<> OnBecameVisible, OnBecameInvisible;

    // Tests every watched renderer and raises what changed; the frame calls it, a test may too.
    static void TestAll();

private:
    Ref<Renderer> renderer_;
    bool visible_ = false;
    bool listed_ = false;
};

} // namespace Mirrowen::Engine
