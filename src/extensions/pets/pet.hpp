// A pet: a dog, cat, hamster, bird, lizard, sloth or bunny that a child carries like a doll, seats on seats and in
// dolls' hands, lays in beds, dresses with pet wearables, dirties, washes and dyes. It sits on a draggable and
// follows its pointer and socket events. A pet has three poses (standing, sitting, sleeping), eyes that blink on
// their own, layered body and head pictures whose layers can be dyed, an overlay of dirt, and seven body sockets.
// The places of its parts and its touch outline per pose, the dye colours and its sounds come from the pet pose
// table (MWEPetDataHolder). Carried to the left or right, it turns to face the way it goes. Times are seconds of
// game time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/objects/character_marks.hpp"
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
#include "extensions/pets/pet_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEPetController : public Core::MWInteractive, public Core::IPetMark {
public:
    using Sprites = std::vector<Ref<Engine::Sprite>>;
    using Renderers = std::vector<Ref<Engine::SpriteRenderer>>;

    // The pictures of the pet. Entry i of the sprite lists is shown by body renderer i in that pose: 0 the body,
    // 1 the fur pattern (empty without one), then further layers. Body and head renderer i are dye layer i.
    struct PetVisualData {
        Sprites standSprites, sitSprites;
        Ref<Engine::Transform> bodyTransform, headTransform; // placed per pose
        Renderers bodyRenderers, headRenderers;
        Ref<Engine::SpriteRenderer> rightShoe, leftShoe; // placed per pose
        Ref<Engine::SpriteRenderer> eyesCloseRenderer, eyesOpenRenderer;

        void ChangeToStand();
        void ChangeToSit();
        void OpenEyes();
        void CloseEyes();
        bool AreEyesOpen() const;
    };

    // The body sockets, all placed per pose.
    struct PetSocketData {
        Ref<Core::MWSocket> hat;
        Ref<Core::MWHovering> mouth;
        Ref<Core::MWSocket> shoesFront, shoesBack, outfit, neck, glasses;
    };

    // The parts of the pet whose local transforms the pose table keeps per pose.
    using PoseSavedPart = Extensions::PoseSavedPart<MWEPetController>;
    static const std::vector<PoseSavedPart>& PoseSavedParts();
    // The part at the end of the path, or null when the path leads nowhere.
    Engine::Component* GetObjectFromPath(const std::vector<std::string>& path);

    static constexpr float clickInterval = FigureTouch::clickInterval;
    static constexpr float holdNotMoveTime = FigureTouch::holdNotMoveTime;

    // --- Events. OnSit and OnStand come while charState still tells the old pose.
    Engine::Event<CharState> OnStateChanged;
    Delegate OnSleep, OnSit, OnStand;
    Delegate OnPointerDownEvent, OnPointerUpEvent, OnDoubleClickEvent, OnHoldNotMovedEvent, OnChangeColor;

    // --- Settings.
    std::vector<Engine::Color> colorShades; // the pet's own colour per dye layer
    PetBodyType bodyType = PetBodyType::Dog;
    PetVisualData visualData;
    PetSocketData socketData;
    Vec2 mouthOffset, hatOffset;                          // added to the mouth and hat after each pose is applied
    Ref<Engine::Sprite> sitDirtPattern, standDirtPattern; // a pet without standDirtPattern never gets dirty
    bool forcedHidden = false;
    bool editSession = false; // poses leave the pose table alone

    // --- Pose.
    CharState charState() const { return _charState; }
    void ChangeState(CharState newState, bool force, bool isReceiving);
    void ChangeToStanding() { ChangeState(CharState::Standing, true, true); }
    void ChangeToSit() { ChangeState(CharState::Sitting, true, true); }
    void ForceUpdatePositions();
    void ForceUpdateSprites();
    void ChangedToSit();
    void ChangedToStand();
    void ChangedToSleep();
    void EnableBody();
    void DisableBody();
    void HideCharacter();
    void ShowCharacter();

    // --- Eyes: open 5 to 9 s, shut 0.2 s; a sleeping pet keeps them shut. The lock is stored after the attempt.
    void OpenEyes();
    void CloseEyes();
    void OpenCharacterEyes(bool lockEyesState);
    void CloseCharacterEyes(bool lockEyesState);

    // --- Dirt: an overlay over the body in the pose's dirt picture; washing removes it.
    void SetDirtPatterns();
    void ResetDirtPatterns();
    Ref<Engine::SceneObject> DirtOverlay() const { return _dirtPatterns; }
    bool IsDirty() const { return static_cast<bool>(_dirtPatterns); }

    // --- Shampoo: bubbles on head and body with their sound; when they go (after resetAfter seconds, at most the
    // bubbles' own duration, or when asked) the pet is clean.
    void addShampoo(Ref<Engine::SceneObject> bubbles, Ref<Engine::AudioClip> bubbleSound, float resetAfter);
    void removeShampooPS();
    bool hasShampooPS() const;
    void SortHatAndMask(Ref<Engine::SceneObject> hat, Ref<Engine::SceneObject> mask);

    // --- Patterns and dye. Dye paints layer patternIndex in palette colour paletteIndex; UnDye puts the pet's own
    // colour back, at once or fading over about 3 s.
    void ApplyPatterns(Ref<Engine::Sprite> sitPattern, Ref<Engine::Sprite> standPattern);
    void ResetPatterns();
    void Dye(int patternIndex, int paletteIndex);
    void UnDye(int patternIndex, bool lerp);
    void ResetDye(bool lerp);

    // --- The loop it makes in a doll's hand: at most soundInHandDuration at a time.
    void playSound();
    void pauseSound();
    void stopSound();
    Ref<Core::MWAudioController> HeldSound() const { return ac; }
    Ref<MWECharacterController> Holder() const { return character; }

    // The bottom of the support collider lies below the ground line (y 0).
    bool FeetsBelowGround();
    // "Dog", "Cat"...: the shelf group of the kind.
    static std::string GetGroupString(PetBodyType type);
    std::string GetGroupString() const { return GetGroupString(bodyType); }
    static bool IsSittingSocket(const Core::MWSocket* socket);
    static bool IsSleepingSocket(const Core::MWSocket* socket);
    static bool IsHandSocket(const Core::MWSocket* socket);

    // The collider kept under the identifier, added to the pet when there is none yet.
    template <class T>
    Ref<T> GetColliderFromIdentifier(const std::string& identifier) {
        auto it = colliders.find(identifier);
        if (it != colliders.end() && it->second)
            return Ref<T>(dynamic_cast<T*>(it->second.Get()));
        T& added = Owner().template Add<T>();
        colliders[identifier] = Ref<Engine::Collider2D>(&added);
        return Ref<T>(&added);
    }

    Ref<Core::MWDraggableObject> DraggableObject() const { return draggableObject; }

    // Handlers for the holding doll's visibility.
    void HandleVisible(Ref<MWBehaviour> sender);
    void HandleInvisible(Ref<MWBehaviour> sender);
    void HandleManualAdd(Ref<MWBehaviour> sender);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketUp(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEPetController);
    void LetGoOfCharacter();
    Engine::Routine LerpColor(Ref<Engine::SpriteRenderer> renderer, Engine::Color from, Engine::Color to);

    CharState _charState = CharState::Standing;
    FigureTouch touch;
    FigureBlink blink;
    float holdXPos = 0;
    Ref<Core::MWDraggableObject> draggableObject;
    Ref<MWECharacterController> character;
    Ref<Core::MWAudioController> ac;
    Ref<Core::MWAudioController> _shampooAudio;
    Ref<Engine::SceneObject> _dirtPatterns;
    Ref<Engine::SceneObject> _headBubble;
    std::map<std::string, Ref<Engine::Collider2D>> colliders;
    std::vector<Engine::RoutineHandle> fades;
};

} // namespace Mirrowen::Extensions
