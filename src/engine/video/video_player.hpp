// Plays a video file: pictures into an RGBA frame for whoever draws them, sound through an audio source.
//
// Preparing opens and decodes on a worker thread; Play before it is done starts as soon as it is. Play time follows
// the game clock (unscaled), like sound, so the picture and the sound stay in step and tests see the same frames.
//
// For drawing: subscribe to FrameReady, then read CurrentFrame() (pixels, size and a frame number that grows with
// every new picture). The pixels stay valid until the next frame of the game.
//
// A missing or damaged file logs an error naming its path; the player then never becomes prepared, and the game
// plays on.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"

namespace Mirrowen::Engine {

class VideoDecoder;

// One picture: width * height RGBA pixels, 4 bytes each, rows from the bottom (as textures keep them).
struct VideoFrame {
    std::span<const std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    std::uint64_t number = 0; // 0 before the first picture; grows by one with every new one
    double time = 0;          // seconds into the clip
};

class VideoPlayer : public Behaviour {
public:
    // The file to play: a path, absolute or from the working folder. A new one stops the player and lets go of the
    // clip.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    // The clip to play, which stands before the url; a new one stops the player. None leaves the url.
    Ref<VideoClip> Clip() const { return clip_; }
    void SetClip(Ref<VideoClip> clip);
    // Read when preparing.
    bool IsLooping() const { return isLooping_; }
    void SetLooping(bool looping) { isLooping_ = looping; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // The source the sound track plays through; none plays the picture only.
    Ref<AudioSource> AudioOutput() const { return audioOutput_; }
    void SetAudioOutput(Ref<AudioSource> source) { audioOutput_ = source; }
    // The texture every new picture is copied into (resized to the clip), for a raw image, a sprite or a mesh to
    // show; none leaves drawing to FrameReady's subscribers.
    Ref<Texture> TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(Ref<Texture> texture) { targetTexture_ = texture; }

    // Starts opening and decoding on a worker thread; Prepared is raised once it is done.
    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // Starts, or goes on after Pause.
    void Play();
    void Pause();
    // Back to the beginning; the decoded data is let go.
    void Stop();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // The last preparation failed (the file is missing or damaged); cleared by a new url or Prepare.
    bool HasFailed() const { return failed_; }

    // Known once prepared; 0 before.
    int Width() const { return width_; }
    int Height() const { return height_; }
    double Length() const { return length_; }
    // Seconds into the clip.
    double Time() const;

    VideoFrame CurrentFrame() const;
    std::uint64_t FrameNumber() const { return frameNumber_; }

    Event<Ref<VideoPlayer>> Prepared;
    Event<Ref<VideoPlayer>> FrameReady;
    // At the end of the clip, and of every lap of a loop.
    Event<Ref<VideoPlayer>> LoopPointReached;
    // The file could not be opened or decoded (the error is logged with its path).
    Event<Ref<VideoPlayer>> ErrorReceived;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;

private:
    MW_REFLECTED(VideoPlayer);
    double Clock() const;
    // The file the clip names, else the url; empty when there is nothing to play.
    std::string Source() const;
    double Elapsed() const; // unwrapped: counts earlier laps
    void Release();
    void BecomePrepared();
    void ShowFrame();

    std::string url_;
    Ref<VideoClip> clip_;
    bool playOnAwake_ = true;
    bool isLooping_ = false;
    Ref<AudioSource> audioOutput_;
    Ref<Texture> targetTexture_;

    std::shared_ptr<VideoDecoder> decoder_;
    Ref<AudioClip> sound_;
    std::vector<std::uint8_t> pixels_;
    double frameTime_ = 0;
    std::uint64_t frameNumber_ = 0;
    int width_ = 0, height_ = 0;
    double length_ = 0;
    double startedAt_ = 0, pausedAt_ = 0;
    int lapsDone_ = 0;
    bool prepared_ = false;
    bool wantsPlay_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool failed_ = false;
};

} // namespace Mirrowen::Engine
