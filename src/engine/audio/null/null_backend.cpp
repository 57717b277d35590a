/*
 * Stands in for a real output by keeping one play offset for each voice and making no sound.
 */
#include "engine/audio/null/null_backend.hpp"

#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace Mirrowen::Engine {

namespace {

class SilentOutput final : public AudioBackend {
public:
    bool IsAudible() const override { return false; }
    SilentOutput() { offsets_.reserve(64); }
    // Voices are numbered from 1 and never numbered again; each is its play offset.
    int CreateVoice() override {
        offsets_.push_back(0);
        return static_cast<int>(offsets_.size());
    }
    // Only the offset is cleared. The slot stays, because a voice's number is its index plus one
    // and erasing would renumber the voices after it.
    void DestroyVoice(int voice) override {
        if (float* offset = Find(voice))
            *offset = 0;
    }
    void Start(int voice, const AudioClip&, float offset, const VoiceSettings&) override {
        if (float* at = Find(voice))
            *at = offset;
    }
    void Update(int, const VoiceSettings&) override {}
    void Stop(int voice) override { DestroyVoice(voice); }
    void SetVoicePaused(int, bool) override {}
    // Gives back the position of the last Start, or 0 after a Stop; it does not advance, as
    // nothing here measures time.
    float Offset(int voice) const override {
        const float* at = const_cast<SilentOutput*>(this)->Find(voice);
        return at ? *at : 0;
    }

private:
    // Null for 0 and for numbers never given out, which the callers treat as nothing to do.
    float* Find(int voice) {
        return voice >= 1 && voice <= static_cast<int>(offsets_.size()) ? &offsets_[voice - 1] : nullptr;
    }
    std::vector<float> offsets_;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSilentOutput() {
    return std::make_unique<SilentOutput>();
}

} // namespace Mirrowen::Engine
