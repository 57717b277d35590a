// The member blocks of the audio source and the animator, and the particle system, which is deliberately not kept.
// Play state, playback position and the animator's progress are not stored. The animator's controller is plain data
// of the animator, not a shared asset, so its reference member is written as none, and the sharing service gives a
// restored animator the controller its room was authored with. Settings the engine lacks (root motion, update and
// culling modes, the recorder) are written as fixed values and ignored on reading.
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "serialization/components/member_helpers.hpp"
#include "serialization/trees/scene_object_serializers.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using namespace Engine;
using namespace ComponentMembers;

class AudioSourceSerializer final : public KestrumObjectSerializer<AudioSource> {
protected:
    void LocalInit(MemberAdder<AudioSource>& a) override {
        using S = AudioSource;
        Property(a, 1, &S::Mute, &S::SetMute);
        Property(a, 2, &S::BypassEffects, &S::SetBypassEffects);
        Property(a, 3, &S::BypassListenerEffects, &S::SetBypassListenerEffects);
        Property(a, 4, &S::BypassReverbZones, &S::SetBypassReverbZones);
        Property(a, 5, &S::PlayOnAwake, &S::SetPlayOnAwake);
        Property(a, 6, &S::Loop, &S::SetLoop);
        a.AddField<std::int32_t>(
            7, [](S& s, std::int32_t v) { s.SetPriority(v); }, [](const S& s) { return s.Priority(); });
        Property(a, 8, &S::Volume, &S::SetVolume);
        Property(a, 9, &S::Pitch, &S::SetPitch);
        Property(a, 10, &S::PanStereo, &S::SetPanStereo);
        Property(a, 11, &S::SpatialBlend, &S::SetSpatialBlend);
        Property(a, 12, &S::ReverbZoneMix, &S::SetReverbZoneMix);
        Property(a, 13, &S::DopplerLevel, &S::SetDopplerLevel);
        Property(a, 14, &S::Spread, &S::SetSpread);
        ByteEnum(a, 15, &S::RolloffMode, &S::SetRolloffMode, AudioRolloffMode::Custom);
        // The maximum is set after the minimum and may not fall below it: both are applied in key order.
        Property(a, 16, &S::MinDistance, &S::SetMinDistance);
        Property(a, 17, &S::MaxDistance, &S::SetMaxDistance);
        Property(a, 19, &S::Clip, &S::SetClip);
        Property(a, 20, &S::MixerGroup, &S::SetMixerGroup);
    }
};
MW_OBJECT_SERIALIZER(AudioSourceSerializer);

class AnimatorSerializer final : public KestrumObjectSerializer<Animator> {
protected:
    void LocalInit(MemberAdder<Animator>& a) override {
        Absent(a, 1, Ref<Object>{}); // the controller
        Absent(a, 2, Vec3{});        // root position
        Absent(a, 3, Quat::Identity());
        Absent(a, 4, false); // root motion
        Absent(a, 5, false); // layers affect the mass centre
        Absent(a, 6, true);  // warnings are logged
        Absent(a, 7, true);  // events fire
        Absent(a, 9, 0.0f);  // feet pivot
        Setting(a, 10, &Animator::speed);
        Absent(a, 11, 0.0f);            // recorder start
        Absent(a, 12, 0.0f);            // recorder stop
        Absent(a, 13, std::int32_t{0}); // update mode: with the game clock
        Absent(a, 14, std::int32_t{0}); // culling: always animate
    }
};
MW_OBJECT_SERIALIZER(AnimatorSerializer);

class ParticleSystemSerializer final : public NotImplementedKestrumSerializer<ParticleSystem> {};
MW_OBJECT_SERIALIZER(ParticleSystemSerializer);

} // namespace
} // namespace Mirrowen::TaggedSerialization
