#include "engine/object/world.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <stdexcept>
#include <typeinfo>

#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/idle_hooks.hpp"
#include "engine/object/object_table.hpp"
#include "engine/object/plain_calls.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/widget_trees.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/time/main_thread.hpp"

namespace Mirrowen::Engine {

namespace {
World* current = nullptr;

// Asks for the lines of [from, from + size) ahead of their use. Always written out where it is called: the compiler
// takes a call that only fetches for one that does nothing, and drops it.
[[gnu::always_inline]] inline void FetchLines(const void* from, std::size_t size) {
    const auto first = reinterpret_cast<std::uintptr_t>(from) & ~std::uintptr_t{63};
    for (std::uintptr_t line = first; line < reinterpret_cast<std::uintptr_t>(from) + size; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
enum List { FrameList = 0, LateList = 1, StepList = 2 };
constexpr std::uint8_t IdleBit[3] = {1, 2, 4};
} // namespace

const Clock& Now() {
    static const Clock stopped;
    return current ? current->GetClock() : stopped;
}

World::World() {
    if (current)
        throw std::logic_error("one world at a time");
    current = this;
    MarkMainThread();
    Detail::MakeCastTables(TypeRegistry::Get().Count());
    active_ = &CreateScene("Main");
}

World::~World() {
    while (!services_.empty())
        services_.pop_back();
    scheduler_.Clear();
    for (auto& s : scenes_) {
        std::vector<SceneObject*> roots = s->roots_;
        for (SceneObject* r : roots)
            if (!r->IsDestroyed())
                DestroyTree(*r);
    }
    // Freeing one may destroy more (a component whose destructor lets go of what held a picture): those join the
    // graveyard while it is being emptied, so it is taken out a batch at a time until none is left.
    while (!graveyard_.empty() || !nextGraveyard_.empty()) {
        std::vector<Object*> dead = std::move(graveyard_);
        graveyard_.clear();
        dead.insert(dead.end(), nextGraveyard_.begin(), nextGraveyard_.end());
        nextGraveyard_.clear();
        for (Object* o : dead)
            Free(o);
    }
    // Whatever else is left (templates, assets) goes with the world.
    // Scene objects take their components with them.
    ObjectTable& table = ObjectTable::Get();
    for (std::uint32_t i = 1; i < table.Size(); ++i)
        if (auto* o = dynamic_cast<SceneObject*>(table.At(i).object))
            delete o;
    for (std::uint32_t i = 1; i < table.Size(); ++i)
        if (Object* o = table.At(i).object)
            delete o;
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto& s = scenes_.emplace_back(std::make_unique<Scene>());
    s->name_ = std::move(name);
    s->path_ = std::move(path);
    s->buildIndex_ = buildIndex;
    s->handle_ = nextSceneHandle_++;
    return *s;
}

Scene& World::PersistentScene() {
    if (!persistent_)
        persistent_ = &CreateScene("DontDestroyOnLoad");
    return *persistent_;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name)
            return s.get();
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    std::vector<SceneObject*> roots = scene.roots_;
    for (SceneObject* r : roots)
        if (!r->IsDestroyed())
            DestroyTree(*r);
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (active_ == &scene)
        active_ = nullptr;
    if (persistent_ == &scene)
        persistent_ = nullptr;
    if (it != scenes_.end())
        scenes_.erase(it);
    if (!active_)
        for (auto& s : scenes_)
            if (s.get() != persistent_) {
                active_ = s.get();
                break;
            }
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
    if (root.GetTransform().Parent())
        root.GetTransform().SetParent(nullptr);
    if (root.scene_)
        std::erase(root.scene_->roots_, &root);
    auto place = [&](auto& self, SceneObject* o) -> void {
        o->scene_ = &scene;
        for (Transform* c : o->GetTransform().Children())
            self(self, &c->Owner());
    };
    place(place, &root);
    scene.roots_.push_back(&root);
    ++Transform::hierarchyChanges_;                         // its place among the roots
    WidgetTrees::Tell(nullptr, WidgetTrees::Change::Place); // the canvases' order among the scenes may change
}

int World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    handlers_.push_back({phase, nextToken_, std::move(handler)});
    return nextToken_++;
}

void World::RemovePhaseHandler(int token) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.token == token; });
}

void World::RunHandlers(FramePhase phase) {
    phase_ = phase;
    for (std::size_t i = 0; i < handlers_.size(); ++i)
        if (handlers_[i].phase == phase)
            Guarded(nullptr, "engine service", [&] { handlers_[i].run(); });
}

// Lists.

void World::Register(Object&) {}

namespace {
// Beside each list, why the frame may pass an entry by: it rests, or it had not started when last looked at. The
// high half of a frame or late entry's byte says how the list calls it (below).
constexpr std::uint8_t Resting = 1, Unstarted = 2;
// Behaviours put on the lists so far, in every world: a tree's destruction tells by it whether a hook put one back.
std::uint64_t tracked = 0;
// The high half of the byte beside a frame or late entry: the number of its class's plain call on that list, 0 for
// the virtual one. The class is told by its exact type, as the calls are only handed over by final classes.
constexpr int PlainShift = 4;
struct PlainCalls {
    const std::type_info* types[15] = {};
    Detail::PlainCall calls[15] = {};
    std::uint8_t count = 0;
};
// Filled before any world runs, by the classes' own start-up code: set to nothing before that runs. One table for
// the frame list and one for the late list, by the lists' numbers.
constinit PlainCalls plainCalls[2]{};
std::uint8_t PlainMark(const Behaviour& b, int l) {
    if (l != FrameList && l != LateList)
        return 0;
    const PlainCalls& plain = plainCalls[l];
    if (plain.count == 0)
        return 0;
    const std::type_info& type = typeid(b);
    for (std::uint8_t i = 0; i < plain.count; ++i)
        if (*plain.types[i] == type)
            return static_cast<std::uint8_t>((i + 1) << PlainShift);
    return 0;
}
std::uint8_t AddPlainCall(int l, const std::type_info& type, Detail::PlainCall call) {
    PlainCalls& plain = plainCalls[l];
    if (plain.count == 15)
        throw std::logic_error("too many plain calls");
    plain.types[plain.count] = &type;
    plain.calls[plain.count] = call;
    return ++plain.count;
}
} // namespace

std::uint8_t Detail::AddPlainFrameCall(const std::type_info& type, PlainCall call) {
    return AddPlainCall(FrameList, type, call);
}

std::uint8_t Detail::AddPlainLateCall(const std::type_info& type, PlainCall call) {
    return AddPlainCall(LateList, type, call);
}

void World::Track(Behaviour& b) {
    const std::uint8_t idle = b.Type().idleHooks;
    for (int l = 0; l < 3; ++l) {
        if ((idle & IdleBit[l]) || b.listIndex_[l] >= 0)
            continue;
        ++tracked;
        b.listIndex_[l] = static_cast<int>(lists_[l].size());
        lists_[l].push_back(&b);
        const std::uint8_t plain = PlainMark(b, l);
        resting_[l].push_back(static_cast<std::uint8_t>(plain | (b.started_ ? 0 : Unstarted)));
    }
}

void World::Rest(Behaviour& b, HookList list) {
    const int l = static_cast<int>(list);
    if (b.listIndex_[l] >= 0)
        resting_[l][static_cast<std::size_t>(b.listIndex_[l])] |= Resting;
}

void World::Wake(Behaviour& b, HookList list) {
    const int l = static_cast<int>(list);
    if (b.listIndex_[l] >= 0)
        resting_[l][static_cast<std::size_t>(b.listIndex_[l])] &= static_cast<std::uint8_t>(~Resting);
}

bool World::IsResting(const Behaviour& b, HookList list) const {
    const int l = static_cast<int>(list);
    return b.listIndex_[l] >= 0 && (resting_[l][static_cast<std::size_t>(b.listIndex_[l])] & Resting) != 0;
}

void World::Untrack(Behaviour& b) {
    for (int l = 0; l < 3; ++l) {
        if (b.listIndex_[l] < 0)
            continue;
        lists_[l][static_cast<std::size_t>(b.listIndex_[l])] = nullptr;
        resting_[l][static_cast<std::size_t>(b.listIndex_[l])] = 0;
        b.listIndex_[l] = -1;
        listDirty_[l] = true;
    }
    b.startQueued_ = false; // its entry in the start queue is passed over
}

void World::QueueStart(Behaviour& b) {
    if (b.startQueued_ || b.started_)
        return;
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
}

void World::Compact(int l) {
    if (!listDirty_[l] || listRunning_[l])
        return;
    auto& list = lists_[l];
    auto& resting = resting_[l];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Behaviour* b = list[i]) {
            b->listIndex_[l] = static_cast<int>(out);
            resting[out] = resting[i];
            list[out++] = b;
        }
    list.resize(out);
    resting.resize(out);
    listDirty_[l] = false;
}

void World::RunList(int l) {
    ++listRunning_[l];
    auto& list = lists_[l];
    const auto& resting = resting_[l];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A resting entry is passed by on the byte beside it, without reading the behaviour, and so is its start
        // flag once it was seen set. A listed behaviour is never destroyed: it leaves the lists before its flag is set.
        const std::uint8_t state = resting[i];
        if (state & Resting)
            continue;
        Behaviour* b = list[i];
        if (!b)
            continue;
        if (state & Unstarted) {
            if (!b->started_)
                continue;
            resting_[l][i] = static_cast<std::uint8_t>(state & ~Unstarted);
        }
        Detail::idleCall[l] = nullptr;
        try {
            switch (l) {
            case FrameList:
                if (const int plain = state >> PlainShift)
                    plainCalls[FrameList].calls[plain - 1](*b);
                else
                    b->EachFrame();
                break;
            case LateList:
                if (const int plain = state >> PlainShift)
                    plainCalls[LateList].calls[plain - 1](*b);
                else
                    b->LateInFrame();
                break;
            default:
                b->EachPhysicsStep();
                break;
            }
        } catch (...) {
            ReportException(b, l == FrameList ? "EachFrame" : l == LateList ? "LateInFrame" : "EachPhysicsStep");
        }
        // A class that does not override the hook has said so during the call, from the engine's own body.
        if (Detail::idleCall[l] == b && list[i] == b) {
            list[i] = nullptr;
            resting_[l][i] = 0;
            b->listIndex_[l] = -1;
            listDirty_[l] = true;
        }
    }
    --listRunning_[l];
    Compact(l);
}

namespace {
std::vector<void (*)()>& BeforeStarts() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
} // namespace

void World::AddBeforeStarts(void (*hook)()) {
    BeforeStarts().push_back(hook);
}

namespace {
// The starts of one pass, kept for the next so that a frame that starts something allocates nothing for it.
std::vector<Behaviour*> keptStartBatch;
} // namespace

void World::RunStarts() {
    // A start batch reads each behaviour's type and flags, then its object's active flag: they lie wherever the
    // objects were made, so each is fetched some places ahead of its turn, lest a batch of thousands wait on a miss
    // for each.
    constexpr std::size_t ahead = 16;
    const auto fetch = [](const Behaviour* b) {
        __builtin_prefetch(&b->type_);
        __builtin_prefetch(&b->started_);
    };
    phase_ = FramePhase::Start;
    if (!startQueue_.empty())
        for (void (*hook)() : BeforeStarts())
            Guarded(nullptr, "before the starts", hook);
    // Starts queued by other starts run in the same pass.
    while (!startQueue_.empty()) {
        // Kept from one pass to the next; a start that steps the world takes it out and finds none.
        std::vector<Behaviour*> batch = std::move(keptStartBatch);
        batch.clear();
        // Whether the batch is in start order is told as it is gathered, while each behaviour is being read anyway.
        bool inOrder = true;
        int last = INT_MIN;
        for (std::size_t i = 0; i < startQueue_.size(); ++i) {
            if (i + ahead < startQueue_.size())
                if (const Object* o = startQueue_[i + ahead].Resident())
                    fetch(static_cast<const Behaviour*>(o));
            if (auto* b = static_cast<Behaviour*>(startQueue_[i].Live()); b && b->startQueued_) {
                const int order = b->Type().StartOrder();
                inOrder = inOrder && order >= last;
                last = order;
                batch.push_back(b);
            }
        }
        startQueue_.clear();
        // A stable sort takes a buffer of its own: it is left out when the batch is in order already.
        const auto earlier = [](Behaviour* a, Behaviour* b) { return a->Type().StartOrder() < b->Type().StartOrder(); };
        if (!inOrder)
            std::stable_sort(batch.begin(), batch.end(), earlier);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i + ahead < batch.size())
                fetch(batch[i + ahead]);
            if (i + ahead / 2 < batch.size())
                if (const SceneObject* owner = batch[i + ahead / 2]->owner_)
                    __builtin_prefetch(&owner->activeInHierarchy_);
            Behaviour* b = batch[i];
            if (!b->startQueued_ || b->IsDestroyed())
                continue;
            b->startQueued_ = false;
            b->EnsureStarted();
        }
        keptStartBatch = std::move(batch);
    }
}

void World::RunPhysics() {
    physicsAccumulator_ += clock_.deltaTime;
    // A little slack, so that float noise never drops a step the time has earned.
    while (clock_.fixedDeltaTime > 0 && physicsAccumulator_ + 1e-6 >= clock_.fixedDeltaTime) {
        physicsAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inPhysicsStep = true;
        phase_ = FramePhase::PhysicsStep;
        RunList(StepList);
        RunHandlers(FramePhase::PhysicsStep);
        scheduler_.SetTick(clock_.frameCount * 16 + 2, clock_.frameCount);
        scheduler_.RunPhase(WaitPhase::PhysicsStep, clock_.frameCount * 16 + 2);
        clock_.inPhysicsStep = false;
    }
}

void World::Step() {
    Step(clock_.frameDelta);
}

double FrameTimes::Total() const {
    double total = 0;
    for (const double s : seconds)
        total += s;
    return total;
}

const char* FrameTimes::Name(int part) {
    static constexpr const char* names[Count] = {"input",     "starts", "physics", "hooks",        "tasks",
                                                 "animation", "late",   "draw",    "end of frame", "destruction"};
    return part >= 0 && part < Count ? names[part] : "?";
}

namespace {

// Notes the wall time of each part of a frame, and what the thread spent over the frame, while a watcher wants it;
// costs a test of a flag otherwise.
class FrameTimer {
public:
    explicit FrameTimer(bool on) : on_(on) {
        if (on_) {
            start_ = ThreadUsage::Now();
            last_ = std::chrono::steady_clock::now();
        }
    }
    void Ended(FrameTimes::Part part) {
        if (!on_)
            return;
        const auto now = std::chrono::steady_clock::now();
        times.seconds[part] += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }
    // Once the frame's last part has ended.
    const FrameTimes& Done() {
        times.used = ThreadUsage::Now().Since(start_);
        return times;
    }
    FrameTimes times;

private:
    bool on_;
    ThreadUsage start_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace

void World::Step(float seconds) {
    FrameTimer timer(static_cast<bool>(frameWatcher_));
    ++clock_.frameCount;
    timer.times.frame = clock_.frameCount;
    // Whole ticks, so that the times read as seconds never drift from the frames that made them.
    const std::int64_t unscaled = TicksOf(seconds);
    const std::int64_t scaled = TicksOf(static_cast<double>(seconds) * clock_.timeScale);
    clock_.unscaledTicks += unscaled;
    clock_.ticks += scaled;
    clock_.unscaledDeltaTime = static_cast<float>(SecondsOf(unscaled));
    clock_.deltaTime = static_cast<float>(SecondsOf(scaled));
    clock_.time = SecondsOf(clock_.ticks);
    clock_.unscaledTime = SecondsOf(clock_.unscaledTicks);
    clock_.realTime += seconds;
    const std::uint64_t base = clock_.frameCount * 16;

    scheduler_.SetTick(base, clock_.frameCount);
    RunHandlers(FramePhase::Input);
    timer.Ended(FrameTimes::Input);
    if (standingStill_) {
        phase_ = FramePhase::Tasks;
        scheduler_.SetTick(base + 6, clock_.frameCount);
        RunMainThreadPosts();
        RunHandlers(FramePhase::Tasks);
        scheduler_.SetTick(base + 15, clock_.frameCount);
        phase_ = FramePhase::Input;
        timer.Ended(FrameTimes::Tasks);
        if (frameWatcher_)
            frameWatcher_(timer.Done());
        return;
    }
    RunStarts();
    timer.Ended(FrameTimes::Starts);
    RunPhysics();
    timer.Ended(FrameTimes::Physics);

    phase_ = FramePhase::Frame;
    scheduler_.SetTick(base + 4, clock_.frameCount);
    RunList(FrameList);
    RunHandlers(FramePhase::Frame);
    RunHandlers(FramePhase::TimedCalls);
    timer.Ended(FrameTimes::Hooks);
    scheduler_.SetTick(base + 6, clock_.frameCount);
    phase_ = FramePhase::Tasks;
    scheduler_.RunPhase(WaitPhase::Frame, base + 6);
    RunMainThreadPosts();
    RunHandlers(FramePhase::Tasks);
    timer.Ended(FrameTimes::Tasks);
    RunHandlers(FramePhase::Tweens);
    RunHandlers(FramePhase::Animation);
    timer.Ended(FrameTimes::Animation);
    phase_ = FramePhase::Late;
    scheduler_.SetTick(base + 9, clock_.frameCount);
    RunList(LateList);
    RunHandlers(FramePhase::Late);
    timer.Ended(FrameTimes::Late);
    RunHandlers(FramePhase::Draw);
    timer.Ended(FrameTimes::Draw);
    phase_ = FramePhase::EndOfFrame;
    scheduler_.SetTick(base + 12, clock_.frameCount);
    scheduler_.RunPhase(WaitPhase::EndOfFrame, base + 12);
    RunHandlers(FramePhase::EndOfFrame);
    timer.Ended(FrameTimes::EndOfFrame);
    RunDestruction();
    scheduler_.SetTick(base + 15, clock_.frameCount);
    phase_ = FramePhase::Input;
    timer.Ended(FrameTimes::Destruction);
    if (frameWatcher_)
        frameWatcher_(timer.Done());
}

// Destruction.

void World::Destroy(Object& object, float delay) {
    if (object.IsDestroyPending())
        return;
    if (delay > 0) {
        delayed_.push_back({RefBase(&object), SecondsOf(clock_.ticks + TicksOf(delay))});
        return;
    }
    object.destroyPending_ = true;
    NoteStandingChange();
    pendingDestroy_.emplace_back(&object);
}

void World::DestroyImmediate(Object& object) {
    if (object.IsDestroyed())
        return;
    DestroyNow(object);
}

void World::DestroyNow(Object& object) {
    if (object.destroyed_)
        return;
    if (auto* o = ObjectAs<SceneObject>(&object)) {
        DestroyTree(*o);
        return;
    }
    if (auto* c = ObjectAs<Component>(&object)) {
        if (ComponentAs<Transform>(c) && c->owner_) {
            DestroyTree(*c->owner_);
            return;
        }
        return DestroyComponent(*c);
    }
    object.destroyed_ = true;
    Detail::NoteDeparture();
    ++assetsDestroyed_;
    graveyard_.push_back(&object);
}

void World::DestroyComponent(Component& c) {
    c.destroyPending_ = true;
    StopAllRoutines(c);
    if (auto* b = ComponentAs<Behaviour>(&c)) {
        if (b->live_) {
            b->live_ = false;
            Untrack(*b);
            Guarded(b, "WhenDisabled", [&] { b->WhenDisabled(); });
        }
        Untrack(*b);
        b->departing_ = true;
        Detail::NoteDeparture();
        if (b->created_)
            Guarded(b, "WhenDestroyed", [&] { b->WhenDestroyed(); });
    }
    c.destroyed_ = true;
    Detail::NoteDeparture();
    NoteComponentChange();
    if (c.owner_) {
        if (WidgetTrees::UnderWidget(c.owner_->transform_, [](const Transform& x) { return x.widget_; }))
            WidgetTrees::Tell(c.owner_->transform_, WidgetTrees::Change::Components);
        c.owner_->EraseComponent(&c);
    }
    graveyard_.push_back(&c);
}

void World::DestroyAndFree(SceneObject& root) {
    if (root.destroyed_)
        return;
    const std::size_t from = DestroyTree(root);
    // A component buried before the tree that was one of its objects' (a hook took it off) points at its owner until
    // its own end: then the tree waits for the frame's end with it.
    std::vector<const Object*> owners;
    for (std::size_t i = 0; i < from; ++i)
        if (const auto* c = ObjectAs<Component>(graveyard_[i]); c && c->owner_)
            owners.push_back(c->owner_);
    std::ranges::sort(owners);
    for (std::size_t i = from; !owners.empty() && i < graveyard_.size(); ++i)
        if (std::ranges::binary_search(owners, static_cast<const Object*>(graveyard_[i])))
            return;
    FreeBuried(from, graveyard_.size());
}

std::size_t World::DestroyTree(SceneObject& root) {
    if (root.destroyed_)
        return graveyard_.size();
    // Every object of the tree is pending first, so hooks see their siblings but saves skip them all.
    std::vector<SceneObject*> tree;
    auto gather = [&](auto& self, SceneObject* o) -> void {
        o->destroyPending_ = true;
        tree.push_back(o);
        NoteStandingChange();
        for (Transform* c : o->transform_->Children())
            self(self, &c->Owner());
    };
    gather(gather, &root);
    // The passes read each component's object and behaviour parts and, to stop its routines, each routine's state and
    // then its frame, which lie apart from the tree and from each other: in a room of thousands, each a wait on main
    // memory after the other, which the hooks in between leave no room to overlap. They are fetched a few objects
    // ahead of their turn, in stages that each read only what the stage before fetched: the object's component list,
    // its components, their routines' states, then the routines' frames.
    constexpr std::size_t lists = 6, components = 4, states = 2, frames = 1;
    // A component from its first line, which holds its table of hooks, to the end of a behaviour's flags.
    constexpr std::size_t parts = sizeof(Behaviour);
    // Disable hooks (which may spawn objects), then destroy hooks, while the tree still stands.
    for (std::size_t k = 0; k < tree.size(); ++k) {
        const std::size_t n = tree.size();
        if (k + lists < n)
            __builtin_prefetch(tree[k + lists]->components_.data());
        if (k + components < n)
            for (const Component* c : tree[k + components]->components_)
                FetchLines(c, parts);
        if (k + states < n)
            for (const Component* c : tree[k + states]->components_)
                if (const RoutineState* s = c->firstRoutine_)
                    FetchLines(s, sizeof(RoutineState));
        if (k + frames < n)
            for (const Component* c : tree[k + frames]->components_)
                for (const RoutineState* s = c->firstRoutine_; s; s = s->hostNext)
                    __builtin_prefetch(s->handle.address());
        SceneObject* o = tree[k];
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i];
            StopAllRoutines(*c);
            if (auto* b = ComponentAs<Behaviour>(c); b && b->live_) {
                b->live_ = false;
                Untrack(*b);
                Guarded(b, "WhenDisabled", [&] { b->WhenDisabled(); });
            }
        }
    }
    const std::uint64_t trackedBefore = tracked;
    for (std::size_t k = 0; k < tree.size(); ++k) {
        const std::size_t n = tree.size();
        if (k + lists < n)
            __builtin_prefetch(tree[k + lists]->components_.data());
        if (k + components < n)
            for (const Component* c : tree[k + components]->components_)
                FetchLines(c, parts);
        SceneObject* o = tree[k];
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i];
            if (auto* b = ComponentAs<Behaviour>(c)) {
                Untrack(*b);
                const bool hooked = b->created_ && !b->departing_ && !b->destroyed_;
                b->departing_ = true;
                Detail::NoteDeparture();
                if (hooked)
                    Guarded(b, "WhenDestroyed", [&] { b->WhenDestroyed(); });
            }
        }
    }
    root.transform_->Detach();
    NoteComponentChange();
    NoteStandingChange();
    const std::size_t buried = graveyard_.size();
    for (SceneObject* o : tree) {
        o->activeInHierarchy_ = false;
        for (Component* c : o->components_) {
            // One a hook of the pass above put on the lists is taken off, since the lists never hold the destroyed.
            if (tracked != trackedBefore)
                if (auto* b = ComponentAs<Behaviour>(c))
                    Untrack(*b);
            c->destroyed_ = true;
            graveyard_.push_back(c);
        }
        o->destroyed_ = true;
        graveyard_.push_back(o);
    }
    Detail::NoteDeparture();
    return buried;
}

void World::RunDestruction() {
    for (std::size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].at <= clock_.time) {
            if (Object* o = delayed_[i].object.Live())
                Destroy(*o);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Objects whose destruction was asked for this frame go now; their memory lasts to the end of the next.
    const std::size_t freeable = graveyard_.size();
    // The two lists of pending destructions take turns, so that both keep their memory.
    static thread_local std::vector<RefBase> pending;
    pending.clear();
    pending.swap(pendingDestroy_);
    for (RefBase& r : pending)
        if (Object* o = r.Resident(); o && !o->destroyed_)
            DestroyNow(*o);
    FreeBuried(0, freeable);
}

void World::FreeBuried(std::size_t from, std::size_t upTo) {
    // What is kept closes up in place; what a freed object's end destroys is appended and looked at in turn. Freeing
    // reads each object's table of hooks and flags, long cold when a load's thousands go: they are fetched a few
    // objects ahead of their turn.
    constexpr std::size_t ahead = 6;
    std::size_t kept = from;
    for (std::size_t i = from; i < graveyard_.size(); ++i) {
        if (i + ahead < upTo)
            FetchLines(graveyard_[i + ahead], sizeof(Behaviour));
        Object* o = graveyard_[i];
        if (i < upTo && o->retained_ <= 0)
            Free(o);
        else
            graveyard_[kept++] = o;
    }
    graveyard_.resize(kept);
}

void World::Free(Object* object) {
    // Scene objects free their components; components of a freed object are freed with it.
    if (auto* o = ObjectAs<SceneObject>(object)) {
        for (Component* c : o->components_) {
            c->owner_ = nullptr;
            c->transform_ = nullptr;
        }
        o->ClearComponents();
    } else if (auto* c = ObjectAs<Component>(object)) {
        if (c->owner_)
            c->owner_->EraseComponent(c);
        c->owner_ = nullptr;
        c->transform_ = nullptr;
    }
    delete object;
}

std::size_t World::ObjectCount() const {
    return ObjectTable::Get().LiveCount();
}

// Pause and focus.

namespace {
template <class F>
void ForEachBehaviour(World& w, F&& f) {
    std::vector<RefBase> all;
    for (Scene* s : w.Scenes())
        for (SceneObject* root : s->Roots()) {
            auto visit = [&](auto& self, SceneObject* o) -> void {
                for (Component* c : o->Components())
                    if (ComponentAs<Behaviour>(c))
                        all.emplace_back(c);
                for (Transform* t : o->GetTransform().Children())
                    self(self, &t->Owner());
            };
            visit(visit, root);
        }
    for (RefBase& r : all)
        if (auto* b = static_cast<Behaviour*>(r.Live()); b && b->IsActiveAndEnabled())
            f(*b);
}
} // namespace

void World::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    ForEachBehaviour(*this, [&](Behaviour& b) { Guarded(&b, "WhenPaused", [&] { b.WhenPaused(paused); }); });
    // The app may be killed once paused: what the preferences' flushes handed over is on disk first.
    if (paused)
        Preferences::WaitForWrites();
}

namespace {
constexpr std::uint8_t NoSaveHooks = 8 | 16 | 32 | 64;
} // namespace

void World::CallSaveHooks(SaveMoment moment) {
    // Collected first, so that what a hook creates or destroys does not upset the walk; inactive and switched-off
    // behaviours hear it too, since what they hold is saved with them.
    const std::uint8_t idle = static_cast<std::uint8_t>(8u << static_cast<unsigned>(moment));
    std::vector<RefBase> all;
    all.reserve(256);
    for (Scene* s : Scenes())
        for (SceneObject* root : s->Roots())
            root->VisitTree<Behaviour>([&](const SceneObject& o) {
                for (std::size_t i = 0; i < o.components_.size(); ++i) {
                    // A component whose kind is kept is passed over unread when its class has no such hook.
                    const std::uint16_t kind = o.KindAt(i);
                    Component* c = o.components_[i];
                    const TypeInfo& type = kind ? TypeRegistry::Get().AtIndex(kind - 1u) : c->Type();
                    if (type.idleHooks & idle)
                        continue;
                    if (!ComponentAs<Behaviour>(c)) {
                        type.idleHooks |= NoSaveHooks; // a component that is no behaviour has none
                        continue;
                    }
                    all.emplace_back(c);
                }
                return true;
            });
    for (RefBase& r : all)
        if (auto* b = static_cast<Behaviour*>(r.Live()))
            b->CallSaveHook(moment);
}

void World::SetFocused(bool focused) {
    if (focused_ == focused)
        return;
    focused_ = focused;
    ForEachBehaviour(*this, [&](Behaviour& b) { Guarded(&b, "WhenFocused", [&] { b.WhenFocused(focused); }); });
}

} // namespace Mirrowen::Engine
