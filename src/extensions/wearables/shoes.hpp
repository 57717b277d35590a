// A pair of shoes: one draggable drawing two shoes with two renderers. Lying about or carried they sit side by side;
// in a doll's shoes socket they go to the doll's feet in its current pose and follow its pose changes; on a display
// figure they stand at the figure's own places and stay there for a finger to take. Carried over
// that socket, a copy shows them worn while the carried pair fades. OnEquip and OnUnequip tell listeners when they
// are put on and taken off.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWECharacterMannequin;

using Engine::SpriteRenderer;

class MWEShoes : public Core::MWInteractive {
public:
    // The two renderers and their arrangements.
    struct ShoesStates {
        Ref<SpriteRenderer> LeftRenderer, RightRenderer;
        // Side by side, unmirrored, slightly turned: how a pair lies about.
        void DragSetup() const;
        // On the feet: the left shoe is the right one mirrored.
        void NormalSetup() const;
        void SleepSetup() const;
        bool IsDragSetup() const;
    };

    Delegate OnEquip, OnUnequip;
    ShoesStates shoesStates;
    // Read by the sorting of shoes: drawn behind the outfit.
    bool behindClothing = false;

    Ref<MWECharacterController> Character() const { return character; }
    Ref<MWECharacterMannequin> Mannequin() const { return mannequin; }
    Ref<MWEShoes> Preview() const { return tempShoes; }

    // Shows again what the preview hid, fades back in with fade, and removes the preview.
    void ResetAll(bool fade);
    // Puts the two shoes on the doll's feet for its pose.
    void ToCharacterState();
    void DressMannequin(MWECharacterMannequin& figure, Ref<MWSocket> over);
    void AddToSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) { OnOverSocketRecieve(sender, socket); }
    void ActAsPreview(Ref<MWSocket> socket, bool active);
    void UpdateColliders();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEShoes);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);
    void HandleOnStateChangedCharacter();
    void StartFadeIn();
    void StartFadeOut();
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    Engine::Routine ShowPreviewNextFrame(Ref<MWEShoes> copy);
    Ref<Core::MWDraggableObject> Draggable();
    void StandOn(const MWECharacterMannequin& figure);

    Ref<MWEShoes> tempShoes, originalShoes;
    std::vector<Ref<SpriteRenderer>> originalRenderers;
    Ref<MWECharacterController> character;
    Ref<MWECharacterMannequin> mannequin;
    Ref<MWSocket> socket;
    Engine::RoutineHandle fadein, fadeout;
};

} // namespace Mirrowen::Extensions
