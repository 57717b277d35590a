/*
 * Loads the FFmpeg libraries at run time and decodes a film on a worker thread. Run opens the
 * file, decodes the whole sound track, seeks back, then converts pictures to RGBA and queues them,
 * waiting whenever the queue is full. The first queued picture makes the state Ready, and from
 * then on the player takes the sound once and pictures by time. The queue and the sound pass
 * between the threads under mutex_, while the state and the quit and finished flags are atomics.
 */
#include "engine/video/video_decoder.hpp"

#include <dlfcn.h>

#include <chrono>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/log/log.hpp"

namespace Mirrowen::Engine {

namespace {

// The video libraries are opened with the first film rather than with the game: they and what they bring in are
// over a hundred shared libraries, and binding them would cost every start some tens of milliseconds.
#define MW_VIDEO_CALLS(X)                                                                                              \
    X(avutil, av_channel_layout_default)                                                                               \
    X(avformat, av_find_best_stream)                                                                                   \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_log_set_level)                                                                                        \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, av_packet_unref)                                                                                        \
    X(avformat, av_read_frame)                                                                                         \
    X(avformat, av_seek_frame)                                                                                         \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_find_decoder)                                                                                   \
    X(avcodec, avcodec_flush_buffers)                                                                                  \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, avformat_find_stream_info)                                                                             \
    X(avformat, avformat_open_input)                                                                                   \
    X(swresample, swr_alloc_set_opts2)                                                                                 \
    X(swresample, swr_convert)                                                                                         \
    X(swresample, swr_free)                                                                                            \
    X(swresample, swr_get_out_samples)                                                                                 \
    X(swresample, swr_init)                                                                                            \
    X(swscale, sws_freeContext)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_scale)

// One pointer for each call in the list, under the call's own name. The type comes from the header
// through decltype, which is not evaluated, so the program needs no link to the library. A call
// used below must first be added to the list.
struct CodecLibraries {
#define MW_VIDEO_POINTER(library, name) decltype(&::name) name = nullptr;
    MW_VIDEO_CALLS(MW_VIDEO_POINTER)
#undef MW_VIDEO_POINTER
    bool opened = false;
};

// The libraries, opened on first use and kept for the rest of the run; `opened` is false when one of them or one of
// its calls is missing.
const CodecLibraries& Codecs() {
    // A function's static is initialised once even when the workers of several decoders arrive
    // together; the others wait for the first.
    static const CodecLibraries libraries = [] {
        CodecLibraries l;
        const auto open = [](const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); };
        // The major version comes from the headers compiled against, so that the struct layouts
        // and signatures used here match the library that is opened.
        void* const avutil = open("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
        void* const avcodec = open("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
        void* const avformat = open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
        void* const swscale = open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));
        void* const swresample = open("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR));
        bool all = true;
// The list's first column names the local handle above, so the two must be spelled alike. A
// library that did not open gives null pointers for its calls, and one null makes `all` false.
#define MW_VIDEO_FIND(library, name)                                                                                   \
    l.name = reinterpret_cast<decltype(l.name)>(library ? dlsym(library, #name) : nullptr);                            \
    all = all && l.name;
        MW_VIDEO_CALLS(MW_VIDEO_FIND)
#undef MW_VIDEO_FIND
        if (!all) {
            const char* why = dlerror();
            LogError("films cannot be played: the video libraries cannot be opened ({})",
                     why ? why : "a call is missing");
            return l;
        }
        // The library's own messages would repeat what Fail() reports with the path.
        l.av_log_set_level(AV_LOG_FATAL);
        // Set only when each pointer was found, so one test of `opened` covers all the calls.
        l.opened = true;
        return l;
    }();
    return libraries;
}

// Owners of the library's objects, so that every way out of the worker frees them.
struct FormatHolder {
    AVFormatContext* p = nullptr;
    ~FormatHolder() {
        if (p)
            Codecs().avformat_close_input(&p);
    }
};
// The free calls of this holder and those below accept null, so a holder that was never filled
// needs no test.
struct CodecHolder {
    AVCodecContext* p = nullptr;
    ~CodecHolder() { Codecs().avcodec_free_context(&p); }
};
// Allocates through the loaded library as it is built, so it may be made only after `opened` has
// been checked. The same holds for FrameHolder.
struct PacketHolder {
    AVPacket* p = Codecs().av_packet_alloc();
    ~PacketHolder() { Codecs().av_packet_free(&p); }
};
struct FrameHolder {
    AVFrame* p = Codecs().av_frame_alloc();
    ~FrameHolder() { Codecs().av_frame_free(&p); }
};
struct ScalerHolder {
    SwsContext* p = nullptr;
    ~ScalerHolder() { Codecs().sws_freeContext(p); }
};
struct ResamplerHolder {
    SwrContext* p = nullptr;
    ~ResamplerHolder() { Codecs().swr_free(&p); }
};

// Finds, sets up and opens the decoder for one stream. The stream's parameters must be copied
// before the open, since the decoder reads its setup from them. On false the context may already
// be allocated; the holder frees it.
bool OpenDecoder(AVFormatContext* format, int stream, CodecHolder& codec) {
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* decoder = Codecs().avcodec_find_decoder(parameters->codec_id);
    if (!decoder)
        return false;
    codec.p = Codecs().avcodec_alloc_context3(decoder);
    if (!codec.p || Codecs().avcodec_parameters_to_context(codec.p, parameters) < 0)
        return false;
    // Decoding stays on the calling worker, with no further threads from the library.
    codec.p->thread_count = 1;
    return Codecs().avcodec_open2(codec.p, decoder, nullptr) >= 0;
}

// Pictures decoded ahead of the player.
constexpr std::size_t AheadFrames = 8;

} // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file, bool looping) : file_(std::move(file)), looping_(looping) {
    // Started in the body, when all the members that Run uses have been built.
    worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    quit_ = true;
    room_.notify_all();
    // Run works on this object's members, so they must outlive the thread.
    if (worker_.joinable())
        worker_.join();
}

bool VideoDecoder::TakeSound(std::vector<float>& samples, int& channels, int& frequency) {
    std::lock_guard lock(mutex_);
    // Before Ready the call does not count as the one taking. After it, a film without sound also
    // returns false, and is marked as taken all the same.
    if (soundTaken_ || state_ != State::Ready)
        return false;
    soundTaken_ = true;
    samples = std::move(sound_);
    channels = soundChannels_;
    frequency = soundFrequency_;
    return !samples.empty();
}

bool VideoDecoder::TakePicture(double time, Picture& out, double patience) {
    std::unique_lock lock(mutex_);
    // The due picture is known once a later one is decoded, or the worker is done.
    filled_.wait_for(lock, std::chrono::duration<double>(patience), [&] {
        // A full queue ends the wait too: if all eight pictures are already due, the worker is
        // itself waiting for room and no later one could come. When the patience runs out, the
        // loop below works with what is queued.
        return finished_ || quit_ || queue_.size() >= AheadFrames || (!queue_.empty() && queue_.back().time > time);
    });
    bool took = false;
    // With pictures at 0.00, 0.04 and 0.08 and a time of 0.05, the first is overwritten by the
    // second, which is returned, and 0.08 stays for a later call.
    while (!queue_.empty() && queue_.front().time <= time) {
        out = std::move(queue_.front());
        queue_.pop_front();
        took = true;
    }
    if (took)
        room_.notify_all();
    return took;
}

VideoDecoder::State VideoDecoder::WaitWhileOpening(double patience) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    State s = state_.load();
    // Fail signals no condition variable, so the state is polled every half millisecond. A
    // patience of 0 returns the present state at once.
    while (s == State::Opening && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        s = state_.load();
    }
    return s;
}

// Failed is final: Run returns after each call of this.
bool VideoDecoder::Fail(const char* what) {
    LogError("Damaged or missing video {}: {}", file_.string(), what);
    state_ = State::Failed;
    return false;
}

void VideoDecoder::Run() {
    if (!Codecs().opened) {
        Fail("the video libraries are missing");
        return;
    }
    FormatHolder format;
    if (Codecs().avformat_open_input(&format.p, file_.c_str(), nullptr, nullptr) < 0) {
        Fail("it cannot be opened");
        return;
    }
    if (Codecs().avformat_find_stream_info(format.p, nullptr) < 0) {
        Fail("it has no readable streams");
        return;
    }
    // A negative index means there is no such stream. A film must have a picture, but may lack
    // sound.
    const int video = Codecs().av_find_best_stream(format.p, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = Codecs().av_find_best_stream(format.p, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    CodecHolder picture;
    if (video < 0 || !OpenDecoder(format.p, video, picture) || picture.p->width <= 0 || picture.p->height <= 0) {
        Fail("it has no picture that can be decoded");
        return;
    }
    const AVStream* stream = format.p->streams[video];
    // Seconds per timestamp unit: with a time base of 1/90000, a timestamp of 180000 is 2 seconds.
    const double base = av_q2d(stream->time_base);
    // Subtracted from the picture times, so a stream whose first timestamp is at 1.4 seconds still
    // starts at 0.
    const double start = stream->start_time != AV_NOPTS_VALUE ? static_cast<double>(stream->start_time) * base : 0;
    double length = stream->duration != AV_NOPTS_VALUE ? static_cast<double>(stream->duration) * base : 0;
    // The container's duration stands in when the stream gives none; it counts in AV_TIME_BASE
    // units, a million to the second. If neither is known the length stays 0, and the film cannot
    // loop.
    if (length <= 0 && format.p->duration > 0)
        length = static_cast<double>(format.p->duration) / AV_TIME_BASE;

    PacketHolder packet;
    FrameHolder frame;

    // The whole sound track, in a first pass that skips the pictures.
    std::vector<float> sound;
    int channels = 0, frequency = 0;
    if (audio >= 0) {
        CodecHolder decoder;
        if (!OpenDecoder(format.p, audio, decoder)) {
            Fail("its sound cannot be decoded");
            return;
        }
        // More than two channels are mixed down to stereo: 6 becomes 2. The sample rate is kept,
        // so the resampler changes only the layout and the sample format.
        channels = std::clamp(decoder.p->ch_layout.nb_channels, 1, 2);
        frequency = decoder.p->sample_rate;
        AVChannelLayout layout;
        Codecs().av_channel_layout_default(&layout, channels);
        ResamplerHolder resampler;
        if (Codecs().swr_alloc_set_opts2(&resampler.p, &layout, AV_SAMPLE_FMT_FLT, frequency, &decoder.p->ch_layout,
                                         decoder.p->sample_fmt, frequency, 0, nullptr) < 0 ||
            Codecs().swr_init(resampler.p) < 0) {
            Fail("its sound cannot be converted");
            return;
        }
        // Appends one frame's samples to the track; null flushes what the resampler still holds.
        auto convert = [&](const AVFrame* f) {
            const int room = Codecs().swr_get_out_samples(resampler.p, f ? f->nb_samples : 0);
            if (room <= 0)
                return;
            const std::size_t at = sound.size();
            // Grown to the upper bound first, then trimmed to what was made: room for 1024 stereo
            // samples adds 2048 floats, and 1000 made leaves 2000. The output pointer is taken
            // after the resize, which may move the buffer.
            sound.resize(at + static_cast<std::size_t>(room) * channels);
            auto* out = reinterpret_cast<std::uint8_t*>(sound.data() + at);
            const int made = Codecs().swr_convert(resampler.p, &out, room,
                                                  f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr,
                                                  f ? f->nb_samples : 0);
            sound.resize(at + static_cast<std::size_t>(std::max(made, 0)) * channels);
        };
        for (unsigned i = 0; i < format.p->nb_streams; ++i)
            format.p->streams[i]->discard = static_cast<int>(i) == audio ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        // The quit flag is tested for each packet, so a long sound track does not hold up the
        // destructor.
        while (!quit_ && Codecs().av_read_frame(format.p, packet.p) >= 0) {
            if (packet.p->stream_index == audio && Codecs().avcodec_send_packet(decoder.p, packet.p) >= 0)
                while (Codecs().avcodec_receive_frame(decoder.p, frame.p) >= 0)
                    convert(frame.p);
            Codecs().av_packet_unref(packet.p);
        }
        // A null packet makes the decoder give out the frames it still holds; the resampler is
        // flushed after them, so the end of the track is kept.
        Codecs().avcodec_send_packet(decoder.p, nullptr);
        while (Codecs().avcodec_receive_frame(decoder.p, frame.p) >= 0)
            convert(frame.p);
        convert(nullptr);
        for (unsigned i = 0; i < format.p->nb_streams; ++i)
            format.p->streams[i]->discard = static_cast<int>(i) == video ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        // The sound pass has read to the end of the file, so the pictures need it back at the
        // start. The picture decoder has had no packets yet and needs no flush.
        Codecs().av_seek_frame(format.p, -1, 0, AVSEEK_FLAG_BACKWARD);
    } else {
        for (unsigned i = 0; i < format.p->nb_streams; ++i)
            format.p->streams[i]->discard = static_cast<int>(i) == video ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }

    const int width = picture.p->width, height = picture.p->height;
    ScalerHolder scaler;
    int lap = 0;
    // The first counts over all laps and marks the first picture; the second starts again with
    // each lap.
    std::uint64_t made = 0, madeInLap = 0;
    auto push = [&](const AVFrame* f) -> bool {
        // The scaler is reused while the frame's size and format stay the same, and rebuilt when
        // they change in mid-film. The output keeps the size found at opening, so the player's
        // width and height hold throughout.
        scaler.p =
            Codecs().sws_getCachedContext(scaler.p, f->width, f->height, static_cast<AVPixelFormat>(f->format), width,
                                          height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler.p)
            return false;
        Picture p;
        // A picture of 1920 by 1080 takes 8,294,400 bytes, so a full queue holds about 66 MB.
        p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        // Written from the last row up, so that rows run from the bottom as textures keep them.
        std::uint8_t* rows[4] = {p.rgba.data() + static_cast<std::size_t>(height - 1) * width * 4};
        // The negative stride moves one row back each time: at width 2 and height 4 the first row
        // goes to byte 24, the next to 16 and the last to 0.
        int strides[4] = {-width * 4};
        Codecs().sws_scale(scaler.p, f->data, f->linesize, 0, f->height, rows, strides);
        const std::int64_t pts = f->best_effort_timestamp;
        // Times run on over the laps: with a length of 10 seconds, the picture at 1 second in the
        // second lap gets 11.
        p.time = lap * length + (pts != AV_NOPTS_VALUE ? static_cast<double>(pts) * base - start : 0);
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so the player can take pictures meanwhile. This wait is what
        // keeps the worker from decoding the whole film ahead.
        room_.wait(lock, [&] { return quit_ || queue_.size() < AheadFrames; });
        queue_.push_back(std::move(p));
        filled_.notify_all();
        ++made;
        ++madeInLap;
        if (made == 1) {
            // Ready once the sizes, the sound and the first picture are there.
            width_ = width;
            height_ = height;
            length_ = length > 0 ? length : 0;
            sound_ = std::move(sound);
            soundChannels_ = channels;
            soundFrequency_ = frequency;
            // Stored last: a thread that reads Ready from the atomic also sees the sizes and the
            // length written before it, though their getters take no lock.
            state_ = State::Ready;
        }
        return true;
    };

    while (!quit_) {
        const int read = Codecs().av_read_frame(format.p, packet.p);
        // Any negative result, the end of the file or a read error, ends the lap. A packet the
        // decoder refuses is skipped and reading goes on.
        if (read >= 0) {
            if (packet.p->stream_index == video && Codecs().avcodec_send_packet(picture.p, packet.p) >= 0)
                while (!quit_ && Codecs().avcodec_receive_frame(picture.p, frame.p) >= 0)
                    push(frame.p);
            Codecs().av_packet_unref(packet.p);
            continue;
        }
        // Pictures held back for reordering come out only after this null packet; without it the
        // end of each lap would be lost.
        Codecs().avcodec_send_packet(picture.p, nullptr);
        while (!quit_ && Codecs().avcodec_receive_frame(picture.p, frame.p) >= 0)
            push(frame.p);
        if (made == 0) {
            Fail("no picture in it can be decoded");
            return;
        }
        // A lap without pictures ends a loop that would otherwise spin on nothing. Without a
        // length the next lap's times could not be moved on and would start from 0 again.
        if (!looping_ || madeInLap == 0 || length <= 0)
            break;
        ++lap;
        madeInLap = 0;
        Codecs().av_seek_frame(format.p, -1, 0, AVSEEK_FLAG_BACKWARD);
        // A drained decoder takes no more packets until it is flushed, so the next lap depends on
        // this.
        Codecs().avcodec_flush_buffers(picture.p);
    }
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a player between testing its condition and going to sleep cannot
    // miss the notice.
    finished_ = true;
    filled_.notify_all();
}

} // namespace Mirrowen::Engine
