#include "engine/audio/null/null_backend.hpp"

#include <unordered_map>

#include "engine/audio/audio_clip.hpp"

namespace Mirrowen::Engine {

namespace {

class SilentOutput final : public AudioBackend {
public:
    bool IsAudible() const override { return false; }
    int CreateVoice() override {
        voices_[next_] = 0;
        return next_++;
    }
    void DestroyVoice(int voice) override { voices_.erase(voice); }
    void Start(int voice, const AudioClip&, float offset, const VoiceSettings&) override { voices_[voice] = offset; }
    void Update(int, const VoiceSettings&) override {}
    void Stop(int voice) override { voices_[voice] = 0; }
    void SetVoicePaused(int, bool) override {}
    float Offset(int voice) const override {
        auto it = voices_.find(voice);
        return it == voices_.end() ? 0 : it->second;
    }

private:
    std::unordered_map<int, float> voices_;
    int next_ = 1;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSilentOutput() {
    return std::make_unique<SilentOutput>();
}

} // namespace Mirrowen::Engine
