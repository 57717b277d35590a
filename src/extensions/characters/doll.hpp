// The doll: the figure a child carries from room to room, seats on chairs, lays in beds, dresses and hands things to.
// It sits on a draggable and follows its pointer and socket events. A doll has a body type and a gender, a pose, a
// face whose eyes blink on their own, two hair layers, and thirteen body sockets (hands, mouth, hat, shoes, outfit,
// wig, neck, mask, glasses, accessory and the two gloves) that hold what it carries and wears. Its sprites, touch
// outline and the places of its parts per pose come from the pose table (MWECharacterDataHolder). Times are seconds
// of game time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/objects/shared_character.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "extensions/characters/figure_blink.hpp"
#include "extensions/characters/figure_pose.hpp"
#include "extensions/characters/figure_touch.hpp"

namespace Mirrowen::Extensions {

class MWEVisibility;
using Engine::SpriteRenderer;

class MWECharacterController : public Core::MWInteractive,
                               public Core::ISharedCharacter,
                               public Core::IMenuLayoutElement {
public:
    // The renderers of the doll, and the switches between its poses and eye states. Mannequins use it too.
    struct CharacterVisualData {
        Ref<Engine::Sprite> standSprite, sitSprite;      // from the pose table at run time; not stored
        Ref<Engine::Sprite> hairSprite, hairSafeSprite;  // the hair, and the short one worn under hats and masks
        Ref<SpriteRenderer> hairRenderer, hairRenderer2; // front hair and the back layer
        Ref<SpriteRenderer> headRenderer;                // placed per pose
        Ref<SpriteRenderer> rightShoe, leftShoe;         // set only while a pair of worn shoes is being placed
        Ref<SpriteRenderer> eyesCloseRenderer, eyesOpenRenderer, eyesLaughRenderer; // one shows at a time
        Ref<SpriteRenderer> makeupRenderer;
        Engine::Color originalLipsColor{1, 0, 0, 1};
        Engine::Color originalHairColor{0, 1, 1, 1};
        bool isMakeupChanged = false, isLipsColorChanged = false, isHairColorChanged = false;
        Ref<SpriteRenderer> bodyRenderer; // placed per pose

        void NormalHair();
        void SafeHair(bool showSecondaryHair);
        void OpenEyes();
        void CloseEyes();
        void LaughingEyes(bool laughing);
        bool AreEyesOpen() const;
        bool IsLaughing() const;
        void ChangeToStand();
        void ChangeToSit();
        void ChangeToSleep();
    };

    // The body sockets, all placed per pose. Their tags decide what each takes.
    struct CharacterSocketData {
        Ref<MWSocket> leftHand, rightHand, hat;
        Ref<MWHovering> mouth;
        Ref<MWSocket> shoes, outfit, wig, neck, mask, glasses, accesory, gloveLeft, gloveRight;
    };

    // The parts of the doll whose local transforms the pose table keeps per pose.
    using PoseSavedPart = Extensions::PoseSavedPart<MWECharacterController>;
    static const std::vector<PoseSavedPart>& PoseSavedParts();
    // The part at the end of the path, or null when the path leads nowhere or to a missing component.
    Engine::Component* GetObjectFromPath(const std::vector<std::string>& path);

    // Every doll whose component was enabled when it was created, until it is destroyed.
    static inline std::vector<Ref<MWECharacterController>> characters;

    static constexpr float clickInterval = FigureTouch::clickInterval;
    static constexpr float holdNotMoveTime = FigureTouch::holdNotMoveTime;

    // --- Events: the pose events come while charState still tells the old pose.
    Engine::Event<CharState> OnStateChanged;
    Delegate OnSleep, OnSit, OnStand;
    Delegate OnPointerDownEvent, OnPointerUpEvent, OnDoubleClickEvent, OnHoldNotMovedEvent;
    // Parked on the shelf (invisible) and back in its room (visible); dropped onto the open shelf by the child.
    Delegate OnBecameVisible, OnBecameInvisible, onManualAddToMenu;

    // --- Settings.
    CharacterBodyType bodyType = CharacterBodyType::Adult;
    CharacterGender gender = CharacterGender::Male;
    CharacterVisualData visualData;
    CharacterSocketData socketData;
    bool addToMenu = true;
    bool forcedHidden = false; // set by HideCharacter

    // --- Pose.
    CharState charState() const { return _charState; }
    void ChangeState(CharState newState, bool force);
    void ChangeToStanding() { ChangeState(CharState::Standing, true); }
    void ChangeToSit() { ChangeState(CharState::Sitting, true); }
    // Applies the pose table again, then the current pose (declared with the sharing side below).
    void EnableBody();
    void DisableBody();

    // --- Eyes. The blink cycle: open for 5 to 9 s, closed for 0.2 s; a sleeping doll keeps them closed.
    void OpenEyes();
    void CloseEyes();
    // For wake-up scenes and alarms; the lock is stored after the attempt, so a doll locked one way is not moved
    // the other way until it is unlocked.
    void OpenCharacterEyes(bool lockEyesState);
    void CloseCharacterEyes(bool lockEyesState);
    bool EyesLocked() const { return blink.Locked(); }

    // --- Hair, skin and worn items.
    void HideWig();
    void ShowWig();
    void ChangeHairColor(Engine::Color color);
    void ChangeBackHairColor();
    void ChangeSkinColor(Engine::Color color);
    // Back to the skin the body had when the doll was made.
    void ChangeSkinColorBack();

    // --- Shampoo: bubbles on the hair with their sound, gone after resetAfter seconds (at most the bubbles' own
    // duration). A second call adds a second set.
    void addShampoo(Ref<Engine::SceneObject> bubbles, Ref<Engine::AudioClip> bubbleSound, float resetAfter);
    void removeShampooPS();
    bool hasShampooPS() const;

    // --- Showing and hiding (a hidden doll is left alone by the shelf).
    void HideCharacter();
    void ShowCharacter();

    // --- Sockets.
    // The sockets a doll passes over: a baby enters no child's or baby's sockets; no doll enters a mannequin's.
    bool ShouldIgnoreSocket(Ref<MWSocket> socket);
    // A baby's hands take no pet.
    bool SocketIgnoreChecks(MWDraggableObject& draggable);
    bool SocketIgnoreChecks_Hands(Ref<MWDraggableObject> draggable, Vec2 position);
    static bool IsSeatOrBed(const MWSocket& socket);

    // --- Sound: the looping snore, made on first use.
    Ref<Core::MWAudioController> SleepAudioController();
    void SetSleepAudioController(Ref<Core::MWAudioController> c) { sleepAudioController = c; }

    // "AdultMale", "BabyFemale"... the group a doll of that kind goes to on the shelf.
    static std::string GetGroupString(CharacterBodyType bodyType, CharacterGender gender);
    // (0, defaultValue + offsetValue, pos.z).
    static Vec3 PersonalityShifter(Vec3 pos, float defaultValue, float offsetValue);

    Ref<MWDraggableObject> DraggableObject() const { return draggableObject; }

    // --- The bottom menu's shelf. A doll whose place has been out of view for a second waits on the shelf, with a
    // marker left at its place; when the place is seen again it returns there in the same pose, parent, scale and
    // sorting. A doll dropped onto the open shelf stays there until it is taken again. Sorting on the shelf is
    // 32000 on S_DRAGGABLE, 32767 while dragged over the open shelf.
    static constexpr int menuOrder = 32000, overMenuOrder = 32767;
    // The marker, made on first use under the doll's sprites.
    Ref<MWEVisibility> Visibility();
    bool IsInMenu() const;
    // Dropped there or put there, not parked: the marker is still with the doll.
    bool OwnedByMenu();
    // Being dragged over the open shelf: its placeholder holds a slot.
    bool IsReadyToGoInMenu() const;
    // The bottom of the support collider lies below world y 0, the top of the shelf.
    bool FeetsBelowGround();
    void ForceAddToMenu(bool toClosest, bool snap, bool putInAnyCategory) override;
    // As ForceAddToMenu, asking the shelf only when it does not hold the doll yet.
    void ForceAddToChar(bool toClosest, bool snap, bool putInAnyCategory);
    // Back into the world: a parked doll to its place, a dropped doll of this game far outside every view in the
    // first room, where the next check parks it again.
    void PullOutFromMenu() override;
    void VisibilityStatusChanged(bool status) { VisibilityStatusChanged(status, false); }
    void VisibilityStatusChanged(bool status, bool pull);
    void SaveState();
    void RestoreState(bool fullRestore);
    void SetVisibilityParent();
    // The drop zone while dragged: the placeholder follows the doll along the open shelf's row.
    void CheckMenu();
    Vec3 SavedLocalPos() const { return savedPos; }
    Engine::Quat SavedRotation() const { return savedRotation; }
    // The marker left at the doll's place, if one was made (Visibility makes one).
    Ref<MWEVisibility> PlaceMarker() const { return visibility; }
    void SetSavedLocalPos(Vec3 p) { savedPos = p; }

    // --- What the shelf asks of its entries: the lift that stands the doll's feet on the row.
    Vec2 GetOffsetInMenu() override;
    std::string GetGroupString() const override { return GetGroupString(bodyType, gender); }

    // --- What the sharing service asks of a travelling figure.
    bool ControllerEnabled() const override { return Enabled(); }
    bool ForcedHidden() const override { return forcedHidden; }
    bool AddToMenu() const override { return addToMenu; }
    void RemoveFromMenu() override;
    void ForceUpdatePositions() override;
    void ResetVisibility() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketUp(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWECharacterController);
    void SocketRecieve(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void FaceLayout();
    void StopSleepSound();
    void StartSleepSound();
    void RefitSupportAtRestScale();
    std::vector<Ref<MWSocket>> ReceivingSockets() const;
    void SocketUpdated();
    void DestroyVisibility();
    void MarkerReport(bool visible);
    void PlaceMarkerAtBounds(bool refreshWidth);
    bool MarkerUnderSprites();
    void TakePlaceholderBack();
    void SetSorting(int order, Core::SpriteLayer layer);
    std::vector<Ref<MWSocket>> MarkerSockets() const;

    CharState _charState = CharState::Standing;
    FigureTouch touch;
    FigureBlink blink;
    Ref<MWDraggableObject> draggableObject;
    Engine::Color hairColor;
    Engine::Color skinColor;
    Ref<Core::MWAudioController> sleepAudioController;
    Ref<Core::MWAudioController> _shampooAudio;
    Engine::RoutineSlot fadeOutSoundRoutine;

    Ref<MWEVisibility> visibility;
    Vec3 savedPos, savedScale{1, 1, 1};
    Engine::Quat savedRotation;
    Ref<Engine::Transform> savedParent;
    CharState savedState = CharState::Standing;
    bool savedKinematic = false;
    int lastOrder = 0;
    Ref<Engine::SceneObject> empty; // the placeholder, "menuEmpty"
    float supportColliderOffset = 0;
};

} // namespace Mirrowen::Extensions
