// A glove for a doll's glove sockets: drawn once and mirrored for the left hand, sized to the wearer's body, and on
// the right hand of a doll turned with its pose. A pair (twoHanded) put on either hand puts the glove itself on the
// left hand and an unsaved copy of it on the right; picking either off takes the pair off. With disableHandSocket a
// worn glove drops what its hand held and shuts that hand until it comes off.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWEGloves : public MWEClothItem {
public:
    bool twoHanded = false;
    bool disableHandSocket = false;
    // Read by the sorting of gloves: drawn behind the outfit.
    bool behindClothing = false;
    // Played when the glove is put on a glove socket.
    Ref<Engine::AudioClip> soundOnPlacementOnChar;
    // The right-hand copy of a pair.
    bool isCopy = false;

    // The wearer's size, mirrored on the left hand; without a socket the unworn scale.
    void SetScale(Ref<MWSocket> socket);
    // Places the glove again by its socket and turns it for the pose (right hand of a doll only).
    void OnStateChanged(CharState state);
    void UpdateColliders();
    void ToCharacterState() { UpdateColliders(); }
    void ActAsPreview(Ref<MWSocket> socket, bool) override { SetScale(socket); }
    // The size factor of a glove on that doll.
    static float ScaleFactor(const MWECharacterController* character);
    // The size factor of a glove on a display figure of that body.
    static float ScaleFactor(CharacterBodyType figureBody);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGloves);
    void Socket_OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void PoseChanged(CharState state) { OnStateChanged(state); }
    void ListenToGloveSockets(MWECharacterController* character, bool on);
    // The glove socket on the other hand.
    Ref<MWSocket> OtherHand(const MWSocket& socket) const;
    void Sort(const MWSocket& socket, bool asWorn);

    Vec2 oScale{1, 1};
    Ref<MWEClothItem> temporaryCloth2;
    std::vector<Ref<SpriteRenderer>> originalRenderers2;
    bool _isOnLeftHand = false;
    Ref<Core::MWAudioController> _audioController;
    Ref<MWECharacterController> listenedPose, listenedSockets;
};

} // namespace Mirrowen::Extensions
