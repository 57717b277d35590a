#include "core/camera/mw_camera_manager.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/carried_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/values/safe_invoke.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/ui/event_system.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWCameraManager, Engine::DataAsset) {
    type.Fields<&MWCameraManager::interactiveLayer, &MWCameraManager::scrollSpeed>("interactiveLayer", "scrollSpeed");
    type.Field<&MWCameraManager::LerpDelta>("LerpDelta").NotStored();
    type.Event<&MWCameraManager::onPointerDown>("onPointerDown");
    type.Event<&MWCameraManager::onPointerUp>("onPointerUp");
    type.Event<&MWCameraManager::onPointerStay>("onPointerStay");
    type.Event<&MWCameraManager::onPointerDownUnderMenu>("onPointerDownUnderMenu");
    type.Event<&MWCameraManager::onUnderMoved>("onUnderMoved");
    type.Event<&MWCameraManager::onCameraMoved>("onCameraMoved");
    type.Operation<&MWCameraManager::DropAllObjects>("DropAllObjects");
    type.Operation<&MWCameraManager::HitCamera>("HitCamera");
    type.Operation<&MWCameraManager::UpdateCrop>("UpdateCrop");
}

namespace {

constexpr int HeldPointerBase = 32001;
constexpr int AlwaysOnTopOrder = 12345;
constexpr float PickRadius = 0.1f;
constexpr int MaxFingers = 10;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

bool GameStarted() {
    Ref<MWGameManager> game = MWGameManager::Instance();
    return game && game->GameStarted();
}

// The nearest enabled-or-not behaviour that takes pointer events, on the object or above it.
Engine::Behaviour* InputOwner(Engine::SceneObject& start) {
    for (Engine::Transform* t = &start.GetTransform(); t; t = t->Parent())
        for (Engine::Component* c : t->Owner().Components())
            if (auto* b = Engine::ComponentAs<Engine::Behaviour>(c); b && !b->IsDestroyed() && dynamic_cast<IInput*>(b))
                return b;
    return nullptr;
}

// What the child sees of a candidate at the finger, as the views draw it: the frontmost of its own pictures whose
// rectangle holds the point (those of things it carries belong to those things, which are candidates of their own).
// A touch area often reaches past its pictures: a candidate none of whose pictures reach the point ranks behind every
// one that shows there, by its frontmost picture.
struct Seen {
    bool atPoint = false;
    Engine::DrawKey key;
};

Seen SeenAt(const Engine::Behaviour& b, Vec2 point) {
    Seen seen{false, Engine::DrawKeyOf(b.Owner())};
    bool drawn = false;
    for (const Ref<Engine::Renderer>& r : b.Owner().GetAllInChildren<Engine::Renderer>()) {
        if (!r->IsActiveAndEnabled() || r->IsMask() || InputOwner(r->Owner()) != &b)
            continue;
        const Engine::Bounds box = r->WorldBounds();
        const bool atPoint = box.extents != Vec3{} && box.Contains({point.x, point.y, box.center.z});
        if (seen.atPoint && !atPoint)
            continue;
        const Engine::DrawKey key = Engine::DrawKeyOf(*r);
        if (!drawn || atPoint != seen.atPoint || Engine::IsDrawnBefore(seen.key, key))
            seen = {atPoint, key};
        drawn = true;
    }
    // A touch area that draws nothing at all is a hotspot laid there on purpose (over a rider, to stop the board): it
    // is all touch, and ranks by its place.
    seen.atPoint = seen.atPoint || !drawn;
    return seen;
}

// Whether a is seen over b at the finger.
bool IsSeenOver(const Seen& a, const Seen& b) {
    if (a.atPoint != b.atPoint)
        return a.atPoint;
    return Engine::IsDrawnBefore(b.key, a.key);
}

int OwnSortingOrder(const Engine::Behaviour& b) {
    const Ref<Engine::SortingGroup> group = b.Get<Engine::SortingGroup>();
    return group ? group->SortingOrder() : 0;
}

// The picking query's buffer, reused by every query; main thread only.
std::array<Ref<Engine::Collider2D>, Engine::Physics2D::MaxHits>& PickBuffer() {
    static std::array<Ref<Engine::Collider2D>, Engine::Physics2D::MaxHits> buffer;
    return buffer;
}

} // namespace

// Set-up and the frame.

void MWCameraManager::HandleAwake() {
    ManagerSingleton::HandleAwake();
    inputsWithObjects.reserve(MaxFingers);
    inputsWithoutObjects.reserve(MaxFingers);
}

void MWCameraManager::HandleDisable() {
    MWSharingHooks::onBeforeSave.Remove<&MWCameraManager::LetGoOfEverything>(this);
    MWSharingHooks::onBeforeLoad.Remove<&MWCameraManager::LetGoOfEverything>(this);
}

void MWCameraManager::HandleUpdate() {
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        const Vec2 w = ScreenToWorld(touch.position);
        switch (touch.phase) {
        case Engine::TouchPhase::Began:
            PointerDown(w, touch.fingerId);
            break;
        case Engine::TouchPhase::Moved:
            PointerHold(w, ScreenToWorldMovement(touch.deltaPosition), touch.deltaPosition, touch.fingerId, true, i);
            break;
        case Engine::TouchPhase::Stationary:
            PointerHold(w, {}, {}, touch.fingerId, false, i);
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Cancelled:
            PointerUp(w, touch.fingerId);
            break;
        }
    }
    SlidePass();
}

// The fingers.

MWCameraManager::InputData* MWCameraManager::Find(int fingerId) {
    for (HeldFinger& f : inputsWithObjects)
        if (f.fingerId == fingerId)
            return &f.data;
    return nullptr;
}

void MWCameraManager::PointerDown(Vec2 w, int fingerId) {
    onPointerDown.Raise(w);
    const Engine::EventSystem* ui = Engine::EventSystem::Current();
    if ((ui && ui->IsOverInterface(fingerId)) || !GameStarted())
        return;
    if (Engine::Behaviour* o = GetObjectAtPosition(w, interactiveLayer)) {
        IInput* input = dynamic_cast<IInput*>(o);
        if (!Find(fingerId))
            inputsWithObjects.push_back({fingerId, {Ref<Engine::Component>(o), input, w}});
        input->PointerDown(w);
        return;
    }
    inputsWithoutObjects.push_back(fingerId);
    if (w.y > 0)
        onPointerDownUnderMenu.Raise(w);
}

void MWCameraManager::PointerHold(Vec2 w, Vec2 dw, Vec2 ds, int fingerId, bool moved, int index) {
    InputData* entry = Find(fingerId);
    if (!entry)
        return;
    entry->LastPosition = w;
    IInput* input = entry->Input();
    if (!input || !entry->holder->Owner().ActiveInHierarchy()) {
        std::erase_if(inputsWithObjects, [&](const HeldFinger& f) { return f.fingerId == fingerId; });
        return;
    }
    const Ref<Engine::Component> holder = entry->holder; // the table may change under the calls below
    if (moved)
        input->PointerDrag(w, dw);
    if (!holder.Get())
        return;
    const bool kept = input->PointerHold(w, index + HeldPointerBase);
    if (kept || !moved)
        return;
    if (w.y > 0) {
        LerpDelta += (-ds.x - LerpDelta) * Clamp01(Engine::DeltaTime() * 16);
        Slide(-ds, 1);
    } else {
        onUnderMoved.Raise(-ds);
    }
}

void MWCameraManager::PointerUp(Vec2 w, int fingerId) {
    onPointerUp.Raise(w);
    if (InputData* entry = Find(fingerId)) {
        const InputData held = *entry;
        if (IInput* input = held.Input())
            input->PointerUp(w);
        // The object may have handed the finger to another meanwhile; whatever it holds now goes.
        std::erase_if(inputsWithObjects, [&](const HeldFinger& f) { return f.fingerId == fingerId; });
        return;
    }
    if (auto it = std::find(inputsWithoutObjects.begin(), inputsWithoutObjects.end(), fingerId);
        it != inputsWithoutObjects.end())
        inputsWithoutObjects.erase(it);
}

Engine::Behaviour* MWCameraManager::GetObjectAtPosition(Vec2 position, Engine::LayerMask layerMask) {
    auto& buffer = PickBuffer();
    struct Clear {
        std::array<Ref<Engine::Collider2D>, Engine::Physics2D::MaxHits>& b;
        int n = 0;
        ~Clear() {
            for (int i = 0; i < n; ++i)
                b[static_cast<std::size_t>(i)] = nullptr;
        }
    } clear{buffer};
    clear.n = Engine::Physics2D::OverlapCircle(position, PickRadius, buffer, layerMask);

    std::array<const Engine::Behaviour*, Engine::Physics2D::MaxHits> seen{};
    int seenCount = 0;
    Engine::Behaviour* best = nullptr;
    Seen bestSeen;
    for (int i = 0; i < clear.n; ++i) {
        Engine::Collider2D* c = buffer[static_cast<std::size_t>(i)].Get();
        if (!c || !c->IsTrigger())
            continue;
        Engine::Behaviour* r = InputOwner(c->Owner());
        if (!r || !r->Enabled())
            continue;
        if (std::find(seen.begin(), seen.begin() + seenCount, r) != seen.begin() + seenCount)
            continue;
        seen[static_cast<std::size_t>(seenCount++)] = r;
        if (OwnSortingOrder(*r) == AlwaysOnTopOrder)
            return r;
        // What hangs below the other (a guitar in a doll's hand, a hat on her head) is taken first, even where the
        // holder's own picture covers it.
        const bool nested = best && r->GetTransform().IsChildOf(&best->GetTransform());
        const bool nests = best && best->GetTransform().IsChildOf(&r->GetTransform());
        if (best && nests)
            continue;
        const Seen seenHere = SeenAt(*r, position);
        // Otherwise the one drawn in front; of two that draw nothing in one place, the one listed first.
        if (!best || nested || IsSeenOver(seenHere, bestSeen)) {
            best = r;
            bestSeen = seenHere;
        }
    }
    return best;
}

bool MWCameraManager::TryGetWorldPosition(int pointerId, Vec2& out) const {
    if (pointerId == -1) {
        out = ScreenToWorld(Engine::Input::MousePosition());
        return true;
    }
    if (const Engine::Touch* touch = Engine::Input::FindTouch(pointerId)) {
        out = ScreenToWorld(touch->position);
        return true;
    }
    out = {};
    return false;
}

void MWCameraManager::SetHeld(int pointerId, Engine::Component& toSet, IInput& input) {
    Vec2 q;
    if (!TryGetWorldPosition(pointerId, q)) {
        Engine::LogError("Could not get pointer {} position!", pointerId);
        return;
    }
    if (InputData* entry = Find(pointerId)) {
        const InputData old = *entry;
        entry->holder = Ref<Engine::Component>(&toSet);
        entry->input = &input;
        if (IInput* previous = old.Input())
            previous->PointerUp(old.LastPosition);
    } else {
        inputsWithObjects.push_back({pointerId, {Ref<Engine::Component>(&toSet), &input, q}});
    }
    input.PointerDown(q);
}

void MWCameraManager::HandOver(IInput* current, MWBehaviour* toSet, IInput* input, Vec2 position) {
    if (!current)
        return;
    for (std::size_t i = 0; i < inputsWithObjects.size(); ++i) {
        HeldFinger& f = inputsWithObjects[i];
        if (f.data.Input() != current)
            continue;
        const Vec2 last = f.data.LastPosition;
        if (toSet) {
            f.data.holder = Ref<Engine::Component>(toSet);
            f.data.input = input;
        } else {
            inputsWithObjects.erase(inputsWithObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
        current->PointerUp(last);
        if (toSet) {
            toSet->SetWorldPosition(position);
            input->PointerDown(position);
        }
        return;
    }
}

void MWCameraManager::DropDraggable(Engine::Component& obj) {
    if (auto* carried = dynamic_cast<ICarriedObject*>(&obj); carried && carried->HaveASocketParent())
        return;
    for (std::size_t i = 0; i < inputsWithObjects.size(); ++i)
        if (inputsWithObjects[i].data.holder.Get() == &obj) {
            const InputData held = inputsWithObjects[i].data;
            inputsWithObjects.erase(inputsWithObjects.begin() + static_cast<std::ptrdiff_t>(i));
            if (IInput* input = held.Input())
                input->PointerUp(held.LastPosition);
            return;
        }
}

void MWCameraManager::DropAllObjects() {
    // Releases may change the table (an object taken out of play lets go of its finger), so the walk is over a copy
    // and skips entries that are gone or were released meanwhile. Every entry leaves the table before its release, a
    // failing release is logged, and both tables end empty whatever happens.
    const std::vector<HeldFinger> held = inputsWithObjects;
    inputsWithoutObjects.clear();
    for (const HeldFinger& f : held) {
        auto it = std::find_if(inputsWithObjects.begin(), inputsWithObjects.end(), [&](const HeldFinger& e) {
            return e.fingerId == f.fingerId && e.data.holder == f.data.holder;
        });
        if (it == inputsWithObjects.end())
            continue;
        inputsWithObjects.erase(it);
        IInput* input = f.data.Input();
        if (!input)
            continue;
        try {
            input->PointerUp(f.data.LastPosition);
            Engine::Component* holder = f.data.holder.Get();
            if (auto* carried = dynamic_cast<ICarriedObject*>(holder); carried && !holder->GetTransform().Parent())
                carried->BeginDrop();
        } catch (const std::exception& e) {
            Engine::LogError("Releasing {} failed: {}", Engine::Describe(f.data.holder.Get()), e.what());
        }
    }
    inputsWithObjects.clear();
    inputsWithoutObjects.clear();
}

void MWCameraManager::LetGoOfEverything() {
    // What a finger let go of has had its drop already.
    std::vector<Ref<Engine::Component>> held;
    for (const HeldFinger& f : inputsWithObjects)
        held.push_back(f.data.holder);
    DropAllObjects();
    PutDownThingsInTheAir(held);
}

void MWCameraManager::PutDownThingsInTheAir(const std::vector<Ref<Engine::Component>>& dropped) {
    // A thing thrown and not yet over a surface is in no room, and what is in no room is not saved: it is put down
    // where it would land, as a held thing is.
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    if (!scene)
        return;
    const std::vector<Engine::SceneObject*> roots = scene->Roots();
    for (Engine::SceneObject* root : roots) {
        if (!root || root->IsDestroyPending() || !root->ActiveInHierarchy() || IBottomMenu::Holds(*root))
            continue;
        for (Engine::Component* c : root->Components()) {
            auto* thing = Engine::ComponentAs<ICarriedObject>(c);
            if (!thing || c->IsDestroyPending() || thing->HaveASocketParent())
                continue;
            if (std::any_of(dropped.begin(), dropped.end(),
                            [c](const Ref<Engine::Component>& d) { return d.Get() == c; }))
                break;
            try {
                thing->BeginDrop();
            } catch (const std::exception& e) {
                Engine::LogError("Putting down {} failed: {}", Engine::Describe(c), e.what());
            }
            break;
        }
    }
}

bool MWCameraManager::IsPointerOverInteractiveObj() const {
    const Vec2 p = ScreenToWorld(Engine::Input::MousePosition());
    return static_cast<bool>(Engine::Physics2D::Raycast(p, {}, Engine::Physics2D::Infinity, interactiveLayer).collider);
}

Engine::LayerMask MWCameraManager::InteractiveLayer() {
    const Ref<MWCameraManager> cameras = Instance;
    return cameras ? cameras->interactiveLayer : Engine::LayerMask{1u << Engine::Layers::Interactive};
}

} // namespace Mirrowen::Core
