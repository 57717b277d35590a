// A phone whose quiet ringing loop becomes audible while it is held at a character's ear.
#pragma once

#include <cstdint>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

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

} // namespace Mirrowen::Extensions
