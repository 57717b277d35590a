// Decodes one video file on a worker thread: the whole sound track first, then pictures a few frames ahead of the
// player. The player (main thread) takes what it needs; nothing here touches an engine object, so the worker can
// outlive nothing it depends on. Library types stay in the .cpp.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace Mirrowen::Engine {

class VideoDecoder {
public:
    enum class State : std::uint8_t { Opening, Ready, Failed };

    struct Picture {
        std::vector<std::uint8_t> rgba; // rows from the bottom, width * 4 bytes each
        double time = 0;                // seconds from the start, counting earlier laps of a loop
    };

    // Starts the worker at once.
    VideoDecoder(std::filesystem::path file, bool looping);
    // Stops and joins the worker.
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;

    State GetState() const { return state_.load(); }
    // Waits up to `patience` seconds for the file to be opened (or found unreadable). The player waits so on the
    // frame after it asked, which makes that frame the one the film is ready on however fast the game runs against
    // the wall clock: the same touches then give the same game.
    State WaitWhileOpening(double patience);
    // Known once Ready.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Seconds; 0 when the file does not say.
    double Length() const { return length_; }
    // The worker has decoded its last picture (never, for a loop).
    bool Finished() const { return finished_.load(); }
    // The sound track, interleaved float samples; empty without one. Taken once.
    bool TakeSound(std::vector<float>& samples, int& channels, int& frequency);

    // The newest picture due at `time`, when it is newer than the one the caller has; older ones are dropped. When
    // the worker is behind, waits for it up to `patience` seconds, so that a game running faster than the wall clock
    // (tests, the driver) sees every picture.
    bool TakePicture(double time, Picture& out, double patience = 0.25);

private:
    void Run();
    bool Fail(const char* what);

    std::filesystem::path file_;
    bool looping_;
    std::atomic<State> state_{State::Opening};
    std::atomic<bool> quit_{false};
    std::atomic<bool> finished_{false};
    int width_ = 0, height_ = 0;
    double length_ = 0;

    std::mutex mutex_;
    std::condition_variable room_;   // the worker waits here while the queue is full
    std::condition_variable filled_; // and the player here while it is empty
    std::deque<Picture> queue_;
    std::vector<float> sound_;
    int soundChannels_ = 0, soundFrequency_ = 0;
    bool soundTaken_ = false;
    std::thread worker_;
};

} // namespace Mirrowen::Engine
