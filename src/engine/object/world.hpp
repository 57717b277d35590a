// The world: every loaded scene, the frame, and the lists that drive hooks and destruction.
//
// A frame runs: input, starts, physics steps (step hooks, solver, contacts, step waits), frame hooks, timed calls,
// routines and tasks, tweens, animation, late hooks, drawing, end-of-frame waits, destruction. Engine services
// (physics, tweens, drawing...) join the frame through phase handlers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/object.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/thread_usage.hpp"

namespace Mirrowen::Engine {

class Behaviour;
class Component;
class SceneObject;
class Transform;

enum class FramePhase : std::uint8_t {
    Input,
    Start,
    PhysicsStep, // once per physics step, after the step hooks: the solver and contacts
    Frame,       // after the frame hooks
    TimedCalls,
    Tasks,
    Tweens,
    Animation,
    Late, // after the late hooks
    Draw,
    EndOfFrame,
    Count
};

class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    std::uint32_t Handle() const { return handle_; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    std::string name_, path_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::uint32_t handle_ = 0;
    std::vector<SceneObject*> roots_;
};

// How long each part of one frame took on the wall clock, in seconds: what a driver looking for the slowest frame
// reads. The parts follow the frame's order; a frame of a world standing still has input and tasks alone. `used` is
// what the main thread spent over the whole frame, as the kernel counts it, to tell a frame that ran long from one
// the machine descheduled or one that slept.
struct FrameTimes {
    enum Part : std::uint8_t {
        Input,
        Starts,
        Physics,
        Hooks,
        Tasks,
        Animation,
        Late,
        Draw,
        EndOfFrame,
        Destruction,
        Count
    };
    std::uint64_t frame = 0;
    double seconds[Count] = {};
    ThreadUsage used;
    double Total() const;
    static const char* Name(int part);
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    static World& Current();
    static bool Exists();
    // Grows whenever an object that is neither a scene object nor a component (a texture, a sprite, a material) is
    // destroyed, so that what keeps pointers to such things knows to look again.
    static std::uint64_t AssetsDestroyed() { return assetsDestroyed_; }

    Clock& GetClock() { return clock_; }
    Scheduler& Routines() { return scheduler_; }

    // An engine service that lives as long as the world (timed calls, tasks, the global scheduler), made from the
    // world on first use. Services end first when the world does, while every object still stands.
    template <class T>
    T& Service();

    // One frame of the clock's frame length (1/60 s), or of a given length.
    void Step();
    void Step(float seconds);
    FramePhase Phase() const { return phase_; }

    // Engine services join the frame here; handlers run in the order added.
    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int token);
    // Called at the end of every frame with the times of its parts; empty (the default) times nothing.
    void WatchFrames(std::function<void(const FrameTimes&)> watcher) { frameWatcher_ = std::move(watcher); }

    // Scenes. The first is made with the world, named "Main", and is active.
    Scene& CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    // Objects kept across loads live here.
    Scene& PersistentScene();
    std::vector<Scene*> Scenes() const;
    // Visits the loaded scenes without a copy of the list; f must not load or unload scenes.
    template <class F>
    void ForEachScene(F&& f) const {
        for (const auto& s : scenes_)
            f(static_cast<const Scene&>(*s));
    }
    Scene* FindScene(std::string_view name) const;
    // Destroys every object of a scene at once and forgets it.
    void UnloadScene(Scene& scene);
    void MoveToScene(SceneObject& root, Scene& scene);
    void KeepAcrossLoads(SceneObject& object) { MoveToScene(object, PersistentScene()); }

    // Destruction at frame end (the default), after a delay, or at once with its hooks inside the call.
    void Destroy(Object& object, float delay = 0);
    void DestroyImmediate(Object& object);
    // At once, as DestroyImmediate, and the tree's memory with it rather than at the frame's end: for a caller that
    // owns the whole tree and keeps no pointer into it, as a load does that replaces a room's contents, whose reading
    // then makes the new objects in memory the old ones have just left, still in the caches. References to the tree
    // test false and their `->` throws at once. What the tree's hooks destroy elsewhere, and what a task of its own
    // still retains, go later as ever.
    void DestroyAndFree(SceneObject& root);

    // Pause and focus reach every behaviour of every scene.
    // Called before each frame's starts, when there are any: the game binds what must be bound before WhenStarted.
    static void AddBeforeStarts(void (*hook)());

    // Calls a save moment's hook on every created behaviour of every scene, in the scenes' order, depth first.
    void CallSaveHooks(SaveMoment moment);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return paused_; }
    // While the world stands still a frame runs only its input phase, what other threads posted and the tasks: the
    // game stands still behind something drawn over it (a full-screen advert), while work it awaits goes on and the
    // interface still hears touches. The clock goes on.
    void SetStandingStill(bool still) { standingStill_ = still; }
    bool StandingStill() const { return standingStill_; }

    // The per-frame lists a behaviour is on while its class overrides the hook.
    enum class HookList : std::uint8_t { Frame, Late, PhysicsStep };
    // A behaviour with nothing to do in a hook for a while rests on that hook's list: it keeps its turn, and the
    // frame passes it by without reading it until it is woken. It is on the list awake again whenever it is enabled;
    // off the list (switched off, or a class without the hook) both do nothing. A class that rests itself in a hook
    // rests a subclass's override of it too, so it does so only where no subclass overrides the hook.
    void Rest(Behaviour& b, HookList list);
    void Wake(Behaviour& b, HookList list);
    bool IsResting(const Behaviour& b, HookList list) const;

    // Called by components as they come and go.
    void Track(Behaviour& b);
    void Untrack(Behaviour& b);
    void QueueStart(Behaviour& b);
    void Register(Object& object);

    std::size_t ObjectCount() const;

private:
    static inline std::uint64_t assetsDestroyed_ = 0;
    friend class SceneObject;
    void RunStarts();
    void RunPhysics();
    void RunList(int list);
    void RunHandlers(FramePhase phase);
    void RunDestruction();
    void DestroyNow(Object& object);
    // Where the tree's own objects begin in the graveyard: they are the last buried, after whatever its hooks buried.
    std::size_t DestroyTree(SceneObject& object);
    void DestroyComponent(Component& c);
    void Free(Object* object);
    // Frees the objects buried in [from, upTo) that nothing retains; the others, and those that the freeing itself
    // buries, close up in order behind `from`.
    void FreeBuried(std::size_t from, std::size_t upTo);
    void Compact(int list);

    struct ServiceSlot {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> service;
    };
    std::vector<ServiceSlot> services_;
    Clock clock_;
    Scheduler scheduler_;
    FramePhase phase_ = FramePhase::Input;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::uint32_t nextSceneHandle_ = 1;

    std::vector<Behaviour*> lists_[3];     // frame, late, physics step
    std::vector<std::uint8_t> resting_[3]; // beside each list: its entries that the frame passes by
    bool listDirty_[3] = {};
    int listRunning_[3] = {};
    std::vector<RefBase> startQueue_; // weak: a behaviour destroyed before its start simply drops out
    struct Delayed {
        RefBase object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<RefBase> pendingDestroy_;
    std::vector<Object*> graveyard_; // destroyed; memory goes at the end of the frame
    std::vector<Object*> nextGraveyard_;
    struct Handler {
        FramePhase phase;
        int token;
        std::function<void()> run;
    };
    std::vector<Handler> handlers_;
    std::function<void(const FrameTimes&)> frameWatcher_;
    int nextToken_ = 1;
    double physicsAccumulator_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool standingStill_ = false;
};

template <class T>
T& World::Service() {
    static const char key = 0;
    for (ServiceSlot& s : services_)
        if (s.key == &key)
            return *static_cast<T*>(s.service.get());
    T* made = new T(*this);
    services_.push_back({&key, {made, [](void* p) { delete static_cast<T*>(p); }}});
    return *made;
}

// Shorthands for the running world.
inline void Destroy(Object& object, float delay = 0) {
    World::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object& object) {
    World::Current().DestroyImmediate(object);
}

} // namespace Mirrowen::Engine
