// The hair-colour hood of the make-up room and the conditioner bottles that pour into it. A bottle tipped over the
// hood's intake colours the liquid at once and the hood's bubbles and tinted parts a second later. A tap on the
// hood, with someone in its seat, lowers or raises the top in half a second; while it is down her hat and wig
// places are empty and shut, and two and a half seconds after it came down (or after a pour while it is down) her
// hair takes the liquid's colour. Nobody in the seat holds another doll in her hands. The hood comes up at every
// start of the game.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowHairConditionerMachine : public MWBehaviour {
public:
    Ref<Engine::SceneObject> top, liquid;
    Ref<MWSocket> charSocket;
    std::vector<Core::SensitiveType> disableSockets;
    // The hood's outline raised, lowered over a grown-up, a teenager or a child, and lowered over a baby.
    Ref<Engine::SceneObject> upBxcd, adultBxcd, babyBxcd;
    Ref<Engine::AudioClip> goeson, goesoff, onloop;
    Ref<Engine::SceneObject> colliderDown, colliderUp, liquidAnim, buttonOff, buttonOn;

    // Raised when the top starts to come down.
    Delegate OnConditionerStart;

    // The seated doll's hair takes the liquid's colour in 2.5 s, unless the top moves or she leaves first.
    void InvSetHairColor();
    void SetHairColor();
    bool IsUp() const { return isUp; }
    bool Moving() const { return moving.IsRunning(); }
    Ref<MWDraggableObject> Seated() const { return charDrag; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowHairConditionerMachine);
    void Clickable_OnPointerDown();
    void CharSocket_OnReceivedObject(Ref<MWDraggableObject> object);
    void CharSocket_OnRemovedObject(Ref<MWDraggableObject> object);
    void HandReceived(Ref<MWDraggableObject> object);
    void StartMove();
    Routine HandleTop(bool state);
    void ToggleSockets(MWDraggableObject& draggable, bool enable);
    void ShowLook(bool down);
    void ListenToHands(MWDraggableObject& seated, bool listen);

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    bool isUp = true;
    Ref<MWDraggableObject> charDrag;
    Ref<MWAudioController> oncontr, offcontr, loopcontr;
    RoutineSlot moving;
    Held deaf, outlineOff;
};

// The hood's intake, where the bottles pour.
class MWCFashionShowHairConditionerColors : public MWBehaviour {
public:
    Ref<Engine::SceneObject> liquidAnimation;
    std::vector<Ref<Engine::SceneObject>> coloringSprites;
    Ref<MWCFashionShowHairConditionerMachine> machine;
    Ref<Engine::AudioClip> pouringSound;

    void SetLiquidColor(Color color);
    void SetColor(Color color);
    Ref<MWDraggableObject> Pouring() const { return drag; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowHairConditionerColors);
    void Socket_OnDraggableEnterOverMe(Ref<MWDraggableObject> bottle, Vec2 position);
    void Socket_OnDraggableHoldOverMe(Ref<MWDraggableObject> bottle, Vec2 position);
    void Drag_OnPointerUp();
    Routine CallColorchange(Ref<MWDraggableObject> bottle);
    void EndPour(MWDraggableObject& bottle);

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> drag;
    Ref<MWAudioController> pouring;
};

} // namespace Mirrowen::Locations
