// The pool manager. Objects in a room are never made by the game's logic: each exists from the start, identified by
// an MWIdentifier, and hides while unused. The manager keeps the registry of identifiers, finds an unused instance of
// a kind by number, and decides what destroying an object means: a destroy hook may take it back into a pool; one
// that came from another app leaves for real; any other carried object goes back to its place and, after 30 s
// unseen, grows back into view.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/singletons/manager_singleton.hpp"
#include "engine/audio/audio_clip.hpp"

namespace Mirrowen::Core {

class IReturnsToPlace;

class MWPoolManager : public ManagerSingleton<MWPoolManager> {
public:
    struct IdentifierHolder {
        int ID = 0; // the identifier's number when it registered
        Ref<MWIdentifier> Identifier;
    };
    // Orders holders by number: negative, zero or positive as a is below, equal to or above b.
    struct IdentifierHolderComparer {
        int operator()(const IdentifierHolder& a, const IdentifierHolder& b) const {
            return a.ID < b.ID ? -1 : (a.ID > b.ID ? 1 : 0);
        }
    };

    // A pending pop-back: the object waits hidden at its place for 30 s, then grows to full size, faster and faster.
    class ObjectIntroAnimation {
    public:
        explicit ObjectIntroAnimation(Ref<MWBehaviour> draggable);
        // True once the object is back at full size.
        bool UpdateAnimation();
        void Complete();
        const Ref<MWBehaviour>& Draggable() const { return draggable_; }
        IReturnsToPlace* Target() const;

        float instanceCreationTime = 0;
        float speed = 0;

    private:
        Ref<MWBehaviour> draggable_;
        bool hadTouch_ = false; // touchable when it was sent back, so it is made touchable again
    };

    // Shared assets: the particle effects food shows when eaten and cooked, and the sounds of a sleeping character
    // (any, a girl, a baby).
    Ref<Engine::SceneObject> foodParticle;
    Ref<Engine::SceneObject> cookParticle;
    Ref<Engine::AudioClip> sleepAudioGeneral;
    Ref<Engine::AudioClip> sleepAudioGirl;
    Ref<Engine::AudioClip> sleepAudioBaby;

    int Order() const override { return 60; }
    void HandleAwake() override;
    void HandleUpdate() override;

    void AddItem(Ref<MWIdentifier> identifier);
    void RemoveItem(const MWIdentifier* identifier);
    // An unused instance of that kind: an inactive registered object of this game, or none.
    Engine::SceneObject* GetObject(int objID);
    // maxCount 0 means no limit; shouldAccept may be empty.
    std::vector<Engine::SceneObject*> GetObjectsFromList(const std::vector<int>& objectsID, int maxCount,
                                                         bool (*shouldAccept)(Engine::SceneObject&) = nullptr);
    // Among the direct children of t, each child used at most once, in the order of objectsID.
    std::vector<Engine::SceneObject*> GetObjectsFromChild(const std::vector<int>& objectsID, Engine::Transform& t,
                                                          int maxCount, bool (*shouldAccept)(MWIdentifier&) = nullptr);
    // The same into out, whose memory a spawner keeps from one spawn to the next.
    void GetObjectsFromChild(const std::vector<int>& objectsID, Engine::Transform& t, int maxCount,
                             std::vector<Engine::SceneObject*>& out, bool (*shouldAccept)(MWIdentifier&) = nullptr);
    Engine::SceneObject* GetObjectFromChild(int objectID, Engine::Transform& t);

    // A destroy hook answers false when its owner took care of the object itself. Hooks go with their owner.
    template <auto Method, class C>
    void StartListenToDestroy(C* self) {
        onDestroyDraggable.push_back({Engine::RefBase(self), self, &HookThunk<Method, C>});
    }
    template <auto Method, class C>
    void StopListenToDestroy(C* self) {
        for (auto it = onDestroyDraggable.begin(); it != onDestroyDraggable.end(); ++it)
            if (it->self == self && it->thunk == &HookThunk<Method, C>) {
                onDestroyDraggable.erase(it);
                return;
            }
    }

    void DestroyGameObject(MWBehaviour& obj) { DestroyGameObject(obj, true); }
    void DestroyGameObject(MWBehaviour& obj, bool animateBack);

    // Stable, by ID ascending.
    static void Sort(std::vector<IdentifierHolder>& list);

    const std::vector<IdentifierHolder>& Objects() const { return objects_; }
    // Whether the registry waits to be sorted before its next look-up.
    bool RequireSort() const { return requireSort; }
    const std::vector<ObjectIntroAnimation>& ObjectAnimations() const { return objectAnimations_; }
    // Shows every waiting object at full size at once; runs before every save and load.
    void CompletePendingAnimations();

private:
    struct Hook {
        Engine::RefBase owner;
        void* self = nullptr;
        bool (*thunk)(void*, MWBehaviour&) = nullptr;
    };
    template <auto Method, class C>
    static bool HookThunk(void* self, MWBehaviour& obj) {
        return (static_cast<C*>(self)->*Method)(obj);
    }
    void SortIfNeeded();

    std::vector<Hook> onDestroyDraggable;
    std::vector<IdentifierHolder> objects_;
    std::vector<ObjectIntroAnimation> objectAnimations_;
    bool requireSort = false; // set by every addition, cleared by each sort
    IdentifierHolderComparer comparer;
};

} // namespace Mirrowen::Core
