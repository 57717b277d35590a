// Keeps a tap animation's settings and frame across a save: the prop shows the frame it was left on, and a run that
// was under way goes on.
#include <cmath>

#include <fmt/format.h>

#include "core/objects/mw_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "saving/savers/static_saver_base.hpp"

namespace Mirrowen::Custom {

// Save copies the animation into a plain struct. Load reads into a local one, replaces values the
// animation cannot use, and then writes to the animation, which starts its run again itself.
class ClickObjectAnimationSaver : public StaticSaverBase {
public:
    // Holds plain values alone. The frame objects, sounds, volume, twins and endLoopDelay are not
    // part of it and stay as the prop has them.
    struct ClickObjectAnimationData {
        float frameSpeed = 0.1f;
        bool loop = false, circularPlay = false, playFromStart = false, stopIfLooping = false,
             playAudioAtAnimationStart = false, persistentAudio = false;
        int index = 0;
        bool isPlaying = false, inverse = false;
    };

protected:
    void Save(TaggedSerializer& serializer, SerializerOutput& output) override {
        Ref<Extensions::MWEClickObjectAnimation> a = Get<Extensions::MWEClickObjectAnimation>();
        // Without an animation nothing is written and no error is logged.
        if (!a)
            return;
        // Filled by position, so the order has to match the struct's fields. Two swapped bools
        // would still compile and restore the wrong settings.
        const ClickObjectAnimationData data{a->frameSpeed,      a->loop,          a->circularPlay,
                                            a->playFromStart,   a->stopIfLooping, a->playAudioAtAnimationStart,
                                            a->persistentAudio, a->index,         a->isPlaying,
                                            a->inverse};
        if (!serializer.Serialize(output, data))
            Engine::Log(Engine::LogLevel::Error, "Failed to serialize ClickObjectAnimationData!", this);
    }
    void Load(TaggedSerializer& serializer, SerializerInput& input) override {
        ClickObjectAnimationData d;
        // A failed read leaves the animation untouched, since the values have gone no further than
        // the local struct.
        if (!serializer.TryDeserialize(input, d)) {
            Engine::Log(Engine::LogLevel::Error, "Failed to deserialize ClickObjectAnimationData!", this);
            return;
        }
        Ref<Extensions::MWEClickObjectAnimation> a = Get<Extensions::MWEClickObjectAnimation>();
        if (!a) {
            Engine::Log(Engine::LogLevel::Error, "ClickObjectAnimationSaver has no animation to restore", this);
            return;
        }
        // A value that the prop cannot show (a frame it does not have, a speed that never steps) is left as it is.
        if (d.index < 0 || d.index >= static_cast<int>(a->objects.size())) {
            Engine::Log(
                Engine::LogLevel::Error,
                fmt::format("Ignored the saved frame {} of an animation of {} frames", d.index, a->objects.size()),
                this);
            d.index = a->index;
        }
        // The finite test is needed for NaN, which would pass the comparison with 0.
        if (!std::isfinite(d.frameSpeed) || d.frameSpeed <= 0) {
            Engine::Log(Engine::LogLevel::Error, fmt::format("Ignored the saved frame speed {}", d.frameSpeed), this);
            d.frameSpeed = a->frameSpeed;
        }
        a->frameSpeed = d.frameSpeed;
        a->loop = d.loop;
        a->circularPlay = d.circularPlay;
        a->playFromStart = d.playFromStart;
        a->stopIfLooping = d.stopIfLooping;
        a->playAudioAtAnimationStart = d.playAudioAtAnimationStart;
        a->persistentAudio = d.persistentAudio;
        a->index = d.index;
        // Setting the flag schedules nothing by itself; the call below does that.
        a->isPlaying = d.isPlaying;
        a->inverse = d.inverse;
        // Has to come last, because it reads index, isPlaying and frameSpeed to show the frame and
        // schedule the next step.
        a->LoadedStaticData();
    }
};

MW_REGISTER(ClickObjectAnimationSaver::ClickObjectAnimationData, Engine::NoBase) {
    using D = ClickObjectAnimationSaver::ClickObjectAnimationData;
    type.FullName("Mirrowen.Custom.ClickObjectAnimationSaver+ClickObjectAnimationData");
    // A new setting has to be added here as well as in the struct, in Save and in Load.
    MW_FIELDS(D, frameSpeed, loop, circularPlay, playFromStart, stopIfLooping, playAudioAtAnimationStart,
              persistentAudio, index, isPlaying, inverse);
}
MW_COMPONENT(ClickObjectAnimationSaver, StaticSaverBase);

} // namespace Mirrowen::Custom
