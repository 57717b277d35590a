// A plaster leg cast. Dropped on a doll's shoes socket it does not stay in the socket: it hangs itself on the doll's
// body at the foot on the side it was held (held right of the socket, the doll's left leg) and hides the shoe on
// that leg while worn. Held over the socket, a see-through copy shows where it will go and the held cast dims. A doll
// wears one cast a leg: a new one pushes the old off. A worn cast follows the doll's pose, hides while the doll
// sleeps and stays on across a restart. Picked up, it gives the shoe back.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEShoes;

class MWELegCast : public Core::MWInteractive {
public:
    static constexpr const char* socketTag = "Default\\CharShoes";

    // Degrees added to the foot's angle, per leg and pose.
    float leftRotationStanding = 0, rightRotationStanding = 0;
    float leftRotationSitting = 0, rightRotationSitting = 0;
    bool left = false; // on the doll's left leg, the one at its socket's greater x

    // Places the cast on its leg of the doll it hangs on.
    void SetVisuals();
    // Off the doll: touchable again, upright, unmirrored and falling.
    void Discard();
    // Shows or shrinks to nothing the shoe on the cast's leg.
    void ToggleShoes(bool show);

    // The preview side, also driven by a multi-look wearable whose look is a cast.
    void Preview_Set(Ref<MWSocket> socket);
    void Preview_Update(Vec2 position);
    void Preview_Reset() { ToggleShoes(false); }
    void SetPreview(Ref<MWELegCast> other);
    Ref<Engine::SpriteRenderer> GetRenderer() const { return spriteRenderer; }
    void SetRenderer(Ref<Engine::SpriteRenderer> r) { spriteRenderer = r; }

    Ref<MWECharacterController> Character() const { return character; }
    Ref<MWELegCast> Preview() const { return preview; }
    bool IsPreview() const { return isPreview; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWELegCast);
    static bool IsShoesSocket(const MWSocket* socket);
    // The doll the cast hangs below, unless the cast sits in a socket.
    Ref<MWECharacterController> HangingOn() const;
    // The nearest socket that holds the cast below its doll (or anywhere, without a doll). A doll seated on a
    // chair or lying in a bed is itself in a socket: that one does not count.
    Ref<MWSocket> SocketHoldingCast() const;
    void GetExistingCasts(Ref<MWSocket> socket);
    void FullCharacterRefresh(Ref<MWSocket> socket);
    void TakeShoes(Ref<MWSocket> socket);
    Ref<Engine::SpriteRenderer> ShoeOnItsLeg() const;
    bool HeldLeftOf(const MWSocket& socket) const;
    void TakeOff();
    void Listen(bool on);
    void ShowWorn(Ref<MWELegCast> cast);

    void ChangeState(CharState state);
    void Refresh(Ref<MWBehaviour> sender);
    void ChangeShoes(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);
    void ChangeShoesExit(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable, Vec2 position);
    void ChangeShoesPreview(Ref<Core::MWDraggableObject> draggable, Vec2 position);
    void Pooled(Ref<MWBehaviour> sender);
    void WhenSaving() override;
    void WhenLoaded() override;

    void StartFadeIn();
    void StartFadeOut();
    Engine::Routine Fade(float step, float until);
    Engine::Routine Setup();
    Engine::Routine RestoreDiscard(Ref<MWSocket> socket);
    Engine::Routine PreviewShoes(Ref<MWSocket> socket);

    Ref<MWECharacterController> character;
    Ref<MWECharacterController> listened;
    Ref<MWSocket> listenedSocket;
    Ref<Core::MWDraggableObject> draggable;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<MWEShoes> shoes;
    Ref<MWELegCast> preview;
    Ref<MWSocket> theSocket;
    Vec3 posLeft, posRight;
    Engine::Quat rotLeft, rotRight;
    Ref<MWELegCast> castLeft, castRight;
    Engine::RoutineSlot fade;
    bool isPreview = false;
    bool hidShoe = false;
};

} // namespace Mirrowen::Extensions
