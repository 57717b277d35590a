#include "engine/render/visibility_watch.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

namespace {

// Every watch that has a renderer, over all worlds (a watch leaves when it stops or is freed).
LiveList<VisibilityWatch>& Watches() {
    static LiveList<VisibilityWatch> list;
    return list;
}

// The changes of one test, raised once the test is over, so that a handler may start, stop or free watches. A
// watch freed meanwhile is blanked out of it.
struct Change {
    VisibilityWatch* watch;
    bool visible;
};
std::vector<Change>& Pending() {
    static std::vector<Change> pending;
    return pending;
}

// Joins the frame of each world once, on its first watch.
class VisibilityTesting {
public:
    explicit VisibilityTesting(World& world) {
        world.AddPhaseHandler(FramePhase::Late, [] { VisibilityWatch::TestAll(); });
    }
};

bool InView(const Ref<Renderer>& r) {
    return r && r->IsVisible();
}

} // namespace

namespace {
// A watch that stops, or turns to another renderer, drops the changes it has not raised yet.
void Forget(VisibilityWatch* watch) {
    for (Change& c : Pending())
        if (c.watch == watch)
            c.watch = nullptr;
}
} // namespace

VisibilityWatch::~VisibilityWatch() {
    Stop();
}

void VisibilityWatch::Watch(Ref<Renderer> renderer) {
    Forget(this);
    renderer_ = renderer;
    if (!renderer_) {
        Stop();
        return;
    }
    visible_ = InView(renderer_);
    if (!listed_) {
        World::Current().Service<VisibilityTesting>();
        Watches().Join(*this);
        listed_ = true;
    }
}

void VisibilityWatch::Stop() {
    Forget(this);
    renderer_ = {};
    visible_ = false;
    if (listed_)
        Watches().Leave(*this);
    listed_ = false;
}

void VisibilityWatch::TestAll() {
    std::vector<Change>& pending = Pending();
    // A handler that makes a test of its own (through TestAll) raises its own changes first.
    const std::size_t first = pending.size();
    for (VisibilityWatch* w : Watches().Items()) {
        const bool now = InView(w->renderer_);
        if (now != w->visible_) {
            w->visible_ = now;
            pending.push_back({w, now});
        }
    }
    for (std::size_t i = first; i < pending.size(); ++i) {
        const Change c = pending[i];
        if (!c.watch)
            continue;
        if (c.visible)
            c.watch->OnBecameVisible.Raise();
        else
            c.watch->OnBecameInvisible.Raise();
    }
    pending.resize(first);
}

} // namespace Mirrowen::Engine
