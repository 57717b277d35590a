// A doll's face: the inside of the mouth, the lips, eyebrows, tears and nose above the eyes that the doll blinks,
// and the emotions it can show. A double tap on the doll, or holding it still, opens a small panel beside it with
// one picture per emotion; tapping a picture gives the doll that face, with its sound. The panel closes by itself
// 3 s after it was asked for, and sooner when the doll is pressed, on any touch once it is open, on a room change
// and when the doll falls asleep. Location behaviours set faces directly with UpdateFace. Emotion 2 is the face a
// doll has by default. The component sits on an object with a clickable that carries the panel's touch area.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEEmotions : public Core::MWInteractive {
public:
    // The panel and its slots, one per emotion in emotion order; each slot's first child marks its picture.
    struct EmotionsObjects {
        Ref<Engine::SceneObject> objectUI;
        std::vector<Ref<Engine::Transform>> postitions;
    };
    // Lips and mouth inside. The inside's sprite name picks the rest of the face: "laugh" laughing eyes, "sad"
    // sad eyebrows and tears, "angry" angry eyebrows.
    struct EmotionData {
        Ref<Engine::Sprite> exterior, interior;
        Ref<Engine::AudioClip> clip; // may be empty
    };

    static inline std::vector<Ref<MWEEmotions>> emotions; // every live face
    static constexpr float timeToDesactivate = 3;         // seconds before the panel closes by itself
    static constexpr float defaultEyes1 = 0.4f, defaultEyebrows = 0.45f, defaultNose = 0.2f;
    static constexpr int defaultEmotion = 2;

    EmotionsObjects emotionsObjects;
    Ref<Engine::BoxCollider2D> spriteCollider; // the panel's touch area, on only while it shows
    Ref<Engine::AudioClip> selectClip, showUIClip;
    Ref<Engine::SpriteRenderer> eyebrowsRenderer, cry, noseRenderer, exterior, interior;
    Ref<Engine::Sprite> angryEyebrow, normalEyebrow, sadEyebrow;
    // The doll's own face offsets, each within [-0.1, 0.1].
    float offsetMouths = 0, offsetEyes = 0, offsetTears = 0, offsetEyebrows = 0, offsetNose = 0;
    std::vector<EmotionData> datas;

    // Shows emotion index; -1 shows the last one again (emotion 2 when that is out of range).
    void UpdateFace(int index);
    int LastEmotion() const { return lastEmotion; }
    // A double tap, a long hold or a tap on the open panel: opens the panel, or picks the emotion nearest position.
    void HandleBegin(Ref<Core::MWBehaviour> sender, bool forceShow, Vec2 position);
    void HandleBeginFromDoll(Ref<Core::MWBehaviour> sender) { HandleBegin(sender, false, {0, 0}); }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    bool Animating() const { return animating; }
    // The slot nearest to a world position, nearer than 1 unit; -1 when none is.
    int GetClosestToClick(Vec2 position) const;
    void Personality();
    static float GetEyesDefaultPosition() { return defaultEyes1; }
    void ChangeNoseSprite(Ref<Engine::Sprite> sprite);
    void ChangeNoseSpriteBack();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnPointerDown(Ref<Core::MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEEmotions);
    void DollPressed();
    void DollStateChanged(CharState state);
    void PointerStay(Vec2 screen);
    void RoomChanged(const Core::RoomInformations& room);
    void CloseNow();
    // The frame call has work only while the panel is open: it rests on its list otherwise, and wakes as it opens.
    void Opened();
    Engine::Routine ActivateEmotionsUI();
    Engine::Routine DesactivateEmotionsUI(bool doNotWait);

    bool isActive = false, animating = false, Initialized = false;
    int lastEmotion = -1;
    float cooldown = 0;
    Ref<MWECharacterController> character;
    Ref<Engine::Sprite> noseSprite;
};

} // namespace Mirrowen::Extensions
