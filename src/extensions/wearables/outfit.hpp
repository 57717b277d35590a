// An outfit: the wearable that goes into a doll's outfit socket. Off the body it shows its folded look; on a body it
// shows the drawn set for the wearer's body (adults and teenagers share one, children and babies have their own)
// and in it the standing or the sitting drawing, following the wearer's pose as it changes, at the wearer's size
// from the pose table. Baby outfits only fit babies, and other outfits only the other bodies. Only folded outfits
// stack. Its preview is made already dressed for the doll under the finger.
#pragma once

#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWECharacterMannequin;

class MWEClothing : public MWEClothItem {
public:
    enum class ClothStateType : std::int32_t { Standing = 0, Sitting = 1, Folded = 4 };

    // The drawings of one body: either may be absent.
    struct StateObjects {
        Ref<Engine::SceneObject> standing, sitting;
        // Each present drawing is active exactly when it is the one given.
        void Enable(const Engine::SceneObject* which) const;
        void ToStand() const;
        void ToSit() const;
        void HideAll() const { Enable(nullptr); }
        bool operator==(const StateObjects&) const = default;
    };
    struct ClothCompatibility {
        CharacterBodyType characterType = CharacterBodyType::Adult;
        CharacterGender characterGender = CharacterGender::Male;
        StateObjects stateObjects;
        // True for no doll, or one of this body type and gender.
        bool IsCompatibleWithCharacter(const MWECharacterController* character) const;
    };

    // Raised after every state change that is carried out, with the new state.
    Engine::Event<ClothStateType> onChangedState;
    Delegate onSit, onStand, onSleep, onFolded, onHanged;
    // Raised when a player's drop (one that plays the socket's sound) dresses a doll.
    static inline Engine::Event<Ref<MWEClothing>> ShouldSendAnalyticsEvent;

    bool babySize = false;
    StateObjects adultSet, childSet, babySet;
    Ref<Engine::SceneObject> folded;
    // Rebuilt at creation from the three sets.
    std::vector<ClothCompatibility> charCompatible;
    // Read by the sorting of shoes and gloves: drawn behind this outfit.
    bool forceGlovesBack = false, forceShoesBack = false;

    ClothStateType ClothState() const { return clothState; }
    // The set in use; the first of charCompatible until one is chosen.
    const StateObjects* CurrentStateObjects();

    void ChangeState(ClothStateType state, bool forceUpdate);
    // Takes the doll's body set and pose; with resize, its size too.
    void ChangeToCharacter(MWECharacterController& character, bool resize);
    // Takes the figure's body set (the first for its body), its one pose and its size.
    void ChangeToCharacter(MWECharacterMannequin& mannequin);
    void ChangeToFolded();
    void HideAll();
    // Runs the receive steps as if that socket had just received the outfit.
    void AddToSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) { OnOverSocketRecieve(sender, socket); }
    void ActAsPreview(Ref<MWSocket> socket, bool active) override;

    // The two vetoes on the draggable: a body this outfit does not fit in size, and one with no set for it.
    bool DoesNotFit(Ref<MWSocket> socket);
    void FitMannequinBox(CharacterBodyType body);
    bool OverBadCharacter(Ref<MWSocket> socket);
    // The pose table's body scale for that body, (1, 1) without an entry.
    static Vec2 GetScale(CharacterBodyType type, CharacterGender gender);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEClothing);
    void UpdateStateObjects(CharacterBodyType type, CharacterGender gender, bool ignoreGender);
    void CharacterStateChanged(CharState state);
    void Listen(MWECharacterController* character, bool on);
    void SetScale(Vec2 scale);
    void WidenFoldedCollider();
    void ShowHiddenRenderers();
    Engine::Routine UpdateScale(Vec2 scale);

    ClothStateType clothState = ClothStateType::Standing;
    const StateObjects* currentStateObjects = nullptr;
    Ref<MWECharacterController> listened;
};

} // namespace Mirrowen::Extensions
