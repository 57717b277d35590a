/*
 * Steps playback once per game frame from EachFrame. Prepare creates a decoder, EachFrame polls it
 * until it is ready, and BecomePrepared takes over its size, length, sound and first picture. From
 * then on EachFrame asks for the picture due at the elapsed time, copies it into the target
 * texture and raises FrameReady. The position is not stored but worked out from startedAt_,
 * pausedAt_ and the unscaled clock. Starting over means dropping the decoder through Release and
 * preparing anew.
 */
#include "engine/video/video_player.hpp"

#include <cstring>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/time/clock.hpp"
#include "engine/video/video_decoder.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(VideoPlayer, Behaviour) {
    type.Field<&VideoPlayer::url_>("url");
    type.Field<&VideoPlayer::clip_>("clip");
    type.Field<&VideoPlayer::playOnAwake_>("playOnAwake");
    type.Field<&VideoPlayer::isLooping_>("isLooping");
    type.Field<&VideoPlayer::audioOutput_>("audioOutput");
    type.Field<&VideoPlayer::targetTexture_>("targetTexture");
    type.Operation<&VideoPlayer::Play>("Play");
    type.Operation<&VideoPlayer::Pause>("Pause");
    type.Operation<&VideoPlayer::Stop>("Stop");
    type.Operation<&VideoPlayer::Prepare>("Prepare");
    type.Event<&VideoPlayer::Prepared>("prepareCompleted");
    type.Event<&VideoPlayer::FrameReady>("frameReady");
    type.Event<&VideoPlayer::LoopPointReached>("loopPointReached");
}

double VideoPlayer::Clock() const {
    return Now().unscaledTime;
}

double VideoPlayer::Elapsed() const {
    if (!playing_)
        return 0;
    return std::max(0.0, (paused_ ? pausedAt_ : Clock()) - startedAt_);
}

double VideoPlayer::Time() const {
    const double t = Elapsed();
    // In a 10 second clip with one lap done, 12.5 elapsed seconds read as 2.5. A length of 0
    // leaves the time unwrapped.
    return length_ > 0 ? std::min(t - lapsDone_ * length_, length_) : t;
}

VideoFrame VideoPlayer::CurrentFrame() const {
    if (pixels_.empty())
        return {{}, width_, height_, frameNumber_, 0};
    // The span points into pixels_ without a copy. A time past the length is wrapped: 23.4 in a 10
    // second clip reads 3.4.
    return {pixels_, width_, height_, frameNumber_, length_ > 0 ? std::fmod(frameTime_, length_) : frameTime_};
}

void VideoPlayer::SetUrl(std::string url) {
    // The same url still goes on when a clip is set, because the clip stands before the url and
    // has to be dropped.
    if (url == url_ && !clip_)
        return;
    Stop();
    failed_ = false;
    clip_ = {};
    url_ = std::move(url);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip == clip_)
        return;
    Stop();
    failed_ = false;
    clip_ = clip;
}

std::string VideoPlayer::Source() const {
    if (const VideoClip* clip = clip_.Get())
        return clip->File().string();
    return url_;
}

void VideoPlayer::Prepare() {
    const std::string source = Source();
    // An existing decoder is kept, whether still opening or ready, so repeated calls do not start
    // the work again.
    if (decoder_ || source.empty())
        return;
    failed_ = false;
    decoder_ = std::make_shared<VideoDecoder>(source, isLooping_);
}

void VideoPlayer::BecomePrepared() {
    width_ = decoder_->Width();
    height_ = decoder_->Height();
    length_ = decoder_->Length();
    std::vector<float> samples;
    int channels = 0, frequency = 0;
    if (decoder_->TakeSound(samples, channels, frequency)) {
        sound_ =
            Ref<AudioClip>(AudioClip::Create("Video sound " + Owner().Name(), std::move(samples), channels, frequency));
        if (AudioSource* out = audioOutput_.Get()) {
            out->SetClip(sound_);
            out->SetLoop(isLooping_);
        }
    }
    // Set before the events, so that a Prepared handler calling Play starts at once.
    prepared_ = true;
    VideoDecoder::Picture first;
    if (decoder_->TakePicture(0, first)) {
        pixels_ = std::move(first.rgba);
        frameTime_ = first.time;
        ++frameNumber_;
    }
    const Ref<VideoPlayer> self(this);
    Prepared.Raise(self);
    // A Prepared handler may have called Stop, which empties pixels_ and clears prepared_ and
    // wantsPlay_, so the state is tested afresh here and below.
    if (!pixels_.empty()) {
        ShowFrame();
        FrameReady.Raise(self);
    }
    if (wantsPlay_ && prepared_) {
        wantsPlay_ = false;
        Play();
    }
}

void VideoPlayer::Play() {
    if (paused_) {
        // Moves the start by the length of the pause: started at 10, paused at 14 and resumed at
        // 20 gives a start of 16, so 4 seconds have elapsed, as before the pause.
        startedAt_ += Clock() - pausedAt_;
        paused_ = false;
        if (AudioSource* out = audioOutput_.Get())
            out->UnPause();
        return;
    }
    if (playing_)
        return;
    if (!prepared_) {
        wantsPlay_ = true;
        Prepare();
        return;
    }
    if (lapsDone_ > 0 || frameTime_ > 0) {
        // What was decoded has been shown: start over from the file.
        Release();
        wantsPlay_ = true;
        Prepare();
        return;
    }
    playing_ = true;
    startedAt_ = Clock();
    if (AudioSource* out = audioOutput_.Get(); out && sound_ && out->Clip() == sound_)
        out->Play();
}

void VideoPlayer::Pause() {
    if (!playing_ || paused_)
        return;
    paused_ = true;
    pausedAt_ = Clock();
    if (AudioSource* out = audioOutput_.Get())
        out->Pause();
}

void VideoPlayer::Stop() {
    Release();
}

void VideoPlayer::Release() {
    // The source lets go of the sound before it is destroyed below. A source that was given
    // another clip meanwhile is left alone.
    if (AudioSource* out = audioOutput_.Get(); out && sound_ && out->Clip() == sound_) {
        out->Stop();
        out->SetClip(nullptr);
    }
    if (AudioClip* clip = sound_.Get())
        World::Current().Destroy(*clip);
    sound_ = {};
    decoder_.reset();
    pixels_.clear();
    frameTime_ = 0;
    width_ = height_ = 0;
    length_ = 0;
    lapsDone_ = 0;
    // frameNumber_ is not reset, so numbers go on growing across a restart. failed_ stays too;
    // SetUrl, SetClip and Prepare clear it.
    prepared_ = wantsPlay_ = playing_ = paused_ = false;
}

void VideoPlayer::ShowFrame() {
    Texture* t = targetTexture_.Get();
    // Guards the memcpy below: a 640 by 360 picture needs 921600 bytes.
    if (!t || width_ <= 0 || height_ <= 0 || pixels_.size() < static_cast<std::size_t>(width_) * height_ * 4)
        return;
    if (t->Width() != width_ || t->Height() != height_)
        t->Reinitialize(width_, height_);
    std::vector<Color32> px(static_cast<std::size_t>(width_) * height_);
    std::memcpy(px.data(), pixels_.data(), px.size() * sizeof(Color32));
    t->SetPixels(px);
    t->Apply();
}

void VideoPlayer::EachFrame() {
    if (!decoder_)
        return;
    if (!prepared_) {
        const VideoDecoder::State state = decoder_->WaitWhileOpening(2.0);
        if (state == VideoDecoder::State::Ready)
            BecomePrepared();
        else if (state == VideoDecoder::State::Failed) {
            decoder_.reset(); // already reported with its path; a new url or Prepare tries again
            wantsPlay_ = false;
            failed_ = true;
            ErrorReceived.Raise(Ref<VideoPlayer>(this));
        }
        return;
    }
    if (!playing_ || paused_)
        return;
    const double t = Elapsed();
    VideoDecoder::Picture next;
    if (decoder_->TakePicture(t, next)) {
        pixels_.swap(next.rgba);
        frameTime_ = next.time;
        ++frameNumber_;
        ShowFrame();
        FrameReady.Raise(Ref<VideoPlayer>(this));
    }
    // With a known length of 10 the first lap ends at 10 and the second at 20. Without one, the
    // end is a finished decoder and 0.1 seconds past the last picture.
    const bool lapOver = length_ > 0 ? t >= (lapsDone_ + 1) * length_ : decoder_->Finished() && t > frameTime_ + 0.1;
    if (!lapOver)
        return;
    ++lapsDone_;
    if (!isLooping_) {
        playing_ = false;
        // Above zero, so the next Play reopens the file instead of going on with a used decoder.
        lapsDone_ = 1;
    }
    LoopPointReached.Raise(Ref<VideoPlayer>(this));
}

void VideoPlayer::WhenEnabled() {
    if (playOnAwake_ && !Source().empty())
        Play();
}

void VideoPlayer::WhenDisabled() {
    Stop();
}

void VideoPlayer::WhenDestroyed() {
    Release();
}

} // namespace Mirrowen::Engine
