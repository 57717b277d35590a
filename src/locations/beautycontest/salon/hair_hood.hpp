// The salon's hair-style hood over its chair. With a doll seated, the round button lowers the hood onto her head: it
// rinses off her shampoo foam, hums and sparkles, and takes off her hat and any wig that is not a hair extension.
// While it is down the arrow buttons try on her the hair styles of every doll that was in the game when the salon
// opened; the round button lifts it again and gives her hat and wig places back. The hood goes up by itself when
// the doll is put on the shelf, when the camera leaves the salon, and before every save, pause and change of focus:
// then it stands up at once, and a move still on its way is stopped, so that it cannot come down on nobody.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeautyContestHairChanger : public MWBehaviour {
public:
    // A hair style as some doll wore it: her front hair and its back layer.
    struct HairStyle {
        Ref<Extensions::MWECharacterController> character;
        Ref<Engine::Sprite> hairFront, hairBack;
    };

    Ref<Engine::Transform> rMyTransform;       // the hood, which moves
    Ref<Engine::SpriteRenderer> rHairTemplate; // the style shown on the hood while it is down
    std::vector<HairStyle> hairStyles;         // the scene's own first, then the dolls' at start
    Ref<MWSocket> rSittingSocket;              // the chair
    Ref<MWClickableObject> rLeftButton, rRightButton, rDownButton;
    float moveDuration = 1;                             // seconds of a move the button starts
    Ref<Extensions::MWEInstantiateParticleSystem> part; // sparkles while down
    Ref<Engine::AudioClip> loop;                        // hums while down
    bool isDown = false;
    bool isMoving = false;
    int listCounter = 0;

    void ChangeHairstyle(Extensions::MWECharacterController& character, int incrementBy);
    void MovingDone();
    void HandleBeforeSave();
    Vec3 TopPosition() const { return topPosition; }

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenSaving() override { HandleBeforeSave(); }
    void WhenPaused(bool) override { HandleBeforeSave(); }
    void WhenFocused(bool) override { HandleBeforeSave(); }

private:
    MW_REFLECTED(MWCBeautyContestHairChanger);
    void HandleButtonLeft();
    void HandleButtonRight();
    void HandleButtonDown();
    void HandleRoomChanged(const Core::RoomInformations& room);
    void CharContr_OnBecameInvisible();
    void SittingSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void SittingSocket_OnRemovedObject();
    void GoUpNow();
    void MoveMachine(Engine::Transform& target, Vec3 position, float duration);
    std::vector<HairStyle> GetAllHairStylesFromTheScene() const;
    Ref<Engine::Sprite> GetCurrentCharacterHairFrontSprite(const Extensions::MWECharacterController& character);
    void RemoveShampoo(Extensions::MWECharacterController& character);
    void StopEffects();
    void GiveBack();
    Ref<Extensions::MWECharacterController> Seated() const;

    Vec3 topPosition, bottomPosition;
    Ref<Extensions::MWECharacterController> charContr;
    Ref<MWAudioController> loopContr;
    Held seatedCollider;
    TimedCall enabledCheck;
    bool started = false;
};

} // namespace Mirrowen::Locations
