// A thing that piles on things of its own kind: plates, folded clothes, books. Dropped on a pile of the same ID it
// joins it; a drag on the pile takes its top item into the finger; the pile moves, falls and sits in sockets as one
// object. A pile belongs to its bottom item: the others are children of the bottom's "Stack" holder, laid out at
// fixed offsets (or on the item below with precisePlacement), and keep no pile of their own. Distances are world
// units, times seconds.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEStackable : public Core::MWInteractive {
public:
    // Raised on the bottom item: the item that joined or left, then the bottom itself.
    Delegate OnStack, OnStackParent, OnUnstack, OnUnstackParent;

    std::string ID;       // the kind of item; only equal IDs stack. Must not be empty
    bool canStack = true; // may join piles, and piles may grow on it
    bool canStackOnTopOfThis = true;
    bool unstackWhenDestroyed = false; // going back to the pool takes the whole pile along
    int stackLimit = -1;               // most items in a pile on this one, the bottom included; negative: no limit
    Ref<Engine::AudioClip> stackingSound;
    bool precisePlacement = false; // each item rests on the collider of the one below
    float stackHeightOffset = 0.3f, stackDepthOffset = -0.01f;
    float stackCheckDistance = 0.1f; // largest horizontal gap for a drop to join
    Engine::Color selectedColor{0, 1, 0, 1};
    // On the bottom item, the pile from bottom to top (an authored pile lists its members here); empty elsewhere.
    std::vector<Ref<MWEStackable>> stack;
    // On a member, the bottom of its pile; on a held item, the pile it would join.
    Ref<MWEStackable> stackParent;

    // Joins the pile of parent (its bottom) when it may, to sit in socket (none: where the pile sits now). Returns
    // the new bottom, or none.
    Ref<MWEStackable> AddToStackParent(Ref<MWEStackable> parent, Ref<MWSocket> socket);
    Ref<MWEStackable> AddToStack(bool refresh, bool playSound);
    // Puts this item at its place on its stack parent's pile, before any layout.
    void CustomMoveToPlace();
    // Takes the item out of its pile (all of them without one); the members as they were before.
    std::vector<Ref<MWEStackable>> UnStack(Ref<MWEStackable> stackable);
    Ref<MWEStackable> GetStackParent() const { return stackParent; }
    void SetStackParent(Ref<MWEStackable> p) { stackParent = p; }
    void Select(bool doit);
    bool CheckStackability(Ref<MWEStackable> target, Ref<MWSocket> socket);
    bool CheckStackLimit(int mystack);
    void Parent_RefreshStack();

    Ref<Core::MWClickableObject> Unstacker() const { return unstacker; }
    Ref<Engine::BoxCollider2D> UnstackCollider() const { return unstackCollider; }
    Engine::Transform* StackHolder() const { return stackHolder; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnAir(Ref<MWBehaviour> sender) override;

private:
    MW_REFLECTED(MWEStackable);
    bool ShouldIgnoreSocket(Ref<MWSocket> socket);
    bool StackablesTouching(Core::IInput* input);
    bool CheckIfFitsIntoSocket(MWEStackable& target, Ref<MWSocket> socket);
    void OnUnstackDown(Vec2 position);
    std::vector<Ref<MWEStackable>> Parent_RemoveFromStack(Ref<MWEStackable> stackable);
    void MakeFree();
    void SetSubRigidBodies(bool enable);
    void RemoveMember();
    void DestroyPile();
    void Tint(bool doit);
    Engine::Routine Layout();

    Ref<MWDraggableObject> draggable;
    Ref<Core::MWClickableObject> unstacker;
    Ref<Engine::BoxCollider2D> unstackCollider;
    Ref<Engine::Rigidbody2D> unstackRigidBody;
    Engine::Transform* stackHolder = nullptr;
    Ref<Core::MWSprites> sprites;
    std::vector<Ref<Engine::SpriteRenderer>> spriteRenderers;
    std::vector<Engine::Color> spriteColors;
    std::vector<Ref<Engine::Rigidbody2D>> disabledList;
    bool overrideReparenting = false;
    bool selected = false;
};

// On a socket: what sits in it does not stack, and piles higher than maxNumberOfStack members are refused.
class MWEStackSocket : public MWBehaviour {
public:
    int maxNumberOfStack = 0;
    Ref<MWSocket> socket;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEStackSocket);
    bool Ignore(Ref<MWDraggableObject> draggable, Vec2 position);
    void Received(Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Extensions
