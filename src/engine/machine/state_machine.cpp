/*
 * Moves a component through named states by way of a queue of posted events. SendEvent and
 * SetState add to the queue and call Run; the outermost Run drains it, while a call made from
 * inside an action only leaves its entry there. Handle turns an event into a state index, Go
 * leaves the old state and Enter starts the new one. The serial number grows with each entry, so
 * code that has called out to actions or listeners can tell that its state was replaced meanwhile.
 * EachFrame drives unfinished actions, and CheckDone queues the closing event when none is left.
 */
#include "engine/machine/state_machine.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/machine/machine_action.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(StateMachine, Behaviour) {
    // Running data such as current_, queue_ and active_ is not registered, so a copy begins
    // stopped and finds its way back through keptState alone.
    MW_FIELDS(StateMachine, machineName, startState, variables, states, anyState, keepState, keptState)
    type.Event<&StateMachine::StateEntered>("StateEntered");
    type.Operation<&StateMachine::SendEvent>("SendEvent");
}

namespace {
// More states than this entered inside one call is a loop of instant transitions.
constexpr int MaxHops = 1000;

bool Named(const StateMachine& m, std::string_view name) {
    return name.empty() || m.machineName == name;
}
} // namespace

// Asked by actions every frame a machine runs them, so it walks the components without gathering them.
Ref<StateMachine> StateMachine::Find(const SceneObject& object, std::string_view name) {
    Ref<StateMachine> found;
    // The walk goes over all the machines, so the test on found is what makes the first match win.
    object.EachComponent<StateMachine>([&](StateMachine& m) {
        if (!found && Named(m, name))
            found = Ref<StateMachine>(&m);
    });
    return found;
}

Ref<StateMachine> StateMachine::FindInParents(const SceneObject& object, std::string_view name) {
    // Starts at the object's own transform, so a machine on the object itself wins over one on a
    // parent.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (Ref<StateMachine> m = Find(t->Owner(), name))
            return m;
    return {};
}

const std::string& StateMachine::ActiveStateName() const {
    // The result is a reference, so the stopped case needs a string that outlives the call.
    static const std::string none;
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name : none;
}

const MachineState* StateMachine::FindState(std::string_view name) const {
    for (const MachineState& s : states)
        if (s.name == name)
            return &s;
    return nullptr;
}

void StateMachine::ActionsOf(std::string_view state, std::vector<Ref<MachineAction>>& out) const {
    out.clear();
    // Several machines can sit on one object and share state names, so the name alone does not
    // pick an action; it must also belong to this machine.
    Owner().EachComponent<MachineAction>([&](MachineAction& a) {
        if (a.state == state && a.Machine() == this)
            out.emplace_back(&a);
    });
}

// Running.

void StateMachine::WhenEnabled() {
    // At the first enable the start has not come yet, and WhenStarted begins the machine; later
    // enables restart it here.
    if (HasStarted())
        Begin();
}

void StateMachine::WhenStarted() {
    // An active state is left alone, so a machine that is already running is not thrown back to
    // its start state.
    if (current_ < 0)
        Begin();
}

void StateMachine::WhenDisabled() {
    Stop();
}

bool StateMachine::EnsureRunning() {
    if (current_ >= 0)
        return true;
    // A machine that has started but is not running was stopped or has no states, and an event
    // does not revive it. Only one whose start is still to come is started early, and current_ is
    // read again because that start may enter nothing.
    if (stopping_ || !IsActiveAndEnabled() || HasStarted())
        return false;
    EnsureStarted();
    return current_ >= 0;
}

void StateMachine::Begin() {
    if (states.empty())
        return;
    // The references are collected first and tested again in each pass, since a hook may destroy
    // an action that is still to come.
    std::vector<Ref<MachineAction>> mine;
    for (const Ref<MachineAction>& a : Owner().GetAll<MachineAction>())
        if (a->Machine() == this)
            mine.push_back(a);
    // Prepare runs once in an action's life, Reset on each Begin, and all are prepared before any
    // is reset. The flag goes up before the call, so a Begin reached from inside Prepare does not
    // repeat it.
    for (const Ref<MachineAction>& a : mine)
        if (a && !a->prepared_) {
            a->prepared_ = true;
            Guarded(a.Get(), "Prepare", [&] { a->Prepare(); });
        }
    for (const Ref<MachineAction>& a : mine)
        if (a) {
            a->finished_ = a->entered_ = false;
            Guarded(a.Get(), "Reset", [&] { a->Reset(); });
        }
    int start = 0;
    // The kept state wins over startState, and a kept name that matches no state falls through to
    // it. FindState points into the states vector, so subtracting its start gives the index: with
    // states Closed and Open, a kept "Open" gives 1.
    if (const MachineState* kept = keepState && !keptState.empty() ? FindState(keptState) : nullptr)
        start = static_cast<int>(kept - states.data());
    else if (!startState.empty()) {
        const MachineState* s = FindState(startState);
        if (s)
            start = static_cast<int>(s - states.data());
        else
            LogWarning("{}: no state \"{}\" to start in; starting in \"{}\"", Engine::Describe(this), startState,
                       states[0].name);
    }
    Run([&] { Enter(start); });
}

void StateMachine::Stop() {
    if (current_ < 0)
        return;
    // While this is set, an event sent by an exit step can still be queued or even handled, but Go
    // returns before entering a state.
    stopping_ = true;
    queue_.clear();
    ExitCurrent();
    // Cleared only after the exit steps, so they can still ask for the active state's name.
    current_ = -1;
    keptState.clear();
    active_.clear();
    // Drops what the exit steps posted; inside an outer Run those events would otherwise still be
    // waiting for its loop.
    queue_.clear();
    stopping_ = false;
}

void StateMachine::SendEvent(std::string_view event) {
    if (!EnsureRunning())
        return;
    // The queue owns a copy of the name, because an event sent from inside an action is handled
    // after this call has returned.
    queue_.push_back({std::string(event), false});
    Run([] {});
}

bool StateMachine::SetState(std::string_view state) {
    if (!FindState(state)) {
        LogWarning("{}: no state \"{}\"", Engine::Describe(this), state);
        return false;
    }
    if (!EnsureRunning())
        return false;
    // Called from inside an action, this only queues the state: true then means accepted, not yet
    // entered.
    queue_.push_back({std::string(state), true});
    Run([] {});
    return true;
}

template <class F>
void StateMachine::Run(F&& f) {
    // An inner call does its own work at once but leaves the queue alone, so the exit and enter
    // steps of one transition are not interleaved with those of the next.
    if (draining_) {
        f();
        return;
    }
    draining_ = true;
    hops_ = 0;
    f();
    while (!queue_.empty() && current_ >= 0) {
        // Taken out of the queue before it is handled, because handling can append to the queue or
        // clear it.
        const Posted p = std::move(queue_.front());
        queue_.erase(queue_.begin());
        if (p.force)
            Go(static_cast<int>(FindState(p.name) - states.data()));
        else
            Handle(p.name);
    }
    // Entries remain here only if the machine stopped during the loop; they must not reach a later
    // run.
    queue_.clear();
    draining_ = false;
}

int StateMachine::TargetOf(std::string_view event) const {
    if (current_ < 0)
        return -1;
    // The first match in list order wins when an event is listed twice.
    auto find = [&](const std::vector<MachineTransition>& ts) -> const MachineTransition* {
        for (const MachineTransition& t : ts)
            if (t.event == event)
                return &t;
        return nullptr;
    };
    const MachineTransition* t = find(states[current_].transitions);
    if (!t)
        t = find(anyState);
    if (!t)
        return -1;
    // A transition whose target is missing counts as no transition. The search does not go on to
    // anyState, even if that lists the same event.
    const MachineState* s = FindState(t->to);
    if (!s) {
        LogWarning("{}: event \"{}\" leads to no state \"{}\"", Engine::Describe(this), event, t->to);
        return -1;
    }
    return static_cast<int>(s - states.data());
}

void StateMachine::Handle(std::string_view event) {
    if (const int to = TargetOf(event); to >= 0)
        Go(to);
}

void StateMachine::Go(int state) {
    if (state < 0 || current_ < 0)
        return;
    // Counts since the outermost Run began. The 1000th change still goes through; the 1001st
    // empties the queue before any exit step runs, so the current state stays entered.
    if (++hops_ > MaxHops) {
        LogError("{}: more than {} states entered in one call; staying in \"{}\"", Engine::Describe(this), MaxHops,
                 ActiveStateName());
        queue_.clear();
        return;
    }
    // There is no test for the same state, so a transition to the active state exits and enters it
    // again.
    ExitCurrent();
    // An exit step may have stopped the machine, or this may be running inside Stop; entering now
    // would start a state nobody leaves.
    if (current_ < 0 || stopping_)
        return;
    Enter(state);
}

void StateMachine::ExitCurrent() {
    // Finished actions get their exit step too; those whose entry was cut short never entered and
    // are passed over.
    for (const Ref<MachineAction>& a : active_)
        if (a && a->entered_) {
            a->entered_ = false;
            Guarded(a.Get(), "Exit", [&] { a->Exit(); });
        }
}

void StateMachine::Enter(int state) {
    // EachFrame takes an idle machine off the frame list, so each entry must put it back or the
    // new state's actions would get no frames.
    if (World::Exists())
        World::Current().Wake(*this, World::HookList::Frame);
    current_ = state;
    if (keepState)
        keptState = states[state].name;
    // Marks this entry. If serial_ differs after a call outward, a newer entry has taken over
    // active_ and this one must give up.
    const std::uint32_t serial = ++serial_;
    doneSent_ = false;
    ActionsOf(states[state].name, active_);
    // Flags are cleared for the whole list before any action enters, so an early exit does not act
    // on marks from a previous visit.
    for (const Ref<MachineAction>& a : active_)
        a->finished_ = a->entered_ = false;
    for (const Ref<MachineAction>& a : active_) {
        if (!a)
            continue;
        // Set before the call, so an action that stops the machine from its own Enter still gets
        // its exit step.
        a->entered_ = true;
        Guarded(a.Get(), "Enter", [&] { a->Enter(); });
        // Both tests are needed: a stop leaves the serial as it was, and a stop followed by a
        // restart leaves current_ valid. Either way the list being walked has changed.
        if (serial_ != serial || current_ < 0)
            return;
        // An event that leaves the state cuts its entry short: the remaining actions never start.
        if (std::any_of(queue_.begin(), queue_.end(),
                        [&](const Posted& p) { return p.force || TargetOf(p.name) >= 0; }))
            break;
    }
    // Raised even when the entry was cut short, so listeners also hear of states that are left at
    // once.
    StateEntered.Raise(states[state].name);
    if (serial_ == serial)
        CheckDone();
}

void StateMachine::CheckDone() {
    if (current_ < 0 || doneSent_)
        return;
    // Destroyed actions do not hold the state back, and an empty list passes, so a state without
    // actions is done as soon as it is entered.
    for (const Ref<MachineAction>& a : active_)
        if (a && !a->finished_)
            return;
    doneSent_ = true;
    // Queuing is enough, since Enter and EachFrame both call this from within a Run that drains
    // the queue afterwards.
    queue_.push_back({std::string(DoneEvent), false});
}

// A machine that is stopped, or whose state has sent its end (every action of it finished), has nothing to do in a
// frame until it enters a state again: it rests on the frame's list until then.
void StateMachine::EachFrame() {
    if (current_ < 0 || doneSent_) {
        World::Current().Rest(*this, World::HookList::Frame);
        return;
    }
    Run([&] {
        const std::uint32_t serial = serial_;
        // The actions may change the state under the walk: it goes over a copy, held out of the kept list while
        // it runs so that a frame run from inside one gets its own.
        std::vector<Ref<MachineAction>> actions = std::move(framed_);
        actions.assign(active_.begin(), active_.end());
        // Hands the vector's storage back to framed_ on the early return as well, emptied first so
        // that no references are held between frames.
        struct GiveBack {
            std::vector<Ref<MachineAction>>& home;
            std::vector<Ref<MachineAction>>& list;
            ~GiveBack() {
                list.clear();
                home = std::move(list);
            }
        } giveBack{framed_, actions};
        for (const Ref<MachineAction>& a : actions) {
            if (a && a->entered_ && !a->finished_)
                Guarded(a.Get(), "Frame", [&] { a->Frame(); });
            if (serial_ != serial || current_ < 0)
                return;
        }
        // Still inside Run, so a state whose last action finished in this frame is left in the
        // same frame.
        CheckDone();
    });
}

// Variables.

MachineVariable* StateMachine::FindVariable(std::string_view name) {
    for (MachineVariable& v : variables)
        if (v.name == name)
            return &v;
    return nullptr;
}

const MachineVariable* StateMachine::FindVariable(std::string_view name) const {
    return const_cast<StateMachine*>(this)->FindVariable(name);
}

// Kinds are not converted: SetInt on a Float variable is refused and the old value stays.
MachineVariable* StateMachine::Writable(std::string_view name, VariableKind kind) {
    MachineVariable* v = FindVariable(name);
    if (!v)
        LogWarning("{}: no variable \"{}\"", Engine::Describe(this), name);
    else if (v->kind != kind)
        LogWarning("{}: variable \"{}\" holds {}, not {}", Engine::Describe(this), name, KindName(v->kind),
                   KindName(kind));
    else
        return v;
    return nullptr;
}

namespace {
// A missing variable or another kind gives a default-built T: an empty optional, a null reference
// or an empty list. Unlike ReadSet, this does not ask Holds.
template <class T, class M>
T Read(const StateMachine& m, std::string_view name, VariableKind kind, M member) {
    const MachineVariable* v = m.FindVariable(name);
    return v && v->kind == kind ? v->*member : T{};
}
// The optional lets a caller tell a stored 0 or false from a variable that holds nothing.
template <class T>
std::optional<T> ReadSet(const StateMachine& m, std::string_view name, VariableKind kind, T MachineVariable::*member) {
    const MachineVariable* v = m.FindVariable(name);
    return v && v->Holds(kind) ? std::optional<T>(v->*member) : std::nullopt;
}
} // namespace

std::optional<std::int32_t> StateMachine::GetInt(std::string_view n) const {
    return ReadSet(*this, n, VariableKind::Integer, &MachineVariable::integer);
}
std::optional<bool> StateMachine::GetBool(std::string_view n) const {
    return ReadSet(*this, n, VariableKind::Bool, &MachineVariable::boolean);
}
std::optional<float> StateMachine::GetFloat(std::string_view n) const {
    return ReadSet(*this, n, VariableKind::Float, &MachineVariable::number);
}
std::optional<std::string> StateMachine::GetText(std::string_view n) const {
    return Read<std::optional<std::string>>(*this, n, VariableKind::Text, &MachineVariable::text);
}
std::optional<Vec3> StateMachine::GetVector(std::string_view n) const {
    return ReadSet(*this, n, VariableKind::Vector, &MachineVariable::vector);
}
std::optional<Color> StateMachine::GetColour(std::string_view n) const {
    return ReadSet(*this, n, VariableKind::Colour, &MachineVariable::colour);
}
Ref<SceneObject> StateMachine::GetSceneObject(std::string_view n) const {
    return Read<Ref<SceneObject>>(*this, n, VariableKind::SceneObject, &MachineVariable::sceneObject);
}
Ref<Object> StateMachine::GetObject(std::string_view n) const {
    return Read<Ref<Object>>(*this, n, VariableKind::Object, &MachineVariable::object);
}
std::vector<Ref<Sprite>> StateMachine::GetPictures(std::string_view n) const {
    return Read<std::vector<Ref<Sprite>>>(*this, n, VariableKind::Pictures, &MachineVariable::pictures);
}

// The last argument is pasted after "v->", so it can be a method call or an assignment, and it
// refers to the parameter by the name value.
#define MW_MACHINE_SETTER(Name, T, Kind, member)                                                                       \
    bool StateMachine::Name(std::string_view n, T value) {                                                             \
        MachineVariable* v = Writable(n, VariableKind::Kind);                                                          \
        if (!v)                                                                                                        \
            return false;                                                                                              \
        v->member;                                                                                                     \
        return true;                                                                                                   \
    }
MW_MACHINE_SETTER(SetInt, std::int32_t, Integer, SetInteger(value))
MW_MACHINE_SETTER(SetBool, bool, Bool, SetBoolean(value))
MW_MACHINE_SETTER(SetFloat, float, Float, SetNumber(value))
MW_MACHINE_SETTER(SetText, std::string, Text, text = std::move(value))
MW_MACHINE_SETTER(SetVector, Vec3, Vector, SetVector(value))
MW_MACHINE_SETTER(SetColour, Color, Colour, SetColour(value))
MW_MACHINE_SETTER(SetSceneObject, Ref<SceneObject>, SceneObject, sceneObject = std::move(value))
#undef MW_MACHINE_SETTER

bool StateMachine::SetObject(std::string_view n, Ref<Object> value) {
    MachineVariable* v = Writable(n, VariableKind::Object);
    if (!v)
        return false;
    // Matching the kind is not enough for objects, as the variable also has an objectType; a
    // refused value leaves the old reference in place.
    if (!v->Accepts(value.Get())) {
        LogWarning("{}: variable \"{}\" holds {}, not {}", Engine::Describe(this), n, v->objectType,
                   value->Type().Name());
        return false;
    }
    v->object = value;
    return true;
}

bool StateMachine::ClearVariable(std::string_view n) {
    // Looks the variable up directly, so clearing works for any kind and a missing name is not
    // logged.
    MachineVariable* v = FindVariable(n);
    if (!v)
        return false;
    v->Clear();
    return true;
}

} // namespace Mirrowen::Engine
