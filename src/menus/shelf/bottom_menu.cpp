/*
 * Runs a shelf below the room: it builds a strip of wall tiles and a row of figures, files figures
 * in named groups, and shows one group at a time. Opening lowers the view and raises the row,
 * closing does the reverse, and one routine slot holds whichever move is running. LateInFrame
 * keeps the shown group, the row's children and the layout in step, then moves the figures to
 * their slots and slides the whole shelf sideways. A figure taken off the row must also leave its
 * group, or the next frame puts it back.
 */
#include "menus/shelf/bottom_menu.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/character_marks.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/r_share_item.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Menus {

using Core::MWCameraBounds;
using Core::MWCameraManager;

MW_COMPONENT(BottomMenu, MWBehaviour, wall, maxOffset, yOffset, hidePosition, spaceBetwenObjects);

namespace {

MWCameraManager* Cameras() {
    return MWCameraManager::Instance.Get();
}

bool InStartRoom() {
    MWCameraManager* cameras = Cameras();
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    return cameras && general && general->IsStartRoom(cameras->CurrentRoom());
}

bool Alive(const Ref<SceneObject>& o) {
    return o.Get() && !o->IsDestroyed();
}

Engine::Camera* GameCamera() {
    MWCameraBounds* bounds = MWCameraBounds::Instance().Get();
    return bounds ? bounds->GameCamera() : nullptr;
}

} // namespace

// --- The row's slots.

float BottomMenu::MenuLayout::Update(Engine::Transform& row, float spacing, int maximum) {
    // Walks backwards so that erasing an entry does not shift those still to be checked. An entry
    // goes when its object is gone or has left the row.
    for (int i = static_cast<int>(entrys.size()) - 1; i >= 0; --i) {
        const Ref<SceneObject>& o = entrys[static_cast<std::size_t>(i)].object;
        if (!Alive(o) || o->GetTransform().Parent() != &row)
            entrys.erase(entrys.begin() + i);
    }
    // Makes entry i stand for child i, since MoveEntries and HideMenu pair them by index. A
    // re-ordered row only swaps the objects; the offsets are worked out again below.
    for (int i = 0; i < row.ChildCount(); ++i) {
        SceneObject& child = row.Child(i)->Owner();
        if (i >= static_cast<int>(entrys.size()))
            entrys.push_back({0, Ref<SceneObject>(&child)});
        else if (entrys[static_cast<std::size_t>(i)].object.Get() != &child)
            entrys[static_cast<std::size_t>(i)].object = Ref<SceneObject>(&child);
    }
    // Centres the slots on the row: 3 entries 2 apart get -2, 0 and 2. The result, (3 + 1) * 2 / 2
    // = 4, is half the row's width with one spacing kept free beyond the outer figures. Entries
    // past the maximum get no new offset.
    const int n = std::min(maximum, static_cast<int>(entrys.size()));
    for (int k = 0; k < n; ++k)
        entrys[static_cast<std::size_t>(k)].localOffset = -(n - 1) * spacing / 2 + k * spacing;
    return (n + 1) * spacing / 2;
}

BottomMenu::MenuLayout::MenuEntry* BottomMenu::MenuLayout::GetMenuEntry(const SceneObject& target) {
    for (MenuEntry& e : entrys)
        if (e.object.Get() == &target)
            return &e;
    return nullptr;
}

float BottomMenu::SlotOffsetOf(const SceneObject& entry) const {
    for (const MenuLayout::MenuEntry& e : layout.entrys)
        if (e.object.Get() == &entry)
            return e.localOffset;
    return IBottomMenu::SlotOffsetOf(entry);
}

// --- Creation and start.

void BottomMenu::WhenCreated() {
    BehaviourSingleton::WhenCreated();
    IBottomMenu::Register(*this);
    // Must run before the next lines, which need wallsWidth, and before anything touches objects,
    // the row made here.
    BuildWalls();
    const double chars = wallsWidth * numberOfWalls / spaceBetwenObjects;
    // A spacing of zero makes the quotient infinite, and turning infinity into an int is
    // undefined, so that case takes the smallest int, with which the layout places no entry.
    maxNumberOfChars = std::isinf(chars) ? std::numeric_limits<int>::min() : static_cast<int>(chars);
    sortingGroup = Ref<Engine::SortingGroup>(&Owner().Add<Engine::SortingGroup>());
    SetSorting("Default", 32000);
}

void BottomMenu::BuildWalls() {
    SceneObject* w = SceneObject::Create("walls", Owner().GetScene());
    SceneObject* o = SceneObject::Create("objects", Owner().GetScene());
    for (SceneObject* s : {w, o}) {
        s->GetTransform().SetParent(&GetTransform(), false);
        s->GetTransform().SetLocalPosition({0, 0, 0});
    }
    walls = Ref<SceneObject>(w);
    objects = Ref<Engine::Transform>(&o->GetTransform());
    const Vec2 size = wall ? Vec2{wall->GetBounds().Size().x, wall->GetBounds().Size().y} : Vec2{0, 0};
    Vec3 p = objects->Position();
    objects->SetPosition({p.x, -2 * size.y, p.z});
    // Neighbouring tiles overlap by 0.03 units. wallsWidth is half the strip: 10 tiles with a
    // pitch of 2 give 10, and the tile centres run from -9 to 9 around the shelf.
    const float pitch = size.x - 0.03f;
    wallsWidth = pitch * numberOfWalls * 0.5f;
    if (!wall)
        return;
    // Tiles hang from the top of the strip, whatever the pivot of their picture.
    const Vec3 base = w->GetTransform().Position() - Vec3{0, wall->GetBounds().Max().y, 0};
    for (int i = 0; i < numberOfWalls; ++i) {
        SceneObject* tile = SceneObject::Create(std::to_string(i), Owner().GetScene());
        tile->GetTransform().SetParent(&w->GetTransform(), false);
        tile->GetTransform().SetPosition(
            {(WorldPositionX() - wallsWidth) + pitch / 2 + static_cast<float>(i) * pitch, base.y, base.z});
        auto& r = tile->Add<Engine::SpriteRenderer>();
        r.SetSprite(wall);
        r.SetSortingLayerName("S_INTERACTIVE");
        r.SetSortingOrder(0);
    }
}

void BottomMenu::WhenStarted() {
    Engine::StartRoutine(*this, StartRoutineBody());
}

Engine::Routine BottomMenu::StartRoutineBody() {
    // Gives the camera bounds one frame to appear; if they are still missing, the shelf keeps its
    // position.
    if (!MWCameraBounds::Instance())
        co_await Engine::NextFrame();
    if (MWCameraBounds* bounds = MWCameraBounds::Instance().Get())
        GetTransform().SetPosition({bounds->WorldPositionX(), 0, 0});
    // The view rests with its lower edge at y 0, as its centre stands at the camera's half height.
    // One wall height lower uncovers the strip: with 5 and 2 the open view stands at 3 and reaches
    // down to -2.
    if (wall)
        activeMenuYPos = RestingViewY() - WallHeight();
    Subscribe();
}

void BottomMenu::Subscribe() {
    if (subscribed)
        return;
    // Guards against adding the handlers twice. Each Add here has its Remove in Unsubscribe, so a
    // new handler needs both.
    subscribed = true;
    if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
        game->unfocused.Add<&BottomMenu::OnUnfocused>(this);
    if (MWCameraManager* cameras = Cameras()) {
        cameras->onCameraMoved.Add<&BottomMenu::OnCameraMoved>(this);
        cameras->onUnderMoved.Add<&BottomMenu::OnUnderMoved>(this);
        cameras->onPointerDownUnderMenu.Add<&BottomMenu::OnPointerDownUnderMenu>(this);
        cameras->onRoomChanged.Add<&BottomMenu::OnRoomChanged>(this);
    }
}

void BottomMenu::Unsubscribe() {
    if (!subscribed)
        return;
    subscribed = false;
    if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
        game->unfocused.Remove<&BottomMenu::OnUnfocused>(this);
    if (MWCameraManager* cameras = Cameras()) {
        cameras->onCameraMoved.Remove<&BottomMenu::OnCameraMoved>(this);
        cameras->onUnderMoved.Remove<&BottomMenu::OnUnderMoved>(this);
        cameras->onPointerDownUnderMenu.Remove<&BottomMenu::OnPointerDownUnderMenu>(this);
        cameras->onRoomChanged.Remove<&BottomMenu::OnRoomChanged>(this);
    }
}

// --- The camera and the view.

float BottomMenu::WallHeight() const {
    return wall ? wall->GetBounds().Size().y : 0;
}

float BottomMenu::ClosedRowY() const {
    // The row rests at least 2.5 wall heights down, deeper for a tall figure. With a wall of 2
    // that is 5; a figure reaching 6 above its place, in a slot 0.5 up and with a margin of 0.2,
    // makes it 6.7, so its top ends at -0.2, just under the resting view.
    float depth = 2.5f * WallHeight();
    if (!objects)
        return -depth;
    // What an entry shows above its own place, from its place in its slot: the tallest decides.
    const int n = std::min(static_cast<int>(layout.entrys.size()), objects->ChildCount());
    for (int i = 0; i < objects->ChildCount(); ++i) {
        Engine::Transform& child = *objects->Child(i);
        const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(child.Owner(), nullptr, {});
        // An entry with nothing to measure must not decide the depth: an infinite or NaN bound
        // would spoil the row's position.
        if (!std::isfinite(bounds.y) || !std::isfinite(bounds.height) || bounds.height <= 0)
            continue;
        const float slotY = i < n ? yOffset + OffsetOf(child.Owner()).y : child.LocalPosition().y;
        depth = std::max(depth, bounds.yMax() - child.Position().y + slotY + closedMargin);
    }
    return -depth;
}

void BottomMenu::KeepClosedRowOutOfView() {
    // ShowRoutine and HideRoutine drive the row's height while the shelf is open or closing, so it
    // is touched only at rest, and only ever lowered.
    if (!objects || isVisible || isClosing)
        return;
    const Vec3 r = objects->LocalPosition();
    if (const float y = ClosedRowY(); r.y > y)
        objects->SetLocalPosition({r.x, y, r.z});
}

Engine::Transform* BottomMenu::Row() const {
    return objects.Get();
}

float BottomMenu::RestingViewY() const {
    Engine::Camera* c = GameCamera();
    return c ? c->orthographicSize : 0;
}

float BottomMenu::ViewY() const {
    MWCameraBounds* bounds = MWCameraBounds::Instance().Get();
    return bounds ? bounds->WorldPositionY() : 0;
}

void BottomMenu::SetViewY(float y) {
    if (MWCameraBounds* bounds = MWCameraBounds::Instance().Get())
        bounds->SetWorldPositionY(y);
}

float BottomMenu::ViewLeft() const {
    MWCameraBounds* bounds = MWCameraBounds::Instance().Get();
    return bounds ? bounds->Rect().xMin() : 0;
}

float BottomMenu::ViewRight() const {
    MWCameraBounds* bounds = MWCameraBounds::Instance().Get();
    return bounds ? bounds->Rect().xMax() : 0;
}

void BottomMenu::SetSorting(std::string_view layer, int order) {
    if (sortingGroup) {
        sortingGroup->SetSortingLayerName(layer);
        sortingGroup->SetSortingOrder(order);
    }
}

// --- Groups.

BottomMenu::Group& BottomMenu::GroupOf(std::string_view name) {
    auto it = menuObjects.find(name);
    if (it == menuObjects.end())
        it = menuObjects.emplace(std::string(name), Group{}).first;
    return it->second;
}

void BottomMenu::AddMenuGroup(const std::string& group) {
    GroupOf(group);
}

// A kept reference leads to the object exactly when it holds the object's slot and the slot's present generation
// and the object still stands: so the references are compared as they are, without looking each one up.
bool BottomMenu::ContainsObjectSlowCheck(const SceneObject& object) const {
    const Engine::RefBase key(&object);
    if (object.IsDestroyed() || key.IsEmpty())
        return false;
    for (const auto& [name, list] : menuObjects)
        for (const Engine::RefBase& o : list)
            if (o == key)
                return true;
    return false;
}

bool BottomMenu::ContainsObject(std::string_view group, const SceneObject& object) const {
    // The group only says where to look first: an object in another group also counts as
    // contained.
    if (auto it = menuObjects.find(group); it != menuObjects.end())
        for (const Ref<SceneObject>& o : it->second)
            if (o.Get() == &object)
                return true;
    return ContainsObjectSlowCheck(object);
}

bool BottomMenu::IsCharacterRestricted(const SceneObject& object, std::span<const Core::RShareItem> restricted) {
    for (const Core::RShareItem& r : restricted)
        if (const Core::MWShareItem* item = r.Target().Get(); item && &item->Owner() == &object)
            return true;
    return false;
}

void BottomMenu::AddToGroupInternal(SceneObject& object, std::string_view group) {
    // Files the object without moving it, and without listing it twice.
    Group& list = GroupOf(group);
    if (std::none_of(list.begin(), list.end(), [&](const Ref<SceneObject>& o) { return o.Get() == &object; }))
        list.emplace_back(&object);
}

bool BottomMenu::RemoveFrom(std::string_view group, const SceneObject& object) {
    auto drop = [&](Group& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SceneObject>& o) { return o.Get() == &object; });
        if (it == list.end())
            return false;
        list.erase(it);
        return true;
    };
    if (auto it = menuObjects.find(group); it != menuObjects.end() && drop(it->second))
        return true;
    for (auto& [name, list] : menuObjects)
        if (drop(list))
            return true;
    return false;
}

void BottomMenu::AddObjectToMenu(std::string_view group, SceneObject& object, bool toClosest, bool snap) {
    // A figure that may not be shown yet waits in the hidden group, left where it is.
    for (const Ref<Core::MWBehaviour>& c : object.GetAllInChildren<Core::MWBehaviour>(true))
        if (auto* filter = dynamic_cast<Core::IMenuFilterVisibility*>(c.Get()); filter && !filter->CanShow()) {
            AddToGroupInternal(object, hiddenGroup);
            return;
        }
    // Only a thing the player puts on the open shelf is thrown away in delete mode; figures that the shelf files by
    // itself (parked on leaving the view, a drag's placeholder) name their group and are kept.
    if (currentMenuGroup == deleteGroup && group.empty()) {
        Engine::Destroy(object);
        return;
    }
    const std::string name(group.empty() ? std::string_view(currentMenuGroup) : group);
    GroupOf(name).emplace_back(&object);
    // A figure of the shown group joins the row at once; any other is detached and parked until
    // RebuildMenu brings its group on.
    if (name == currentMenuGroup) {
        AddObjectToCurrentMenu(object, toClosest, snap);
    } else {
        object.GetTransform().SetParent(nullptr, true);
        object.GetTransform().SetPosition(hidePosition);
    }
    if (!object.IsDestroyed())
        EnableDisableMenuItemPhysics(object, false);
}

void BottomMenu::AddCharacterToHiddenMenu(SceneObject& object) {
    GroupOf(hiddenGroup).emplace_back(&object);
    object.GetTransform().SetParent(nullptr, true);
    object.GetTransform().SetPosition(hidePosition);
}

bool BottomMenu::RemoveIfInMenu(std::string_view group, SceneObject& object) {
    // Gives back the physics of what the object holds even when no group lists it; with nothing
    // recorded this does nothing.
    EnableDisableMenuItemPhysics(object, true);
    return RemoveFrom(group, object);
}

void BottomMenu::RemoveObjectFromMenu(std::string_view group, SceneObject& object) {
    // Its one caller takes the figure out before a save: what it holds and wears is saved simulated.
    RemoveFrom(group, object);
    EnableDisableMenuItemPhysics(object, true);
}

void BottomMenu::AddObjectToCurrentMenu(SceneObject& object, bool toClosest, bool snap) {
    Engine::Transform& row = *objects;
    int index = 0;
    if (row.ChildCount() > 0 && toClosest) {
        const float x = object.GetTransform().Position().x;
        Engine::Transform* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (Engine::Transform* child : row.Children()) {
            const float d = std::abs(child->Position().x - x);
            if (d < best) {
                best = d;
                nearest = child;
            }
        }
        // Goes in on the side of the nearest figure that the object is on. With figures at -2, 0
        // and 2, an object at 0.5 gets index 2, between 0 and 2; at -0.5 it gets index 1.
        index = nearest->SiblingIndex() + (nearest->Position().x < x ? 1 : 0);
    }
    object.GetTransform().SetParent(&row, true);
    object.GetTransform().SetSiblingIndex(index);
    // The new child needs an entry before its slot can be looked up. Without snap, MoveEntries
    // takes it there over the next frames.
    layout.Update(row, spaceBetwenObjects, maxNumberOfChars);
    if (snap && !object.IsDestroyed())
        if (MenuLayout::MenuEntry* e = layout.GetMenuEntry(object)) {
            const Vec2 offset = OffsetOf(object);
            object.GetTransform().SetLocalPosition({e->localOffset + offset.x, offset.y, 0});
        }
    // The new figure may be taller than the rest, so a closed row may have to go lower.
    KeepClosedRowOutOfView();
}

Vec2 BottomMenu::OffsetOf(const SceneObject& object) const {
    Core::IMenuLayoutElement* e = Core::MWUtilities::FindInterface<Core::IMenuLayoutElement>(object);
    return e ? e->GetOffsetInMenu() : Vec2{0, 0};
}

void BottomMenu::EnableDisableMenuItemPhysics(SceneObject& object, bool enable) {
    if (object.HideFlags() == Engine::HideFlags::DontSave)
        return;
    if (!enable) {
        // The first record is kept: a second pass would find the bodies already off and could not
        // tell which to restore.
        if (_disabledPhysics.contains(&object))
            return;
        std::vector<Ref<Core::MWPhysics>> off;
        for (const Ref<Core::MWPhysics>& p : object.GetAllInChildren<Core::MWPhysics>(false)) {
            // The figure's own body is left to the row's code. Bodies already off are not
            // recorded, so enabling does not switch them on.
            if (&p->Owner() == &object || !p->Simulated())
                continue;
            p->SetSimulated(false);
            off.push_back(p);
        }
        _disabledPhysics.emplace(&object, std::move(off));
        return;
    }
    auto it = _disabledPhysics.find(&object);
    if (it == _disabledPhysics.end())
        return;
    for (const Ref<Core::MWPhysics>& p : it->second)
        if (p)
            p->SetSimulated(true);
    _disabledPhysics.erase(it);
}

// --- The shown group.

void BottomMenu::SetActiveMenuGroup(const std::string& group) {
    if (group == currentMenuGroup)
        return;
    currentMenuGroup = group;
    RebuildMenu();
}

void BottomMenu::RebuildMenu() {
    std::vector<Ref<SceneObject>> all;
    all.reserve(32);
    // Empties the lists but keeps the group names, then files every living figure anew, so changes
    // in visibility or group take effect here.
    for (auto& [name, list] : menuObjects) {
        all.insert(all.end(), list.begin(), list.end());
        list.clear();
    }
    for (const Ref<SceneObject>& o : all) {
        if (!Alive(o))
            continue;
        std::string group = currentMenuGroup;
        bool hidden = false;
        for (const Ref<Core::MWBehaviour>& c : o->GetAllInChildren<Core::MWBehaviour>(true))
            if (auto* f = dynamic_cast<Core::IMenuFilterVisibility*>(c.Get()); f && !f->CanShow())
                hidden = true;
        // A filter that refuses outranks the figure's own group; a figure without a layout element
        // goes to the shown group, wherever it was before.
        if (hidden)
            group = hiddenGroup;
        else if (Core::IMenuLayoutElement* e = Core::MWUtilities::FindInterface<Core::IMenuLayoutElement>(*o))
            group = e->GetGroupString();
        AddToGroupInternal(*o, group);
    }
    Engine::Transform& row = *objects;
    while (row.ChildCount() > 0) {
        Engine::Transform* first = row.Child(0);
        first->SetPosition(hidePosition);
        first->SetParent(nullptr, true);
    }
    const Group shown = GroupOf(currentMenuGroup);
    for (const Ref<SceneObject>& o : shown) {
        if (!Alive(o))
            continue;
        // Each figure goes in at index 0, so the row shows the group from its last figure to its
        // first.
        AddObjectToCurrentMenu(*o, false, true);
        if (Ref<Core::MWDraggableObject> d = o->Get<Core::MWDraggableObject>()) {
            d->UpdateSorting(32000, Core::SpriteLayer::S_DRAGGABLE);
            if (Ref<Core::MWPhysics> p = d->Physics()) {
                // A kinematic body is not pulled down by gravity, so the figure keeps to the place
                // the row gives it.
                p->SetSimulated(true);
                p->SetKinematic(true);
            }
        }
        EnableDisableMenuItemPhysics(*o, false);
    }
    layout.Update(row, spaceBetwenObjects, maxNumberOfChars);
    for (const MenuLayout::MenuEntry& e : layout.entrys)
        if (Alive(e.object)) {
            Engine::Transform& t = e.object->GetTransform();
            t.SetLocalPosition({e.localOffset, 0, t.LocalPosition().z});
        }
}

// --- Each frame.

bool BottomMenu::ShouldHideMenu() const {
    MWCameraManager* cameras = Cameras();
    if (!cameras)
        return false;
    // What a finger holds decides: a draggable that is not a character closes the shelf, a
    // character does not, and anything else does once it is above y 0, where the strip ends.
    for (const MWCameraManager::HeldFinger& f : cameras->InputsWithObjects()) {
        Engine::Component* holder = f.data.holder.Get();
        if (!holder || !f.data.Input())
            continue;
        if (dynamic_cast<Core::MWDraggableObject*>(holder)) {
            if (!Core::IsACharacter(holder->Owner()))
                return true;
        } else if (holder->GetTransform().Position().y > 0) {
            return true;
        }
    }
    return false;
}

void BottomMenu::LateInFrame() {
    if (isVisible && ShouldHideMenu())
        HideMenu(false);
    if (auto it = menuObjects.find(currentMenuGroup); it != menuObjects.end()) {
        Group& list = it->second;
        std::erase_if(list, [](const Ref<SceneObject>& o) { return !Alive(o); });
        // A figure put down or pulled off the row rejoins it at the slot nearest to where it is.
        const Group copy = list;
        for (const Ref<SceneObject>& o : copy)
            if (Alive(o) && o->GetTransform().Parent() != objects.Get())
                AddObjectToCurrentMenu(*o, true, false);
    }
    const float half = layout.Update(*objects, spaceBetwenObjects, maxNumberOfChars);
    // The width is at least half the view, so a short row fits it exactly and has nowhere to
    // scroll: 4 for the row in a view 10 wide becomes 5.
    width = std::max(half, (ViewRight() - ViewLeft()) / 2);
    MoveEntries();
    SlideStep();
}

void BottomMenu::MoveEntries() {
    Engine::Transform& row = *objects;
    const float dt = Engine::DeltaTime();
    const int n = std::min(static_cast<int>(layout.entrys.size()), row.ChildCount());
    for (int i = 0; i < n; ++i) {
        Engine::Transform& child = *row.Child(i);
        const Vec2 offset = OffsetOf(child.Owner());
        const Vec2 target{layout.entrys[static_cast<std::size_t>(i)].localOffset + offset.x, yOffset + offset.y};
        const Vec3 at = child.LocalPosition();
        const Vec2 here{at.x, at.y};
        // Within 0.1 units (0.01 squared) a figure counts as arrived. Beyond that it moves by at
        // most reach, and a step that would overshoot lands on the target.
        if ((here - target).SqrMagnitude() > 0.01f) {
            const Vec2 step = target - here;
            const float len = step.Magnitude();
            const float reach = characterAnimationSpeed * dt;
            const Vec2 next = len <= reach ? target : here + step * (reach / len);
            child.SetLocalPosition({next.x, next.y, 0});
        }
        if (Core::IsACharacter(child.Owner()))
            if (Ref<Core::MWDraggableObject> d = child.Owner().Get<Core::MWDraggableObject>())
                if (Ref<Core::MWPhysics> p = d->Physics()) {
                    // Writes to the body only when something differs; a character must stay
                    // kinematic and still or it would drift from its slot.
                    if (!p->Kinematic())
                        p->SetKinematic(true);
                    if (p->Velocity() != Vec2{0, 0})
                        p->SetVelocity({0, 0});
                }
    }
}

void BottomMenu::SlideStep() {
    const float left = ViewLeft(), right = ViewRight();
    const float dt = Engine::DeltaTime();
    Vec3 p = GetTransform().Position();
    // Drops an offset that would pull an end of the row more than maxOffset into the view.
    if (p.x + offsetX - width > left + maxOffset || p.x + offsetX + width < right - maxOffset)
        offsetX = 0;
    float x = p.x + offsetX;
    // The tiles must reach both edges of the view, so this limit is hard, unlike the row's below,
    // which eases back.
    if (x - wallsWidth > left)
        x = left + wallsWidth;
    if (x + wallsWidth < right)
        x = right - wallsWidth;
    // Skipped in the frame in which OnUnderMoved set the offset. Later the offset works like a
    // speed: it is added each frame and shrinks, by about 23 percent at 60 frames a second (14 /
    // 60), so the row glides to a stop. Clamp01 keeps a slow frame from carrying it past zero.
    if (!justSet) {
        if (x - width > left)
            x = Engine::Lerp(x, left + width, 6 * dt);
        if (x + width < right)
            x = Engine::Lerp(x, right - width, 6 * dt);
        offsetX += (0 - offsetX) * Engine::Clamp01(14 * dt);
        if (std::abs(offsetX) < 0.04f)
            offsetX = 0;
    }
    // At rest it is not written again: a pose written unchanged would tell everything that follows poses (physics,
    // the cameras' kept boxes) that every figure on the shelf moved. Written, it is written as SetPosition writes it.
    Engine::Transform& t = GetTransform();
    const Vec3 to{x, 0, p.z};
    const Vec3 local = t.Parent() ? t.Parent()->InverseTransformPoint(to) : to;
    if (const Vec3 now = t.LocalPosition(); std::memcmp(&local, &now, sizeof local) != 0)
        t.SetLocalPosition(local);
    justSet = false;
}

void BottomMenu::OnUnderMoved(Vec2 delta) {
    Engine::Camera* camera = GameCamera();
    if (!MWCameraBounds::Instance() || !camera)
        return;
    float d = camera->ScreenToWorldPoint({0, 0, 0}).x - camera->ScreenToWorldPoint({delta.x, delta.y, 0}).x;
    const float left = ViewLeft(), right = ViewRight();
    const float x = WorldPositionX();
    // Past its end the row follows the finger at a quarter of the speed.
    if (x - width > left)
        d *= 0.25f;
    if (x + width < right)
        d *= 0.25f;
    float c = x + d;
    if (c - width > left)
        c = left + width;
    if (c + width < right)
        c = right - width;
    // Lets the row pass its end by maxOffset at most. In a view from -5 to 5 with x 0, width 6 and
    // d 3, the furthest fit c is 1, so a maxOffset of 1.5 cuts the offset to 2.5.
    offsetX = std::clamp(d, (c - x) - maxOffset, (c - x) + maxOffset);
    justSet = true;
}

// --- Opening and closing.

void BottomMenu::StopMoves() {
    move.Stop();
}

void BottomMenu::ShowMenu() {
    // A closing shelf refuses as well and can be opened once HideRoutine has ended.
    if (InStartRoom() || isVisible || isClosing)
        return;
    RebuildMenu();
    StopMoves();
    isClosing = false;
    move.Restart(this, ShowRoutine());
}

Engine::Routine BottomMenu::ShowRoutine() {
    // LateInFrame would close the shelf again at once for the same reason, so it does not open.
    if (ShouldHideMenu())
        co_return;
    isVisible = true;
    SetSorting("S_DRAGGABLE", 32000);
    for (auto& [name, list] : menuObjects)
        if (name != currentMenuGroup)
            for (const Ref<SceneObject>& o : list)
                if (Alive(o))
                    o->GetTransform().SetPosition(hidePosition);
    const float fromY = ViewY(), toY = activeMenuYPos;
    const float fromRow = objects->LocalPosition().y, toRow = -WallHeight();
    float progress = 0;
    while (true) {
        progress = std::min(progress + menuAnimationSpeed * Engine::DeltaTime(), 1.f);
        SetViewY(Engine::Lerp(fromY, toY, progress));
        const Vec3 r = objects->LocalPosition();
        objects->SetLocalPosition({r.x, Engine::Lerp(fromRow, toRow, progress), r.z});
        co_await Engine::EndOfFrame();
        if (progress >= 1)
            break;
    }
}

void BottomMenu::HideMenu(bool instant) {
    if (instant) {
        // The instant way also works on a closed shelf: it ends a running move and puts the view,
        // row, flags, figures and sorting straight to their closed state.
        SetViewY(RestingViewY());
        const Vec3 r = objects->LocalPosition();
        objects->SetLocalPosition({r.x, ClosedRowY(), r.z});
        StopMoves();
        isVisible = isClosing = false;
        Engine::Transform& row = *objects;
        const int n = std::min(static_cast<int>(layout.entrys.size()), row.ChildCount());
        for (int i = 0; i < n; ++i) {
            const Vec2 offset = OffsetOf(row.Child(i)->Owner());
            row.Child(i)->SetLocalPosition(
                {layout.entrys[static_cast<std::size_t>(i)].localOffset + offset.x, offset.y + yOffset, 0});
        }
        SetSorting("S_INTERACTIVE", 0);
        return;
    }
    if (!isVisible)
        return;
    StopMoves();
    isClosing = false;
    move.Restart(this, HideRoutine());
}

Engine::Routine BottomMenu::HideRoutine() {
    // Cleared before the first wait, so LateInFrame does not call for closing again and restart
    // the move each frame.
    isVisible = false;
    isClosing = true;
    const float fromY = ViewY(), toY = RestingViewY();
    const float fromRow = objects->Position().y, toRow = ClosedRowY();
    float progress = 0;
    while (true) {
        progress += menuAnimationSpeed * Engine::DeltaTime();
        SetViewY(Engine::Lerp(fromY, toY, progress));
        const Vec3 r = objects->Position();
        objects->SetPosition({r.x, Engine::Lerp(fromRow, toRow, progress), r.z});
        co_await Engine::EndOfFrame();
        if (progress > 1)
            break;
    }
    SetSorting("S_INTERACTIVE", 0);
    isClosing = false;
}

void BottomMenu::SwapGroups(const std::string& group) {
    StopMoves();
    // A stopped HideRoutine never reaches its last line, so the flag is cleared here; left set, it
    // would make ShowMenu refuse.
    isClosing = false;
    move.Restart(this, SwapRoutine(group));
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait. The group changes between closing and opening, while the row is out of
// view.
Engine::Routine BottomMenu::SwapRoutine(std::string group) {
    co_await HideRoutine();
    co_await Engine::Seconds(0.1f);
    SetActiveMenuGroup(group);
    co_await ShowRoutine();
}

// --- What closes it.

void BottomMenu::OnRoomChanged(const Core::RoomInformations& room) {
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    HideMenu(general && general->IsStartRoom(&room));
}

void BottomMenu::OnCameraMoved(float) {
    MWCameraManager* cameras = Cameras();
    // Only a finger holding nothing counts, so the view may move under a dragged figure without
    // closing the shelf.
    if (isVisible && cameras && !cameras->InputsWithoutObjects().empty())
        HideMenu(false);
}

void BottomMenu::OnPointerDownUnderMenu(Vec2) {
    HideMenu(false);
}

void BottomMenu::OnUnfocused(Ref<MWBehaviour>) {
    // Reaches the closed state within this call, with no further frames needed once focus is lost.
    HideMenu(true);
}

} // namespace Mirrowen::Menus
