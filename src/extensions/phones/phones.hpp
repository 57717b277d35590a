// Things a character holds to talk and look: a phone whose quiet ringing loop becomes audible while it is held at a
// character's ear, a walkie-talkie that lights up in a hand and speaks in a boy's or a girl's voice when brought to
// a character, a newspaper with its lying, held and tucked-under-the-arm looks (tucked away, it takes the hands out
// of play), binoculars that blink when worn over the eyes, a bird that flaps for 3 s when touched, and a balloon
// that flies back to its place whenever it is let go anywhere else.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/mwe_character_controller.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWEPhone : public Core::MWInteractive {
public:
    enum class PhoneTypes : std::int32_t { ModernPhone = 0, OldPhone = 1, WallmountedPhone = 2 };

    PhoneTypes type = PhoneTypes::ModernPhone;
    Core::MWSocketTag sock;        // the listening place: a character's ear or head
    Core::MWSocketTag phoneSocket; // kept for the scenes; the phone itself does not read it
    float rotatePos = 0;           // an old phone's receiver tilt while listening, degrees
    Ref<Engine::AudioClip> phoneSound;
    bool isNotMuted = false;
    Ref<Engine::Sprite> inPlace, atMousePosition; // a modern phone's looks put down and held
    Core::MWSocketTag phonePlaceSocket;           // its cradle
    bool flipIt = false;

    Ref<Core::MWAudioController> Controller() const { return ac; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEPhone);
    Ref<Engine::SpriteRenderer> Picture() const;
    Engine::Routine Begin();

    Ref<Core::MWAudioController> ac;
    Engine::Vec3 defaultRot;
};

class MWEWalkieTalkie : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::AudioClip>> maleSounds, femaleSounds;
    Ref<Engine::SpriteRenderer> onSprite; // its light
    Ref<Engine::AudioClip> onSound, offSound;
    Core::MWSocketTag leftHand, rightHand;
    bool cooldown = false;

    Ref<MWECharacterController> Character() const { return character; }
    Ref<Core::MWAudioController> Voice() const { return maleSound ? maleSound : femaleSound; }
    void Cooldown() { cooldown = false; }

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEWalkieTalkie);
    bool IsHand(const MWSocket& s) const;

    Ref<Core::MWAudioController> maleSound, femaleSound;
    Ref<Core::MWHovering> tempDraggable;
    Ref<MWECharacterController> character;
};

class MWENewspaper : public Core::MWInteractive {
public:
    Core::MWSocketTag inHandRightSock, inHandLeftSock, inAccessoriesSock;
    Ref<Engine::SceneObject> lying, inHand, inAccessories; // its three looks, one shown

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWENewspaper);
    bool IsHand(const MWSocket& s) const;
    bool IsTucked(const MWSocket& s) const { return s.socketTag.name == inAccessoriesSock.socketTag.name; }
    void Show(const Ref<Engine::SceneObject>& look);
    void InSocket(MWSocket& socket);
    void ToggleHands(MWSocket& socket, bool enable);
    void Fit();
};

class MWEBinocular : public Core::MWInteractive {
public:
    Core::MWSocketTag inGlassSocket, inHandLeftSocket, inHandRightSocket;
    Ref<Engine::SceneObject> disableThis, enableThis, lying, inhand; // enableThis blinks while worn

    void Blinking();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEBinocular);
    void Looks(bool hand, bool lie, bool disable, bool enable);
};

class MWEBird : public Core::MWInteractive {
public:
    std::string loopAnim, defaultAnim; // states of its animator

    void StopAnimation();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBird);
};

class MWEBalloon : public Core::MWInteractive {
public:
    Ref<MWSocket> whichSocket; // where the balloon belongs

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBalloon);
};

} // namespace Mirrowen::Extensions
