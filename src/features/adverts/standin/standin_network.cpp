/*
 * Simulates advertising networks: a load waits, fetches a picture from the web host and answers,
 * and a show puts it on an overlay and plays it against the real clock. The main thread drives
 * Advert, whose coroutines step through loading and playing. Its handlers are called through
 * Notify and Network::Raise, which hands them to a NotificationThread or to the main thread's
 * queue. Networks, settings, threads and the list of adverts sit in one Registry behind one mutex.
 * A full-screen advert needs a fresh Load before each Show, while a banner can be hidden and shown
 * again on the same load.
 */
#include "features/adverts/standin/standin_network.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/ui/canvas.hpp"
#include "features/adverts/ad_system_utils.hpp"
#include "features/adverts/standin/advert_screen.hpp"
#include "features/services/web_host.hpp"
#include "features/services/web_request.hpp"

namespace Mirrowen::Ads::StandIn {
namespace {

// One thread per network that raises its notifications in the order they were queued.
class NotificationThread {
public:
    NotificationThread() : thread_([this] { Run(); }) {}
    // Run leaves only when stop_ is set and the queue is empty, so jobs queued before the stop
    // still run before the join returns.
    ~NotificationThread() {
        {
            std::lock_guard guard(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void Queue(std::function<void()> job) {
        {
            std::lock_guard guard(mutex_);
            jobs_.push_back(std::move(job));
            // Counted under the lock: the worker cannot take the job until the lock is released,
            // so a job is never counted as done before it is counted as queued.
            Engine::CountThreadJobQueued();
        }
        wake_.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                // Waking with an empty queue can only mean stop_, as the wait's condition holds on
                // return.
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The job runs with the lock released, so a handler may queue further notifications
            // without deadlock. An exception is logged here because one leaving the thread's
            // function would end the process.
            try {
                job();
            } catch (const std::exception& e) {
                Engine::LogError("an advert notification failed: {}", e.what());
            }
            // A notification carries an advert's handlers, and a wrapper's handlers may hold the advert itself (a
            // load waiting for its answer, or one whose advert was destroyed before it came). What it carried goes
            // on the main thread, where adverts and their pictures are made and destroyed, never on this one.
            Engine::PostToMainThread([spent = std::move(job)] {});
            Engine::CountThreadJobDone();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    // Declared last on purpose of order: members are built in this order, and Run uses the mutex,
    // the queue and stop_ as soon as the thread starts.
    std::thread thread_;
};

struct Registry {
    // The main thread's post queue is made first, so that it outlives the notification threads that hand their
    // spent notifications to it.
    Registry() { (void)Engine::IsMainThread(); }
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, std::shared_ptr<Network>, std::less<>> networks;
    std::map<std::string, NetworkSettings, std::less<>> settings;
    std::map<std::string, std::unique_ptr<NotificationThread>, std::less<>> threads;
    // Weak, so being listed does not keep an advert alive; an entry must be locked before use and
    // may have expired.
    std::vector<std::weak_ptr<Advert>> adverts;
    // Counts loads per kind over all networks, so two networks loading banners in turn get
    // successive pictures.
    std::map<AdvertKind, std::size_t> nextCreative;
};
Registry& R() {
    static Registry r;
    return r;
}

// The thread is made at the first notification and kept under the network's name. The returned
// reference stays good after the lock is released, because the map holds a pointer and ResetAll
// leaves this map alone; a network made again under the same name continues on the same thread.
NotificationThread& ThreadOf(const std::string& network) {
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    auto& t = r.threads[network];
    if (!t)
        t = std::make_unique<NotificationThread>();
    return *t;
}

// A creative's name from the index: a plain file name below Adverts/, nothing that climbs out or names a scheme.
bool PlainName(const std::string& name) {
    // "cat_1.png" passes; "../cat.png" fails on its leading dot, "a/cat.png" on the slash and
    // "http:x" on the colon. A name of 80 characters passes, one of 81 does not.
    if (name.empty() || name.size() > 80 || name.front() == '.')
        return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte of a UTF-8 name can
    // be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// Ends every advert when the world that made them ends, while its objects still stand: an advert's handlers often
// hold what holds the advert (a wrapper waiting for the answer of a load), so an advert whose load or show was still
// running would otherwise outlive the world with everything its handlers keep.
struct WorldAdverts {
    explicit WorldAdverts(Engine::World&) {}
    WorldAdverts(const WorldAdverts&) = delete;
    ~WorldAdverts() {
        // The adverts are gathered under the lock and destroyed after it is released. Destroy lets
        // go of handlers, and whatever goes with them may call back into functions that take this
        // mutex, which is not recursive.
        std::vector<std::shared_ptr<Advert>> live;
        {
            Registry& r = R();
            std::lock_guard guard(r.mutex);
            for (auto& w : r.adverts)
                if (auto a = w.lock())
                    live.push_back(std::move(a));
        }
        for (auto& a : live)
            a->Destroy();
    }
};

// Checked after decoding, on each side alone: 4096 by 4096 is accepted, 4097 by 10 is not.
constexpr int MaxPictureSide = 4096;
// 16 shifted by 20 bits is 16,777,216 bytes, or 16 MiB, given to the picture's request as its
// maxBytes.
constexpr std::size_t MaxPictureBytes = std::size_t{16} << 20;

} // namespace

// NoFill with its message gives "code 3: no advert to show".
std::string AdError::ToString() const {
    return "code " + std::to_string(static_cast<int>(code)) + ": " + message;
}

NetworkSettings Settings(std::string_view network) {
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    auto it = r.settings.find(network);
    return it == r.settings.end() ? NetworkSettings{} : it->second;
}

// Replaces the whole record. To change one field, read it with Settings first, as ReadSettings
// does.
void SetSettings(std::string_view network, NetworkSettings settings) {
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    r.settings[std::string(network)] = settings;
}

void ReadSettings(const std::string& text) {
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object and so ends in the error below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::LogError("advert stand-ins: the settings are not a JSON object");
        return;
    }
    for (const auto& [network, values] : json.items()) {
        if (!values.is_object()) {
            Engine::LogError("advert stand-ins: the settings of {} are not an object", network);
            continue;
        }
        // Starts from the current settings, so the text only changes the keys it names: {"admob":
        // {"fill": false}} leaves admob's length and latencies as they were. A value of the wrong
        // type leaves its field alone too.
        NetworkSettings s = Settings(network);
        for (const auto& [key, value] : values.items()) {
            const auto flag = [&](bool& field) {
                if (value.is_boolean())
                    field = value.get<bool>();
                else
                    Engine::LogError("advert stand-ins: {}.{} takes true or false", network, key);
            };
            const auto number = [&](float& field) {
                if (value.is_number())
                    field = value.get<float>();
                else
                    Engine::LogError("advert stand-ins: {}.{} takes a number", network, key);
            };
            if (key == "fill")
                flag(s.fill);
            else if (key == "failureCode") {
                // Only a whole number is taken: 3 is accepted, 3.0 is logged and skipped.
                if (value.is_number_integer())
                    s.failureCode = value.get<int>();
                else
                    Engine::LogError("advert stand-ins: {}.{} takes a whole number", network, key);
            } else if (key == "loadLatency")
                number(s.loadLatency);
            else if (key == "startLatency")
                number(s.startLatency);
            else if (key == "startFails")
                flag(s.startFails);
            else if (key == "startNeverAnswers")
                flag(s.startNeverAnswers);
            else if (key == "failToShow")
                flag(s.failToShow);
            else if (key == "closeButtonAfter")
                number(s.closeButtonAfter);
            else if (key == "length")
                number(s.length);
            else if (key == "closeEarlyAfter")
                number(s.closeEarlyAfter);
            else if (key == "closeAtEnd")
                flag(s.closeAtEnd);
            else if (key == "rewardDelay")
                number(s.rewardDelay);
            else if (key == "rewardAfterClose")
                flag(s.rewardAfterClose);
            else
                Engine::LogError("advert stand-ins: {} has no setting {}", network, key);
        }
        SetSettings(network, s);
    }
}

// A Network that a caller still holds lives on, but Get will make a new one for its name, with no
// start, key or values recorded. Adverts are destroyed after the lock is released, for the same
// reason as in WorldAdverts.
void ResetAll() {
    Registry& r = R();
    std::vector<std::shared_ptr<Advert>> live;
    {
        std::lock_guard guard(r.mutex);
        r.settings.clear();
        r.networks.clear();
        r.nextCreative.clear();
        for (auto& w : r.adverts)
            if (auto a = w.lock())
                live.push_back(std::move(a));
        r.adverts.clear();
    }
    for (auto& a : live)
        a->Destroy();
}

// Network.

std::shared_ptr<Network> Network::Get(std::string_view name) {
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    auto& n = r.networks[std::string(name)];
    if (!n)
        n = std::make_shared<Network>(std::string(name));
    return n;
}

// The start is counted even when it never answers; in that case `done` is dropped without a call
// and started_ keeps its value.
void Network::Start(std::string appKey, std::function<void(bool, AdError)> done) {
    {
        std::lock_guard guard(mutex_);
        appKey_ = std::move(appKey);
    }
    ++starts_;
    const NetworkSettings s = Settings();
    if (s.startNeverAnswers)
        return;
    // Held weakly, so a waiting start does not keep the network alive. If the network is gone when
    // the wait ends, `done` is never called.
    std::weak_ptr<Network> self = weak_from_this();
    // Everything the coroutine needs is a parameter, not a capture. The lambda object dies at the
    // end of this statement, while parameters are kept in the coroutine's frame across the wait.
    Engine::Task<void> wait = [](float seconds, std::weak_ptr<Network> self, bool fails,
                                 std::function<void(bool, AdError)> done) -> Engine::Task<void> {
        co_await Engine::RealSeconds{seconds};
        auto network = self.lock();
        if (!network)
            co_return;
        // Set before the answer is raised, so that `done` already sees the new value from Started.
        // A later start that fails turns it back to false.
        network->started_ = !fails;
        network->Raise([fails, done = std::move(done)] {
            if (done)
                done(!fails, fails ? AdError{ErrorCode::Internal, "the start failed"} : AdError{});
        });
    }(s.startLatency, self, s.startFails, std::move(done));
    (void)wait;
}

std::string Network::AppKey() const {
    std::lock_guard guard(mutex_);
    return appKey_;
}

void Network::SetValue(std::string key, std::string value) {
    std::lock_guard guard(mutex_);
    values_[std::move(key)] = std::move(value);
}

std::string Network::Value(std::string_view key) const {
    std::lock_guard guard(mutex_);
    auto it = values_.find(key);
    // A key that was never set reads the same as one set to an empty value; Values tells them
    // apart.
    return it == values_.end() ? std::string() : it->second;
}

std::map<std::string, std::string, std::less<>> Network::Values() const {
    std::lock_guard guard(mutex_);
    return values_;
}

void Network::Raise(std::function<void()> notification) {
    ++raised_;
    // The choice is made for each notification. Order holds within one queue only, so switching
    // while notifications are waiting lets later ones overtake them.
    if (onMain_)
        Engine::PostToMainThread(std::move(notification));
    else
        ThreadOf(name_).Queue(std::move(notification));
}

// Advert.

struct Advert::Still {
    // Holding a Still is what keeps the game stopped: its construction unfocuses, pauses and takes
    // the pauser, and its destruction undoes the three in reverse order.
    Core::GamePauser pauser;
    Still() {
        Engine::World& world = Engine::World::Current();
        world.SetFocused(false);
        world.SetPaused(true);
        pauser = Core::GamePauser::Pause();
    }
    ~Still() {
        // Released before the world is looked at, because the pauser has to be let go even when no
        // world is left to resume.
        pauser.Dispose();
        if (!Engine::World::Exists())
            return;
        Engine::World& world = Engine::World::Current();
        world.SetPaused(false);
        world.SetFocused(true);
    }
};

Advert::Advert(std::shared_ptr<Network> network, AdvertKind kind, std::string unitId)
    : network_(std::move(network)), kind_(kind), unitId_(std::move(unitId)) {}

std::shared_ptr<Advert> Advert::Create(std::shared_ptr<Network> network, AdvertKind kind, std::string unitId) {
    // The constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<Advert> advert(new Advert(std::move(network), kind, std::move(unitId)));
    // Asking for the service ties the advert to this world: it is WorldAdverts that destroys the
    // adverts when the world ends.
    if (Engine::World::Exists())
        Engine::World::Current().Service<WorldAdverts>();
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    // Drops entries whose adverts are gone, so the list does not grow with each advert made.
    std::erase_if(r.adverts, [](const std::weak_ptr<Advert>& w) { return w.expired(); });
    r.adverts.push_back(advert);
    return advert;
}

Advert::~Advert() {
    *gone_ = true;
    life_.Cancel();
    still_.reset();
    RemoveView();
    // An advert can go after its world, with the last posted notification that held it: its references then name
    // nothing and are not read.
    if (Engine::World::Exists() && picture_)
        Engine::DestroyImmediate(*picture_);
}

// The handlers are copied when the notification is queued, so one assigned afterwards is not heard
// for it. gone_ is a shared flag instead of a member read, since the job may run after the advert
// itself is deleted.
void Advert::Notify(std::function<void(Listener&)> call) {
    if (destroyed_)
        return;
    // The notification carries its own copy of the listener, so that it never reaches into the advert from the
    // network's thread; an advert destroyed meanwhile hears nothing more.
    network_->Raise([listener = listener, call = std::move(call), gone = gone_]() mutable {
        if (!*gone)
            call(listener);
    });
}

// A call while loading or showing is ignored without an answer. Loading an advert that is already
// ready is allowed: it stops being ready until the new picture arrives.
void Advert::Load() {
    if (destroyed_ || loading_ || showing_)
        return;
    loading_ = true;
    ready_ = false;
    Engine::Task<void> load = LoadAsync(life_.Token());
    (void)load;
}

Engine::Task<void> Advert::LoadAsync(Engine::CancellationToken cancel) {
    // Keeps the advert alive across the waits below, even if its owner lets go meanwhile.
    auto self = shared_from_this();
    // Taken once, so settings changed during the load apply from the next one.
    const NetworkSettings s = network_->Settings();
    const auto fail = [&](ErrorCode code, std::string message) {
        loading_ = false;
        Notify([e = AdError{code, std::move(message)}](Listener& l) {
            if (l.failedToLoad)
                l.failedToLoad(e);
        });
    };
    co_await Engine::RealSeconds{s.loadLatency};
    if (Engine::Device::Network() == Engine::NetworkKind::None) {
        fail(ErrorCode::Network, "no connection");
        co_return;
    }
    // Tested before fill, so a set code wins over "no fill". With failureCode 3 the load fails as
    // NoFill, but with this message.
    if (s.failureCode >= 0) {
        fail(static_cast<ErrorCode>(s.failureCode), "the load failed");
        co_return;
    }
    if (!s.fill) {
        fail(ErrorCode::NoFill, "no advert to show");
        co_return;
    }
    const std::string base = Features::WebHostAddress() + "/Adverts/";
    // Requests are named before they are awaited: the compiler mishandles objects made inside an awaited expression.
    Features::WebRequest indexRequest;
    indexRequest.url = base + "index.json";
    Features::WebResponse index = co_await Features::SendWebRequest(std::move(indexRequest), cancel);
    if (!index.Ok()) {
        fail(ErrorCode::Network, index.Answered() ? "the index answered " + std::to_string(index.status) : index.error);
        co_return;
    }
    if (Engine::JsonNesting(index.body) > Engine::MaxJsonDepth) {
        fail(ErrorCode::Network, "the index is refused: " + std::string(Engine::JsonTooDeepText()));
        co_return;
    }
    const nlohmann::json list = nlohmann::json::parse(index.body, nullptr, false);
    const char* key = kind_ == AdvertKind::Banner ? "banners" : "fullScreen";
    std::vector<std::string> names;
    // contains must come first: indexing a const JSON object with a missing key is undefined.
    // Entries that are not strings or not plain names are skipped, and the load goes on with the
    // rest.
    if (list.is_object() && list.contains(key) && list[key].is_array())
        for (const auto& n : list[key])
            if (n.is_string() && PlainName(n.get<std::string>()))
                names.push_back(n.get<std::string>());
    if (names.empty()) {
        fail(ErrorCode::NoFill, "the index names no advert of this kind");
        co_return;
    }
    std::string name;
    {
        Registry& r = R();
        std::lock_guard guard(r.mutex);
        // Takes the names in turn: with three names the counter 0, 1, 2, 3 picks entries 0, 1, 2
        // and 0 again. Interstitial and Rewarded read the same list but count separately.
        name = names[r.nextCreative[kind_]++ % names.size()];
    }
    Features::WebRequest fileRequest;
    fileRequest.url = base + name;
    fileRequest.maxBytes = MaxPictureBytes;
    Features::WebResponse file = co_await Features::SendWebRequest(std::move(fileRequest), cancel);
    if (!file.Ok()) {
        fail(ErrorCode::Network, file.Answered() ? name + " answered " + std::to_string(file.status) : file.error);
        co_return;
    }
    Engine::Texture* picture = Engine::Texture::Create(2, 2);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.body.data());
    if (!picture->LoadImage({bytes, file.body.size()}) || picture->Width() > MaxPictureSide ||
        picture->Height() > MaxPictureSide) {
        // Nothing else holds this texture yet, so each way out before picture_ takes it must
        // destroy it here.
        Engine::DestroyImmediate(*picture);
        fail(ErrorCode::Internal, name + " is not a picture the game can show");
        co_return;
    }
    // The old picture goes only once its replacement has decoded, so two never stay behind after a
    // reload.
    if (picture_)
        Engine::DestroyImmediate(*picture_);
    picture_ = Engine::Ref<Engine::Texture>(picture);
    creative_ = name;
    // The state changes before the notification is queued, so a loaded handler that asks IsReady
    // gets true.
    loading_ = false;
    ready_ = true;
    Notify([](Listener& l) {
        if (l.loaded)
            l.loaded();
    });
}

void Advert::Show() {
    if (destroyed_)
        return;
    const NetworkSettings s = network_->Settings();
    if (kind_ == AdvertKind::Banner) {
        // A banner that is not ready, or is already up, is refused silently; only full-screen
        // adverts answer failedToShow.
        if (!ready_ || showing_)
            return;
        showing_ = true;
        view_ = AdvertScreen::ShowBanner(shared_from_this(), picture_, SizeInPixels(), anchor_);
        Notify([](Listener& l) {
            if (l.opened)
                l.opened();
        });
        return;
    }
    // ShowingFullScreen looks across all networks, so one full-screen advert at a time can be up.
    // An advert that is not loaded reports NotReady even if failToShow is also set.
    if (!ready_ || showing_ || s.failToShow || ShowingFullScreen()) {
        AdError e{!ready_ ? ErrorCode::NotReady : ErrorCode::Internal,
                  !ready_ ? "the advert is not loaded" : "the advert could not be shown"};
        Notify([e](Listener& l) {
            if (l.failedToShow)
                l.failedToShow(e);
        });
        return;
    }
    // Uses up the load: after the close, another Show answers NotReady until Load has succeeded
    // again.
    ready_ = false;
    showing_ = true;
    // The same advert may have played before; a closed_ left true would end PlayAsync's loop
    // before its first frame.
    closeShown_ = ended_ = closed_ = false;
    view_ = AdvertScreen::ShowFullScreen(shared_from_this(), picture_);
    still_ = std::make_unique<Still>();
    Notify([](Listener& l) {
        if (l.opened)
            l.opened();
    });
    Notify([](Listener& l) {
        if (l.paid)
            l.paid();
    });
    Engine::Task<void> play = PlayAsync();
    (void)play;
}

// Not cancelled by Destroy: a reward the network has counted is paid even to an advert its owner let go.
Engine::Task<void> Advert::PlayAsync() {
    auto self = shared_from_this();
    const NetworkSettings s = network_->Settings();
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    const double opened = clock.realTime;
    bool paid = false;
    // Copied now because Destroy empties the listener. For the same reason pay goes straight to
    // Raise: Notify sends nothing once the advert is destroyed.
    std::function<void()> reward = listener.rewarded;
    const auto pay = [&] {
        paid = true;
        if (reward)
            network_->Raise(reward);
    };
    while (!closed_) {
        co_await Engine::NextFrame();
        const double t = clock.realTime - opened;
        // With a length of 6, 3 seconds in gives 0.5. The floor of 0.01 avoids a division by zero
        // when the length is 0, and the screen may already be gone after a close.
        if (auto screen = AdvertScreen::Of(view_))
            screen->Progress(static_cast<float>(std::min(1.0, t / std::max(0.01f, s.length))));
        if (!closeShown_ && t >= s.closeButtonAfter) {
            closeShown_ = true;
            if (auto screen = AdvertScreen::Of(view_))
                screen->ShowCloseButton();
        }
        if (!ended_ && t >= s.length) {
            ended_ = true;
            Notify([](Listener& l) {
                if (l.ended)
                    l.ended();
            });
        }
        // With length 6 and rewardDelay 2 this pays on the first frame at or after 8 seconds, if
        // the advert is still open.
        if (kind_ == AdvertKind::Rewarded && ended_ && !paid && !s.rewardAfterClose && t >= s.length + s.rewardDelay)
            pay();
        // Closing at the end waits for the reward: with length 6 and rewardDelay 2 a rewarded
        // advert closes at 8, in the frame that paid, but at 6 with rewardAfterClose.
        // closeEarlyAfter waits for nothing: at 4 it closes before the end, ended_ stays false and
        // no reward follows. A negative value turns it off.
        if ((ended_ && s.closeAtEnd && (paid || kind_ != AdvertKind::Rewarded || s.rewardAfterClose)) ||
            (s.closeEarlyAfter >= 0 && t >= s.closeEarlyAfter))
            Close();
    }
    if (kind_ == AdvertKind::Rewarded && ended_ && !paid) {
        // A reward that comes after the close: the network was late with it.
        const double closedAt = clock.realTime;
        // Without rewardAfterClose the reward keeps its original time: length 6, rewardDelay 2 and
        // a close at 7 leave 1 second to wait. With it, the full 2 seconds count from the close.
        const float delay = s.rewardAfterClose
                                ? s.rewardDelay
                                : std::max(0.f, s.length + s.rewardDelay - static_cast<float>(closedAt - opened));
        co_await Engine::RealSeconds{delay};
        pay();
    }
}

// Has no effect until PlayAsync has shown the button, so a press at 2 seconds with
// closeButtonAfter at 3 is ignored.
void Advert::PressClose() {
    if (kind_ == AdvertKind::Banner || !showing_ || closed_ || !closeShown_)
        return;
    Close();
}

void Advert::Close() {
    if (closed_)
        return;
    // Set first, as it both ends PlayAsync's loop and turns a second Close into nothing. The game
    // is released and showing_ cleared before closed is queued, so that handler can already show
    // another advert.
    closed_ = true;
    RemoveView();
    still_.reset();
    showing_ = false;
    Notify([](Listener& l) {
        if (l.closed)
            l.closed();
    });
}

void Advert::Hide() {
    if (kind_ != AdvertKind::Banner || !showing_)
        return;
    // ready_ is left as it is, so Show can bring the banner back without a load. No notification
    // is raised.
    showing_ = false;
    RemoveView();
}

void Advert::RemoveView() {
    if (Engine::World::Exists() && view_) {
        if (auto* object = dynamic_cast<Engine::SceneObject*>(view_.Get()))
            Engine::DestroyImmediate(*object);
    }
    // Cleared even without a world, where the reference is dropped unread; a repeated call then
    // finds nothing to do.
    view_ = nullptr;
}

// Silences notifications already queued through gone_ and later ones through destroyed_. The
// handlers are moved to a local declared after `keep`, so they are released first, while the
// advert still stands.
void Advert::Destroy() {
    if (destroyed_)
        return;
    // Letting go of the handlers may let go of the last owner of this advert.
    const std::shared_ptr<Advert> keep = weak_from_this().lock();
    destroyed_ = true;
    *gone_ = true;
    life_.Cancel();
    // Must be read before showing_ is cleared below, or the game would stay paused.
    const bool wasFullScreen = showing_ && kind_ != AdvertKind::Banner;
    // Lets a running PlayAsync leave its loop, and makes a later Close do nothing.
    closed_ = true;
    showing_ = false;
    ready_ = false;
    loading_ = false;
    RemoveView();
    if (wasFullScreen)
        still_.reset();
    // No notification follows, so the handlers go now with what they hold.
    const Listener handlers = std::exchange(listener, {});
}

// Only stores the values; Show passes them on when the banner goes up.
void Advert::SetBannerLayout(Engine::Vec2 sizeDp, Anchor anchor) {
    sizeDp_ = sizeDp;
    anchor_ = anchor;
}

Engine::Vec2 Advert::SizeInPixels() const {
    if (kind_ != AdvertKind::Banner)
        return Engine::Canvas::Screen().size;
    // 160 dots per inch is one pixel per unit: at a density of 320 the scale is 2, and the default
    // 320 by 50 becomes 640 by 100.
    const float scale = Density() / 160.f;
    const Engine::Vec2 screen = Engine::Canvas::Screen().size;
    const float width = sizeDp_.x > 0 ? sizeDp_.x * scale : screen.x;
    float height = sizeDp_.y * scale;
    // At scale 2 a width of 1080 gives 135, within the limits of 100 and 180. At scale 3 the same
    // width is raised to the lower limit of 150.
    if (sizeDp_.y <= 0) // adaptive: a height that suits the width, as a wide strip
        height = std::clamp(std::round(width / 8.f), 50.f * scale, 90.f * scale);
    return {std::round(width), std::round(height)};
}

// Also returns idle adverts, neither loading nor showing; only expired and destroyed ones are left
// out. The result owns its adverts, so they stay alive while the caller holds it.
std::vector<std::shared_ptr<Advert>> LiveAdverts() {
    Registry& r = R();
    std::lock_guard guard(r.mutex);
    std::vector<std::shared_ptr<Advert>> live;
    for (auto& w : r.adverts)
        if (auto a = w.lock(); a && !a->IsDestroyed())
            live.push_back(std::move(a));
    return live;
}

std::shared_ptr<Advert> ShowingFullScreen() {
    // LiveAdverts takes the registry's mutex, so this must not be called with that mutex held.
    for (auto& a : LiveAdverts())
        if (a->Kind() != AdvertKind::Banner && a->IsShowing())
            return a;
    return nullptr;
}

float Density() {
    return Core::AdSystemUtils::GetDPI();
}

} // namespace Mirrowen::Ads::StandIn
