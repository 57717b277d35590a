/*
 * Plays a controller's states. The world's animation phase runs AnimatorRunner, which calls
 * Advance on each live, enabled animator: that moves the time on, fires the events passed, takes
 * at most one transition and writes the pose. Play, Setup and transitions all change state through
 * Enter, which resolves the clip's tracks into bindings_, so Pose needs no lookup by name. values_
 * runs parallel to controller.parameters, and bindings_ to the clip's tracks. Events and hooks can
 * call back into the animator, so state_ may differ after such a call.
 */
#include "engine/animation/animator.hpp"

#include <array>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(AnimatorStateBehaviour, Behaviour){MW_FIELDS(AnimatorStateBehaviour, state)}

// Only the controller and the speed are registered fields; the current state, its time and the
// parameter values are not.
MW_REGISTER(Animator, Behaviour) {
    MW_FIELDS(Animator, controller, speed)
    type.Operation<&Animator::SetTrigger>("SetTrigger");
    type.Operation<&Animator::ResetTrigger>("ResetTrigger");
}

namespace {

// Steps every enabled animator of a world in the animation phase, in the order they were enabled.
class AnimatorRunner {
public:
    explicit AnimatorRunner(World& world) : world_(world) {
        world.AddPhaseHandler(FramePhase::Animation, [this] { Update(); });
        animators_.reserve(64);
    }
    void Add(Animator& a) { animators_.emplace_back(&a); }
    // Empties the entry instead of erasing it, since an animator may be disabled while Update is
    // walking the list by index. Update erases the empty entries once its walk is over.
    void Remove(Animator& a) {
        for (RefBase& r : animators_)
            if (r == RefBase(&a))
                r.Reset();
    }

private:
    void Update() {
        const float dt = world_.GetClock().deltaTime;
        // Animators enabled by an event wait for the next frame.
        const std::size_t n = animators_.size();
        // Goes by index because Add may grow the vector during Advance, which would invalidate
        // iterators. An animator disabled and enabled again in this loop has a new entry past n,
        // so that entry first runs next frame.
        for (std::size_t i = 0; i < n; ++i)
            if (auto* a = static_cast<Animator*>(animators_[i].Live()); a && a->IsActiveAndEnabled())
                Guarded(a, "animator", [&] { a->Advance(dt); });
        std::erase_if(animators_, [](const RefBase& r) { return !r.Live(); });
    }
    World& world_;
    std::vector<RefBase> animators_;
};

// "position.x" and the like: the channel of a local transform value, or -1.
int Channel(std::string_view property) {
    static constexpr std::string_view names[] = {"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                                 "rotation.z", "scale.x",    "scale.y",    "scale.z"};
    for (int i = 0; i < 9; ++i)
        if (property == names[i])
            return i;
    return -1;
}

// Vector and colour letters share the same places, so "g" and "y" both give 1; other text gives
// -1.
int Element(std::string_view part) {
    if (part == "x" || part == "r")
        return 0;
    if (part == "y" || part == "g")
        return 1;
    if (part == "z" || part == "b")
        return 2;
    if (part == "w" || part == "a")
        return 3;
    return -1;
}

} // namespace

// The slot is the size before the push, which is the index this animator then gets.
Animator::Animator() : everyoneSlot_(Everyone().size()) {
    Everyone().push_back(this);
}

// Removes itself in constant time: the last animator moves into the free slot and is told its new
// place. If this one is the last, it is written over itself and then popped.
Animator::~Animator() {
    std::vector<Animator*>& everyone = Everyone();
    Animator* last = everyone.back();
    everyone[everyoneSlot_] = last;
    last->everyoneSlot_ = everyoneSlot_;
    everyone.pop_back();
}

void Animator::SetController(AnimatorController c) {
    controller = std::move(c);
    setUp_ = false;
    // Cleared before Setup, as the old index means nothing in the new controller; Enter would
    // otherwise tell the behaviours of whichever state now has that index that it ended.
    state_ = -1;
    Setup();
}

void Animator::WhenEnabled() {
    World::Current().Service<AnimatorRunner>().Add(*this);
}

void Animator::WhenDisabled() {
    World::Current().Service<AnimatorRunner>().Remove(*this);
}

// Loads the parameters' starting values and enters the default state, once per controller. Calls
// after the first return at once, so entry points can call it freely.
void Animator::Setup() {
    if (setUp_)
        return;
    // Set before Enter, whose hooks and events may call Play or SetTrigger and so come back here;
    // a late flag would start the setup over. The values are filled before Enter for the same
    // reason.
    setUp_ = true;
    values_.clear();
    for (const AnimatorParameter& p : controller.parameters)
        values_.push_back(p.value);
    // An empty or unknown default falls back to the first state. With no states at all, state_
    // stays -1 and Advance does nothing.
    int first = FindState(controller.defaultState);
    if (first < 0 && !controller.states.empty())
        first = 0;
    if (first >= 0)
        Enter(first, 0);
}

int Animator::FindState(std::string_view name) const {
    if (name.empty())
        return -1;
    const std::string& layer = controller.layer;
    // Strips the layer's prefix: with layer "Base Layer", "Base Layer.close" loses 11 characters
    // and becomes "close". At least one character must follow the dot. Of states with the same
    // name, the first is found.
    if (name.size() > layer.size() + 1 && name.starts_with(layer) && name[layer.size()] == '.')
        name.remove_prefix(layer.size() + 1);
    for (std::size_t i = 0; i < controller.states.size(); ++i)
        if (controller.states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Enters the state even if it is already playing, which restarts it. On a first use, Setup enters
// the default state before this one. An unknown name leaves the current state playing.
bool Animator::Play(std::string_view state, float normalizedTime) {
    Setup();
    const int s = FindState(state);
    if (s < 0) {
        LogWarning("{}: no animation state \"{}\"", Path(), state);
        return false;
    }
    Enter(s, normalizedTime);
    return true;
}

template <class Hook>
void Animator::TellStateBehaviours(int state, Hook hook) {
    if (AnimatorStateBehaviour::instances == 0 || state < 0 || state >= static_cast<int>(controller.states.size()))
        return;
    const std::string& name = controller.states[state].name;
    // Gathered first, as a hook may play another state; an object holds a few of them at most, so the frame that
    // tells them allocates nothing.
    constexpr std::size_t Most = 8;
    std::array<Ref<AnimatorStateBehaviour>, Most> told;
    std::size_t count = 0;
    // Matched by the plain state name, without the layer's prefix. Matches past the eighth are not
    // gathered.
    for (Component* c : Owner().Components())
        if (auto* b = dynamic_cast<AnimatorStateBehaviour*>(c); b && b->state == name && count < Most)
            told[count++] = Ref<AnimatorStateBehaviour>(b);
    // Checked again at each call, as an earlier hook may have destroyed or disabled this one.
    for (std::size_t i = 0; i < count; ++i)
        if (told[i] && told[i]->IsActiveAndEnabled())
            hook(*told[i]);
}

void Animator::Enter(int state, float normalizedTime) {
    const int left = state_;
    TellStateBehaviours(left, [this](AnimatorStateBehaviour& b) { b.StateExited(*this); });
    // Changed only after the exit hooks, which can thus still read the name and time of the state
    // being left.
    state_ = state;
    const AnimationClip& clip = controller.states[state].clip;
    // From cycles to seconds: 0.5 in a clip of 2 seconds starts at 1 second.
    stateTime_ = normalizedTime * clip.length;
    // Makes the next Advance write a pose even when its step is 0, so a state played at speed 0
    // still shows.
    posePending_ = true;
    // Bind each track to where it writes, once per entry: the clip may have changed since.
    bindings_.clear();
    for (const AnimationTrack& track : clip.tracks) {
        Binding b;
        Transform* at = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
        // An empty binding is still pushed, since Pose pairs bindings and tracks by index. No
        // warning is logged here for a missing object; CheckAnimator reports it.
        if (!at) {
            bindings_.push_back(b);
            continue;
        }
        b.channel = Channel(track.property);
        if (b.channel >= 0) {
            b.target = RefBase(at);
        } else if (const auto dot = track.property.find('.'); dot != std::string::npos) {
            // Splits "Type.field.x" into type, field and part; "Type.field" leaves the part empty.
            // The type may be given by its short or full name, and must be the component's own
            // type, not a base. The first component of that type decides, even if it lacks the
            // field.
            const std::string_view typeName = std::string_view(track.property).substr(0, dot);
            std::string_view rest = std::string_view(track.property).substr(dot + 1);
            std::string_view part;
            if (const auto inner = rest.find('.'); inner != std::string_view::npos) {
                part = rest.substr(inner + 1);
                rest = rest.substr(0, inner);
            }
            for (Component* c : at->Owner().Components()) {
                if (c->Type().Name() != typeName && c->Type().FullName() != typeName)
                    continue;
                const FieldInfo* f = c->Type().FindField(rest);
                if (!f)
                    break;
                const ValueKind k = f->type->kind;
                const int element = part.empty() ? 0 : Element(part);
                const bool fits = part.empty() ? k == ValueKind::Float
                                               : element >= 0 && (k == ValueKind::Vec2 || k == ValueKind::Vec3 ||
                                                                  k == ValueKind::Vec4 || k == ValueKind::Color);
                if (fits) {
                    b.target = RefBase(c);
                    b.field = f;
                    b.element = element;
                }
                break;
            }
        }
        if (b.target.IsEmpty())
            LogWarning("{}: the clip {} animates {} \"{}\", which is not there", Path(), clip.name, track.property,
                       track.path);
        bindings_.push_back(b);
    }
    TellStateBehaviours(state, [this](AnimatorStateBehaviour& b) { b.StateEntered(*this); });
    // An event at the very start fires as the state begins.
    if (stateTime_ == 0 && state_ == state)
        FireEvents(-1, 0);
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return state_ >= 0 ? controller.states[state_].name : none;
}

bool Animator::IsInState(std::string_view state) const {
    return state_ >= 0 && FindState(state) == state_;
}

float Animator::StateLength() const {
    return state_ >= 0 ? controller.states[state_].clip.length : 0;
}

// In cycles, not wrapped: 3 seconds into a clip of 2 seconds gives 1.5. A clip without length
// gives 0, so an exit time above 0 is not reached there.
float Animator::NormalizedTime() const {
    const float length = StateLength();
    return length > 0 ? stateTime_ / length : 0;
}

void Animator::Advance(float seconds) {
    Setup();
    if (state_ < 0)
        return;
    const int state = state_;
    const float step = seconds * speed * controller.states[state].speed;
    if (step != 0) {
        const float from = stateTime_;
        stateTime_ += step;
        FireEvents(from, stateTime_);
    }
    if (state_ != state || !IsActiveAndEnabled())
        return; // an event played another state or switched the animator off
    // At most one transition a frame, from the any-state list first.
    auto take = [&](const std::vector<AnimatorTransition>& list) {
        for (const AnimatorTransition& t : list) {
            if (!Holds(t))
                continue;
            // Looked up before the triggers are consumed, so a transition to an unknown state is
            // passed over and leaves them set.
            const int to = FindState(t.to);
            if (to < 0)
                continue;
            // The offset of the value in values_ is also the index of its parameter. Only the
            // triggers named by the chosen transition are cleared, and before Enter, so that a
            // trigger set by an entry hook stays for the next frame.
            for (const TransitionCondition& c : t.conditions)
                if (float* v = Parameter(c.parameter);
                    v && controller.parameters[static_cast<std::size_t>(v - values_.data())].kind ==
                             AnimatorParameterKind::Trigger)
                    *v = 0; // consumed
            Enter(to, 0);
            return true;
        }
        return false;
    };
    if (!take(controller.anyState))
        take(controller.states[state_].transitions);
    // Comes after the transition, so a newly entered state is posed in the same frame. With no
    // step and no pose pending, nothing is written, and changes made elsewhere to the objects
    // remain.
    if (step != 0 || posePending_)
        Pose();
    TellStateBehaviours(state_, [this](AnimatorStateBehaviour& b) { b.StateUpdated(*this); });
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // A transition with neither conditions nor an exit time is not taken; it would otherwise fire
    // in every frame.
    if (t.conditions.empty() && !t.hasExitTime)
        return false;
    if (t.hasExitTime && NormalizedTime() < t.exitTime)
        return false;
    for (const TransitionCondition& c : t.conditions) {
        const float* v = Parameter(c.parameter);
        // An unknown parameter fails the whole transition, even under IfNot.
        if (!v)
            return false;
        bool ok = false;
        switch (c.test) {
        case AnimatorCondition::If:
            ok = *v != 0;
            break;
        case AnimatorCondition::IfNot:
            ok = *v == 0;
            break;
        case AnimatorCondition::Greater:
            ok = *v > c.threshold;
            break;
        case AnimatorCondition::Less:
            ok = *v < c.threshold;
            break;
        case AnimatorCondition::Equals:
            ok = *v == c.threshold;
            break;
        case AnimatorCondition::NotEqual:
            ok = *v != c.threshold;
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::Pose() {
    posePending_ = false;
    const AnimationClip& clip = controller.states[state_].clip;
    // A looping clip wraps; a one-shot holds its ends.
    float t = stateTime_;
    // Time 5 in a clip of 2 seconds becomes 5 - 2 * 2 = 1. Rounding down also brings negative
    // times into range: -0.5 becomes 1.5.
    if (clip.loop && clip.length > 0)
        t = t - std::floor(t / clip.length) * clip.length;
    // Bounded by both sizes, as the controller is public and its tracks may have changed since
    // Enter bound them.
    for (std::size_t i = 0; i < bindings_.size() && i < clip.tracks.size(); ++i) {
        const Binding& b = bindings_[i];
        Object* target = b.target.Live();
        if (!target)
            continue;
        const float v = clip.tracks[i].Sample(t);
        if (b.channel >= 0) {
            auto& tr = static_cast<Transform&>(*target);
            const int axis = b.channel % 3;
            if (b.channel < 3) {
                // Read, changed on one axis and written back, so the axes without a track keep
                // their values.
                Vec3 p = tr.LocalPosition();
                p[axis] = v;
                tr.SetLocalPosition(p);
            } else if (b.channel < 6) {
                Vec3 e = tr.LocalEulerAngles();
                e[axis] = v;
                tr.SetLocalEulerAngles(e);
            } else {
                Vec3 s = tr.LocalScale();
                s[axis] = v;
                tr.SetLocalScale(s);
            }
        } else {
            static_cast<float*>(b.field->In(target))[b.element] = v;
            b.field->Wrote(target);
        }
    }
}

void Animator::FireEvents(float from, float to) {
    const int state = state_;
    const AnimationClip& clip = controller.states[state].clip;
    // A step backwards, as with a negative speed, fires nothing.
    if (clip.events.empty() || to <= from)
        return;
    // A looping clip fires its events again in every cycle the step crosses.
    const float length = clip.length;
    // With length 2, a step from 1.9 to 2.3 covers cycles 0 and 1, and an event at 0.1 fires at
    // 2.1. The max keeps the -1 passed by Enter out of cycle -1, where an event at 1.5 would land
    // on -0.5 and fire. A one-shot runs cycle 0 alone.
    const float firstCycle = clip.loop && length > 0 ? std::floor(std::max(from, 0.f) / length) : 0;
    const float lastCycle = clip.loop && length > 0 ? std::floor(to / length) : 0;
    for (float cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            const AnimationEvent& e = clip.events[i];
            const float at = cycle * length + e.time;
            if (!(at > from && at <= to))
                continue;
            // Copied: the event may change the controller or play another state.
            const AnimationEvent event = e;
            // Walks a copy of the list, as an operation may add or remove components.
            for (Component* c : std::vector<Component*>(Owner().Components().begin(), Owner().Components().end())) {
                const OperationInfo* op = c->IsDestroyed() ? nullptr : c->Type().FindOperation(event.operation);
                if (!op)
                    continue;
                Guarded(c, event.operation, [&] {
                    // The operation may be declared by a base of the component's type, so the
                    // pointer is cast to that type first. The operation's argument type picks
                    // which value is passed; the event's own `argument` is not consulted.
                    void* self = op->declaringType->Cast(c);
                    if (!op->argument)
                        op->invoke(self, nullptr);
                    else if (op->argument == &ValueTypeOf<int>())
                        op->invoke(self, &event.intValue);
                    else if (op->argument == &ValueTypeOf<float>())
                        op->invoke(self, &event.floatValue);
                    else if (op->argument == &ValueTypeOf<std::string>())
                        op->invoke(self, &event.stringValue);
                    else
                        LogWarning("{}: the event {} has no argument of its type", Path(), event.operation);
                });
            }
            // Once the state has been left, its remaining events of this step are dropped.
            if (state_ != state || IsDestroyed())
                return;
        }
    }
}

// Runs Setup first, so that a value set before the first frame is stored, not lost to an empty
// values_ or overwritten by the defaults later.
float* Animator::Parameter(std::string_view name) {
    Setup();
    for (std::size_t i = 0; i < controller.parameters.size() && i < values_.size(); ++i)
        if (controller.parameters[i].name == name)
            return &values_[i];
    return nullptr;
}

// Cannot run Setup, so before it has run this finds nothing and the getters answer false or 0.
const float* Animator::Parameter(std::string_view name) const {
    for (std::size_t i = 0; i < controller.parameters.size() && i < values_.size(); ++i)
        if (controller.parameters[i].name == name)
            return &values_[i];
    return nullptr;
}

// The value stays 1 until a transition naming it is taken or ResetTrigger clears it. An unknown
// name is ignored.
void Animator::SetTrigger(std::string_view name) {
    if (float* v = Parameter(name))
        *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Parameter(name))
        *v = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Parameter(name))
        *v = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Parameter(name);
    return v && *v != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (float* v = Parameter(name))
        *v = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Parameter(name);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Parameter(name))
        *v = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Parameter(name);
    return v ? *v : 0;
}

} // namespace Mirrowen::Engine
