/*
 * Keeps a list of registered objects that is sorted by number only when a look-up or removal needs
 * it, and searches it by binary search. Destroying an object runs the hooks, then lets it leave,
 * hides it or returns it to its place, where an animation entry may be queued. HandleUpdate
 * advances the queued entries and drops the finished ones. Entries hold handles and look their
 * object up again at each step, since it can vanish during the wait.
 */
#include "core/pools/mw_pool_manager.hpp"

#include <algorithm>

#include "core/objects/sharing_hooks.hpp"
#include "core/pools/returns_to_place.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

namespace {
constexpr float WaitBeforeGrowing = 30.f; // seconds unseen at its place
constexpr float HiddenScale = 0.0001f;

void SetSpritesScale(Engine::Transform& sprites, float s) {
    sprites.SetLocalScale({s, s, sprites.LocalScale().z});
}
} // namespace

void MWPoolManager::HandleAwake() {
    if (Instance)
        objects_.clear(); // the scene was loaded again
    ManagerSingleton::HandleAwake();
    onDestroyDraggable.clear();
    // Removed before it is added, so that a repeated awake does not leave the same method
    // subscribed twice.
    MWSharingHooks::onBeforeSave.Remove<&MWPoolManager::CompletePendingAnimations>(this);
    MWSharingHooks::onBeforeLoad.Remove<&MWPoolManager::CompletePendingAnimations>(this);
    MWSharingHooks::onBeforeSave.Add<&MWPoolManager::CompletePendingAnimations>(this);
    MWSharingHooks::onBeforeLoad.Add<&MWPoolManager::CompletePendingAnimations>(this);
}

// Appending can break the order, so the flag defers one sort to the next look-up, however many
// objects register in between.
void MWPoolManager::AddItem(Ref<MWIdentifier> identifier) {
    objects_.push_back({identifier->ID, identifier});
    requireSort = true;
}

// Insertion sort, cheap when a few additions follow a sorted list. With numbers 5, 9, 7 the 7 is
// lifted out, 9 moves right, 5 stops the loop and 7 lands between them. Only a strictly greater
// entry moves, which keeps equal numbers in their order of registration.
void MWPoolManager::Sort(std::vector<IdentifierHolder>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        IdentifierHolder held = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && IdentifierHolderComparer{}(list[j - 1], held) > 0; --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(held);
    }
}

void MWPoolManager::SortIfNeeded() {
    if (!requireSort)
        return;
    Sort(objects_);
    requireSort = false;
}

void MWPoolManager::RemoveItem(const MWIdentifier* identifier) {
    SortIfNeeded();
    // The destroyed component's handle no longer resolves, so it is matched by its slot.
    const Engine::RefBase target(identifier);
    // The number narrows the search to holders of the same kind, then the handle picks the right
    // one. The component's ID must therefore still be the number stored when it registered.
    MWUtilities::BinarySearchRemove<IdentifierHolder>(
        objects_, IdentifierHolder{identifier->ID, {}}, comparer,
        [&](const IdentifierHolder& h) { return static_cast<const Engine::RefBase&>(h.Identifier) == target; }, true);
}

// Takes the earliest registered match whose own active flag is off. It reserves nothing: until the
// caller activates the object, the same number can yield it again. An object with no IShareOrigin
// counts as belonging to this game.
Engine::SceneObject* MWPoolManager::GetObject(int objID) {
    SortIfNeeded();
    for (const IdentifierHolder& h : MWUtilities::BinarySearchRange(objects_, IdentifierHolder{objID, {}}, comparer)) {
        MWIdentifier* id = h.Identifier.Get();
        if (!id || id->Owner().ActiveSelf())
            continue;
        const IShareOrigin* share = MWUtilities::FindInterface<IShareOrigin>(id->Owner());
        if (!share || share->IsFromThisGame())
            return &id->Owner();
    }
    return nullptr;
}

std::vector<Engine::SceneObject*> MWPoolManager::GetObjectsFromList(const std::vector<int>& objectsID, int maxCount,
                                                                    bool (*shouldAccept)(Engine::SceneObject&)) {
    std::vector<Engine::SceneObject*> out;
    for (int id : objectsID) {
        if (maxCount != 0 && static_cast<int>(out.size()) >= maxCount)
            break;
        if (Engine::SceneObject* o = GetObject(id); o && (!shouldAccept || shouldAccept(*o)))
            out.push_back(o);
    }
    return out;
}

std::vector<Engine::SceneObject*> MWPoolManager::GetObjectsFromChild(const std::vector<int>& objectsID,
                                                                     Engine::Transform& t, int maxCount,
                                                                     bool (*shouldAccept)(MWIdentifier&)) {
    std::vector<Engine::SceneObject*> out;
    GetObjectsFromChild(objectsID, t, maxCount, out, shouldAccept);
    return out;
}

void MWPoolManager::GetObjectsFromChild(const std::vector<int>& objectsID, Engine::Transform& t, int maxCount,
                                        std::vector<Engine::SceneObject*>& out, bool (*shouldAccept)(MWIdentifier&)) {
    // The test only looks at a child, so one list serves every call.
    thread_local std::vector<MWIdentifier*> gathered;
    gathered.clear();
    out.clear();
    for (Engine::Transform* child : t.Children())
        if (Ref<MWIdentifier> id = child->Owner().Get<MWIdentifier>())
            gathered.push_back(id.Get());
    for (int id : objectsID) {
        const auto it = std::find_if(gathered.begin(), gathered.end(), [&](MWIdentifier* g) { return g->ID == id; });
        if (it == gathered.end() || (shouldAccept && !shouldAccept(**it)))
            continue;
        out.push_back(&(*it)->Owner());
        // A used child leaves the list, so a repeated number needs another child. With numbers 3,
        // 3, 5 and children 3 and 5, the second 3 finds nothing and out holds two objects.
        gathered.erase(it);
        if (maxCount != 0 && static_cast<int>(out.size()) >= maxCount)
            break;
    }
}

Engine::SceneObject* MWPoolManager::GetObjectFromChild(int objectID, Engine::Transform& t) {
    for (Engine::Transform* child : t.Children())
        if (Ref<MWIdentifier> id = child->Owner().Get<MWIdentifier>(); id && id->ID == objectID)
            return &child->Owner();
    return nullptr;
}

void MWPoolManager::DestroyGameObject(MWBehaviour& obj, bool animateBack) {
    bool ok = true;
    for (std::size_t i = 0; i < onDestroyDraggable.size();) {
        if (!onDestroyDraggable[i].owner) {
            onDestroyDraggable.erase(onDestroyDraggable.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Copied and stepped past before the call, since a hook that adds or removes listeners
        // changes the vector a reference would point into.
        const Hook hook = onDestroyDraggable[i++];
        // The call stands left of &&, so an earlier false does not keep this hook from running.
        ok = hook.thunk(hook.self, obj) && ok;
    }

    if (IShareOrigin* share = MWUtilities::FindInterface<IShareOrigin>(obj.Owner());
        ok && MWSharingHooks::sharingEnabled && share && !share->IsFromThisGame()) {
        if (share->LeaveToRestore())
            return;
    }

    IReturnsToPlace* d = MWUtilities::FindInterface<IReturnsToPlace>(obj.Owner());
    if (!d) {
        obj.Owner().SetActive(false);
        return;
    }
    if (!obj.Owner().ActiveInHierarchy())
        return;
    d->ResetToInitialPosition(true);
    if (animateBack)
        objectAnimations_.emplace_back(Ref<MWBehaviour>(&obj));
}

void MWPoolManager::HandleUpdate() {
    for (std::size_t i = 0; i < objectAnimations_.size();) {
        ObjectIntroAnimation& a = objectAnimations_[i];
        // Erasing moves the next entry into slot i, so the index advances only when nothing is
        // erased.
        if (!a.Target() || a.UpdateAnimation())
            objectAnimations_.erase(objectAnimations_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Skips the rest of the wait and the growth, so that a save or load does not meet objects whose
// sprites are still tiny or switched off.
void MWPoolManager::CompletePendingAnimations() {
    for (ObjectIntroAnimation& a : objectAnimations_) {
        IReturnsToPlace* d = a.Target();
        if (!d)
            continue;
        if (Engine::Transform* sprites = d->SpritesTransform()) {
            sprites->Owner().SetActive(true);
            SetSpritesScale(*sprites, 1);
        }
        a.Draggable()->Owner().SetActive(true);
        a.Complete();
    }
    objectAnimations_.clear();
}

MWPoolManager::ObjectIntroAnimation::ObjectIntroAnimation(Ref<MWBehaviour> draggable)
    : instanceCreationTime(Engine::Time()), draggable_(std::move(draggable)) {
    IReturnsToPlace* d = Target();
    if (!d)
        return;
    if (Engine::Transform* sprites = d->SpritesTransform()) {
        SetSpritesScale(*sprites, HiddenScale);
        sprites->Owner().SetActive(false);
    }
    // Touch is switched off only if it was on, and hadTouch_ records that, so Complete does not
    // make an object touchable that was not before.
    if (d->Touchable()) {
        hadTouch_ = true;
        d->SetTouchable(false);
    }
}

IReturnsToPlace* MWPoolManager::ObjectIntroAnimation::Target() const {
    MWBehaviour* b = draggable_.Get();
    return b ? MWUtilities::FindInterface<IReturnsToPlace>(b->Owner()) : nullptr;
}

bool MWPoolManager::ObjectIntroAnimation::UpdateAnimation() {
    IReturnsToPlace* d = Target();
    Engine::Transform* sprites = d ? d->SpritesTransform() : nullptr;
    if (!sprites)
        return true;
    if (Engine::Time() < instanceCreationTime + WaitBeforeGrowing) {
        SetSpritesScale(*sprites, HiddenScale);
        return false;
    }
    if (!sprites->Owner().ActiveSelf())
        sprites->Owner().SetActive(true);
    // The speed is the distance covered in one frame. At a steady 60 frames a second it gains
    // 1/120 per frame, so the distance of about 1.414 from hidden to (1, 1) is done in the 18th
    // frame, after 0.3 s.
    speed += Engine::DeltaTime() * 0.5f;
    const Engine::Vec3 s = sprites->LocalScale();
    Vec2 now{s.x, s.y};
    const Vec2 toFull = Vec2::One() - now;
    const float distance = toFull.Magnitude();
    // The last step lands exactly on full size instead of passing it.
    now = distance <= speed || distance == 0 ? Vec2::One() : now + toFull / distance * speed;
    sprites->SetLocalScale({now.x, now.y, s.z});
    if ((now - Vec2::One()).SqrMagnitude() < 1e-10f) {
        Complete();
        return true;
    }
    return false;
}

void MWPoolManager::ObjectIntroAnimation::Complete() {
    IReturnsToPlace* d = Target();
    if (!d)
        return;
    if (hadTouch_)
        d->SetTouchable(true);
    d->AfterPopBack();
}

MW_REGISTER(MWPoolManager, Engine::DataAsset) {
    // Fields and names pair up by position, so both lists must change together.
    type.Fields<&MWPoolManager::foodParticle, &MWPoolManager::cookParticle, &MWPoolManager::sleepAudioGeneral,
                &MWPoolManager::sleepAudioGirl, &MWPoolManager::sleepAudioBaby>(
        "foodParticle", "cookParticle", "sleepAudioGeneral", "sleepAudioGirl", "sleepAudioBaby");
}

} // namespace Mirrowen::Core
