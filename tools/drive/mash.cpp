#include "mash.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/clock.hpp"
#include "features/album/album_button.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "script.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;
using Json = nlohmann::json;

constexpr int Fingers = 5;
// A restart costs a whole start of the game: not sooner than this many frames after the last one.
constexpr long long FramesBetweenRestarts = 1500;
// A trip or a kill costs a start too; a change of player a reload of the game.
constexpr long long FramesBetweenTrips = 900;
constexpr long long FramesBetweenPlayers = 400;
constexpr std::size_t MostPlayers = 3;
// A command that takes longer than this, in seconds of the wall clock, has hung the game.
constexpr unsigned HangSeconds = 120;

// What this process holds in memory now, and the most it has held, in kilobytes.
long long ResidentKb() {
    long long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}
long long PeakKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The slowest frame of a run: which it was, its wall time, and what ran in it.
struct Slowest {
    long long frame = 0;
    double seconds = -1;
    std::string what;
    std::string Text() const {
        return seconds < 0 ? "no frame" : fmt::format("frame {}, {:.2f} ms: {}", frame, seconds * 1e3, what);
    }
};
void to_json(Json& j, const Slowest& s) {
    j = {{"frame", s.frame}, {"seconds", s.seconds}, {"what", s.what}};
}
void from_json(const Json& j, Slowest& s) {
    s.frame = j.at("frame");
    s.seconds = j.at("seconds");
    s.what = j.at("what");
}

// A frame that a child feels: longer than a sixtieth of a second.
constexpr double FrameBudget = 1.0 / 60;
// The frames over it that the summary lists one by one; past these it counts them.
constexpr std::size_t MostOverBudgetTold = 60;
// A start, a trip's arrival and the shelf's opening or closing lead the frames that follow them for this long.
constexpr long long FramesAfterStart = 300;
constexpr long long FramesAfterShelf = 30;

// What a run has done so far; written down for the next process at a restart.
struct Run {
    std::uint64_t seed = 1;
    long long frames = 0, played = 0, sinceStart = 0;
    std::string replay;
    bool keepReplay = false;
    std::mt19937_64 random;
    std::set<std::string> rooms, lifted, socketed;
    int restarts = 0, pauses = 0, backs = 0, taps = 0, commands = 0;
    // Travelling: the things each location's player left there, by "<location> <slot>", and what the run did.
    bool travel = false;
    std::map<std::string, std::vector<std::string>> held;
    // Left by a kill in the middle of a commit: the things of the save before, which that start finds when the kill
    // cut the commit short.
    std::map<std::string, std::vector<std::string>> heldIfCutShort;
    int trips = 0, kills = 0, changes = 0, checked = 0; // checked: starts and changes held to what was left
    long long sincePlayer = 0;
    int lines = 1; // lines of the replay so far, its first line a comment
    // The game's own memory, resident kilobytes: once it has settled after the first start, the most any of the
    // run's processes held, and at the end.
    long long settledKb = 0, peakKb = 0, lastKb = 0;
    Slowest slowest;
    // The slowest frame of a back key or a room change, the saves that wait for their files left out.
    Slowest slowestBackOrRoom;
    // The slowest frame of each moment of play (a room change, a back key, the shelf, a trip's save...), and the
    // frames over the budget: the first ones as told, and how many there were.
    std::map<std::string, Slowest> slowestByMoment;
    std::vector<std::string> overBudget;
    long long overBudgetCount = 0;

    Json Save(const Launch& launch) const {
        std::ostringstream r;
        r << random;
        Json things = launch.things;
        return {{"seed", seed},
                {"frames", frames},
                {"played", played},
                {"replay", replay},
                {"keepReplay", keepReplay},
                {"random", r.str()},
                {"rooms", rooms},
                {"lifted", lifted},
                {"socketed", socketed},
                {"restarts", restarts},
                {"pauses", pauses},
                {"backs", backs},
                {"taps", taps},
                {"commands", commands},
                {"travel", travel},
                {"held", held},
                {"heldIfCutShort", heldIfCutShort},
                {"trips", trips},
                {"kills", kills},
                {"changes", changes},
                {"checked", checked},
                {"lines", lines},
                {"settledKb", settledKb},
                {"peakKb", std::max(peakKb, PeakKb())},
                {"content", launch.content.string()},
                {"scene", launch.scene},
                {"location", launch.location},
                {"dataDir", launch.dataDir},
                {"ownsDataDir", launch.ownsDataDir},
                {"folderPerLocation", launch.folderPerLocation},
                {"fileService", launch.fileService},
                {"launchedLocation", launch.launchedLocation},
                {"arrivingCar", launch.arrivingCar},
                {"things", things},
                {"thingsIfCutShort", launch.thingsIfCutShort ? Json(*launch.thingsIfCutShort) : Json()},
                {"slowestFrame", slowest.frame},
                {"slowestSeconds", slowest.seconds},
                {"slowestWhat", slowest.what},
                {"slowestBackOrRoomFrame", slowestBackOrRoom.frame},
                {"slowestBackOrRoomSeconds", slowestBackOrRoom.seconds},
                {"slowestBackOrRoomWhat", slowestBackOrRoom.what},
                {"slowestByMoment", slowestByMoment},
                {"overBudget", overBudget},
                {"overBudgetCount", overBudgetCount}};
    }
    void Load(const Json& j, Launch& launch) {
        seed = j["seed"];
        frames = j["frames"];
        played = j["played"];
        replay = j["replay"];
        keepReplay = j["keepReplay"];
        std::istringstream r(j["random"].get<std::string>());
        r >> random;
        rooms = j["rooms"].get<std::set<std::string>>();
        lifted = j["lifted"].get<std::set<std::string>>();
        socketed = j["socketed"].get<std::set<std::string>>();
        restarts = j["restarts"];
        pauses = j["pauses"];
        backs = j["backs"];
        taps = j["taps"];
        commands = j["commands"];
        travel = j.value("travel", false);
        held = j.value("held", std::map<std::string, std::vector<std::string>>());
        heldIfCutShort = j.value("heldIfCutShort", std::map<std::string, std::vector<std::string>>());
        trips = j.value("trips", 0);
        kills = j.value("kills", 0);
        changes = j.value("changes", 0);
        checked = j.value("checked", 0);
        lines = j["lines"];
        settledKb = j["settledKb"];
        peakKb = j["peakKb"];
        launch.content = j["content"].get<std::string>();
        launch.scene = j["scene"];
        launch.location = j["location"];
        launch.dataDir = j["dataDir"];
        launch.ownsDataDir = j["ownsDataDir"];
        launch.folderPerLocation = j.value("folderPerLocation", false);
        launch.fileService = j.value("fileService", 0);
        launch.launchedLocation = j.value("launchedLocation", false);
        launch.arrivingCar = j.value("arrivingCar", std::string());
        launch.things = j["things"].get<std::vector<std::string>>();
        if (const auto older = j.find("thingsIfCutShort"); older != j.end() && older->is_array())
            launch.thingsIfCutShort = older->get<std::vector<std::string>>();
        launch.seed = seed;
        slowest.frame = j.value("slowestFrame", 0LL);
        slowest.seconds = j.value("slowestSeconds", -1.0);
        slowest.what = j.value("slowestWhat", std::string());
        slowestBackOrRoom.frame = j.value("slowestBackOrRoomFrame", 0LL);
        slowestBackOrRoom.seconds = j.value("slowestBackOrRoomSeconds", -1.0);
        slowestBackOrRoom.what = j.value("slowestBackOrRoomWhat", std::string());
        slowestByMoment = j.value("slowestByMoment", std::map<std::string, Slowest>());
        overBudget = j.value("overBudget", std::vector<std::string>());
        overBudgetCount = j.value("overBudgetCount", 0LL);
    }
};

const char* hangNote = "mash: a command hung the game\n";
void Hung(int) {
    const ssize_t ignored = ::write(2, hangNote, std::strlen(hangNote));
    (void)ignored;
    ::_exit(1);
}

// The world rectangle the main camera shows: lower left and upper right.
bool View(Vec2& low, Vec2& high) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    low = camera->ScreenToWorldPoint({0, 0, 0}).XY();
    high =
        camera->ScreenToWorldPoint({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0}).XY();
    return true;
}

// The toddler's hands: what it may reach for, and the next thing it does.
class Toddler {
public:
    Toddler(Game& game, Run& run) : game_(game), run_(run) {}

    std::vector<std::string> Next() {
        Survey();
        std::uniform_real_distribution<double> chance(0, 1);
        const double c = chance(run_.random);
        std::vector<long long> down, up;
        for (long long f = 1; f <= Fingers; ++f)
            (game_.fingers.contains(f) ? down : up).push_back(f);
        // No camera to aim through (an intro filming through one of its own): the toddler waits and watches.
        if (!seeing_ && pending_.empty())
            return {"wait", Pick<std::string>({"0.2", "0.5"})};
        if (!pending_.empty()) {
            std::vector<std::string> line = std::move(pending_.front());
            pending_.erase(pending_.begin());
            return line;
        }
        if (run_.travel)
            if (std::vector<std::string> line = Travel(); !line.empty())
                return line;
        if (c < 0.002 && run_.sinceStart >= FramesBetweenRestarts)
            return {"restart"};
        if (c < 0.006) {
            pending_ = {{"wait", Pick<std::string>({"0.2", "1", "3"})}, {"resume"}};
            return {"pause"};
        }
        if (c < 0.02)
            return {"key", "back"};
        if (c < 0.035 && !rooms_.empty())
            return {"room", rooms_[Index(rooms_.size())]};
        if (c < 0.08)
            return {"tap", Point(Reach())};
        if (c < 0.15)
            return {"wait", Pick<std::string>({"0.05", "0.2", "0.5", "1.5"})};
        if (!up.empty() && (down.empty() || c < 0.45))
            return {"down", std::to_string(up[Index(up.size())]), Point(Reach())};
        const std::string finger = std::to_string(down[Index(down.size())]);
        if (c < 0.6)
            return {"up", finger};
        if (c < 0.65) {
            // A flick: a quick throw upwards, let go at once.
            const Vec2 at = Where(std::stoll(finger));
            pending_ = {{"up", finger}};
            return {"move", finger, Point(at + Vec2{Spread(1), 1.5f + Spread(1.5f)}), "over", "0.05"};
        }
        return {"move", finger, Point(Goal()), "over", Pick<std::string>({"0", "0.05", "0.1", "0.3", "0.6", "1.3"})};
    }

private:
    // Now and then a trip to another location, the app killed in the middle of a save or a trip, or another player;
    // nothing most of the time.
    std::vector<std::string> Travel() {
        const double c = std::uniform_real_distribution<double>(0, 1)(run_.random);
        if (run_.sinceStart >= FramesBetweenTrips && c < 0.01) {
            const std::vector<std::string> trips = TripsFrom(game_);
            if (c < 0.003)
                return {"kill", "save"};
            if (trips.empty())
                return {};
            const std::string to = trips[Index(trips.size())];
            return c < 0.005 ? std::vector<std::string>{"kill", "trip", to} : std::vector<std::string>{"trip", to};
        }
        if (run_.sincePlayer >= FramesBetweenPlayers && c > 0.996 && PlayersReachable(game_)) {
            return {"player", std::to_string(1 + Index(std::min(Players() + 1, MostPlayers)))};
        }
        return {};
    }

    template <class T>
    T Pick(std::initializer_list<T> items) {
        return *(items.begin() + Index(items.size()));
    }
    std::size_t Index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(run_.random); }
    float Spread(float r) { return std::uniform_real_distribution<float>(-r, r)(run_.random); }
    static std::string Point(Vec2 p) { return fmt::format("{:.3f},{:.3f}", p.x, p.y); }

    // Where a finger is, in the world.
    Vec2 Where(long long finger) const {
        const Ref<Camera> camera = Camera::Main();
        const Vec2 pixels = game_.fingers.at(finger);
        return camera ? camera->ScreenToWorldPoint({pixels, 0}).XY() : pixels;
    }

    // Something to press on: a thing, a tappable, or anywhere on the screen.
    Vec2 Reach() {
        if (!touchables_.empty() && std::uniform_real_distribution<double>(0, 1)(run_.random) < 0.75)
            return touchables_[Index(touchables_.size())] + Vec2{Spread(0.2f), Spread(0.2f)};
        return Anywhere(0);
    }
    // Where a held finger goes: a socket, a thing or an arrow, anywhere, or off the screen.
    Vec2 Goal() {
        const double c = std::uniform_real_distribution<double>(0, 1)(run_.random);
        if (c < 0.35 && !sockets_.empty())
            return sockets_[Index(sockets_.size())] + Vec2{Spread(0.3f), Spread(0.3f)};
        if (c < 0.6 && !touchables_.empty())
            return touchables_[Index(touchables_.size())];
        return Anywhere(c < 0.85 ? 0 : 2.5f);
    }
    Vec2 Anywhere(float beyond) {
        const float x = std::uniform_real_distribution<float>(low_.x - beyond, high_.x + beyond)(run_.random);
        const float y = std::uniform_real_distribution<float>(low_.y - beyond, high_.y + beyond)(run_.random);
        return {x, y};
    }

    // What the toddler sees now.
    void Survey() {
        touchables_.clear();
        sockets_.clear();
        rooms_.clear();
        seeing_ = View(low_, high_);
        if (!seeing_)
            low_ = high_ = {};
        auto seen = [&](Vec2 p) { return p.x >= low_.x && p.x <= high_.x && p.y >= low_.y && p.y <= high_.y; };
        auto visit = [&](auto& self, SceneObject& o) -> void {
            if (!o.ActiveInHierarchy() || o.IsDestroyPending())
                return;
            const Vec2 middle = MiddleOf(o).XY();
            if (seen(middle)) {
                if (o.Get<Core::MWSocket>())
                    sockets_.push_back(middle);
                else if (o.Get<Core::MWDraggableObject>() || o.Get<Core::MWClickableObject>())
                    touchables_.push_back(middle);
            }
            for (Transform* c : o.GetTransform().Children())
                self(self, c->Owner());
        };
        for (Scene* s : game_.world.Scenes())
            for (SceneObject* r : s->Roots())
                visit(visit, *r);
        if (const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get())
            for (const Core::RoomInformations& r : general->rooms)
                rooms_.push_back(r.RoomName);
    }

    Game& game_;
    Run& run_;
    Vec2 low_, high_;
    bool seeing_ = false;
    std::vector<Vec2> touchables_, sockets_;
    std::vector<std::string> rooms_;
    std::vector<std::vector<std::string>> pending_;
};

// Notes what the run reached: rooms seen, things lifted, things put into sockets.
void Note(Game& game, Run& run) {
    if (const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (const Core::RoomInformations* room = cameras->CurrentRoom())
            run.rooms.insert(room->RoomName);
    auto visit = [&](auto& self, SceneObject& o) -> void {
        if (o.IsDestroyPending())
            return;
        if (const Ref<Core::MWDraggableObject> d = o.Get<Core::MWDraggableObject>()) {
            if (d->IsMoving())
                run.lifted.insert(o.Name());
            if (d->CurrentSocketParent() && run.lifted.contains(o.Name()))
                run.socketed.insert(o.Name());
        }
        for (Transform* c : o.GetTransform().Children())
            self(self, c->Owner());
    };
    for (Scene* s : game.world.Scenes())
        for (SceneObject* r : s->Roots())
            visit(visit, *r);
}

std::string Quoted(const std::string& word) {
    return word.find_first_of(" \t#") == std::string::npos ? word : "\"" + word + "\"";
}

// Times every frame of the run and keeps the slowest, of the run and of each moment of play, and the frames over the
// budget. A frame's time is its parts' as the engine times them, and before them what the command that led to it did
// outside any frame (a pause's save, a jump to a room, a start of the game): the game does that work on its main
// thread between two frames, so the child waits for both.
class FrameWatch {
public:
    // `arrived`: this process starts the location a trip went to.
    FrameWatch(Run& run, bool arrived) : run_(run), arrived_(arrived) {}

    void Attach(Engine::World& world) {
        world.WatchFrames([this](const FrameTimes& times) { Frame(times); });
    }
    // Called before and after a command runs; a command may run no frame at all (a pause) or many.
    void Begin(const std::string& command) {
        command_ = command;
        lineStart_ = std::chrono::steady_clock::now();
        framesInLine_ = 0;
    }
    void End() {
        if (framesInLine_ == 0)
            Outside(std::chrono::steady_clock::now());
    }
    // The process ends after this command (a trip, a restart): what it did outside any frame is the frame the child
    // saw last, as the tap on a trip's pin saves within its frame in the game.
    void EndBeforeLeaving() {
        if (!outside_.empty()) {
            ++framesInLine_;
            Record(FrameTimes{});
        }
    }

private:
    struct Marks {
        std::uint64_t saves = 0, waitingSaves = 0, loads = 0;
        std::string room;
        bool shelfOpen = false;
        // The game has not started, is loading what it saved, or shows the album's loading screen.
        bool loading = true;
    };
    Marks Counts() {
        Marks c;
        c.saves = Core::MWSharing::Instance().SavesBegun();
        c.waitingSaves = Core::MWSharing::Instance().WaitingSavesBegun();
        c.loads = Core::MWSharing::Instance().LoadsBegun();
        if (const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            if (const Core::RoomInformations* room = cameras->CurrentRoom())
                c.room = room->RoomName;
        c.shelfOpen = Core::IBottomMenu::ShelfOpen();
        const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        const Features::AlbumButton_UI* album = Album();
        c.loading = !game || !game->GameStarted() || game->IsLoading() ||
                    !Core::MWSharing::Instance().LoadedFirstTime() ||
                    (album && album->IsLoading() && album->LoadStarted());
        return c;
    }
    // The album button, whose loading screen covers the game while the album loads; looked for again only when the
    // scenes change.
    const Features::AlbumButton_UI* Album() {
        const std::vector<Scene*> scenes = World::Current().Scenes();
        if (scenes != albumScenes_ || (!album_.IsEmpty() && !album_)) {
            albumScenes_ = scenes;
            album_ = nullptr;
            auto visit = [&](auto& self, SceneObject& o) -> void {
                if (const Ref<Features::AlbumButton_UI> a = o.Get<Features::AlbumButton_UI>())
                    album_ = a;
                for (Transform* child : o.GetTransform().Children())
                    if (!album_)
                        self(self, child->Owner());
            };
            for (Scene* s : scenes)
                for (SceneObject* r : s->Roots())
                    if (!album_)
                        visit(visit, *r);
        }
        return album_.Get();
    }

    void Outside(std::chrono::steady_clock::time_point now) {
        const double seconds = std::chrono::duration<double>(now - lineStart_).count();
        // The input the driver hands over costs nothing worth naming; a command's own work does.
        if (seconds >= 50e-6)
            outside_.emplace_back("`" + command_ + "` before the frame", seconds);
        before_.push_back(command_);
    }
    // The moments of play the frame belongs to, as the child made them. A start, the loading screen and the save
    // that waits for its files before the app may go (the pause's) are moments of their own: the child feels no
    // room change or back key that such a frame also holds.
    std::vector<std::string_view> Moments(const Marks& counts) const {
        if (command_ == "start" || command_ == "restart")
            return {arrived_ ? "a trip's arrival" : "a start"};
        // It showed as the frame began.
        if (counts_.loading)
            return {"behind the loading screen"};
        if (counts.waitingSaves != counts_.waitingSaves)
            return {"a save that waits for its files"};
        // The commands whose work the frame holds: its own, and those that ran no frame before it (a pause).
        const auto is = [&](std::string_view prefix) {
            return command_.starts_with(prefix) ||
                   std::any_of(before_.begin(), before_.end(),
                               [&](const std::string& c) { return c.starts_with(prefix); });
        };
        std::vector<std::string_view> moments;
        if (counts.room != counts_.room)
            moments.push_back("a room change");
        if (is("key "))
            moments.push_back("a back key");
        if (shelfFramesLeft_ > 0)
            moments.push_back("the shelf");
        if (is("tap "))
            moments.push_back("a tap");
        if (is("trip ") || is("kill trip "))
            moments.push_back("a trip's save");
        if (is("pause") || is("resume"))
            moments.push_back("a pause");
        if (is("player "))
            moments.push_back("a change of player");
        if (counts.saves != counts_.saves)
            moments.push_back("a save while playing");
        if (counts.loads != counts_.loads)
            moments.push_back("a load");
        if (moments.empty())
            moments.push_back("play");
        if (run_.sinceStart + framesInLine_ <= FramesAfterStart)
            moments.push_back(arrived_ ? "the seconds after a trip's arrival" : "the seconds after a start");
        return moments;
    }
    void Frame(const FrameTimes& times) {
        const auto ended = std::chrono::steady_clock::now();
        if (framesInLine_++ == 0) {
            const double inside = times.Total();
            Outside(ended - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(inside)));
        }
        Record(times);
    }
    void Record(const FrameTimes& times) {
        double total = times.Total();
        for (const auto& [what, seconds] : outside_)
            total += seconds;
        const Marks counts = Counts();
        if (counts.shelfOpen != counts_.shelfOpen)
            shelfFramesLeft_ = FramesAfterShelf;
        const long long frame = run_.played + framesInLine_;
        const auto slowest = [&] {
            std::vector<std::string> parts;
            // The pause's save commits within its frame, since the app may be killed next: it is told apart.
            if (counts.waitingSaves != counts_.waitingSaves)
                parts.push_back("a save that waits for its files, as the pause's does");
            if (counts.saves - counts.waitingSaves != counts_.saves - counts_.waitingSaves)
                parts.push_back("a save");
            if (counts.loads != counts_.loads)
                parts.push_back("a load");
            if (counts.room != counts_.room)
                parts.push_back("a room change");
            if (counts.shelfOpen != counts_.shelfOpen)
                parts.push_back(counts.shelfOpen ? "the shelf opened" : "the shelf closed");
            for (const auto& [what, seconds] : outside_)
                parts.push_back(fmt::format("{} {:.2f} ms", what, seconds * 1e3));
            for (int p = 0; p < FrameTimes::Count; ++p)
                if (times.seconds[p] >= 5e-6)
                    parts.push_back(fmt::format("{} {:.2f} ms", FrameTimes::Name(p), times.seconds[p] * 1e3));
            return Slowest{frame, total, fmt::format("during `{}`; {}", command_, fmt::join(parts, ", "))};
        };
        std::optional<Slowest> told;
        const auto tell = [&]() -> const Slowest& { return told ? *told : told.emplace(slowest()); };
        if (total > run_.slowest.seconds)
            run_.slowest = tell();
        // A back key or a room change, as the child makes them while playing: the start's first room and the save
        // that waits for its files before the app may go (a back key in the start room) are left out.
        const bool backOrRoom = (command_.starts_with("key ") || counts.room != counts_.room) && command_ != "start" &&
                                command_ != "restart" && counts.waitingSaves == counts_.waitingSaves;
        if (backOrRoom && total > run_.slowestBackOrRoom.seconds)
            run_.slowestBackOrRoom = tell();
        const std::vector<std::string_view> moments = Moments(counts);
        for (std::string_view moment : moments)
            if (Slowest& s = run_.slowestByMoment[std::string(moment)]; total > s.seconds)
                s = tell();
        if (total > FrameBudget && ++run_.overBudgetCount <= static_cast<long long>(MostOverBudgetTold))
            run_.overBudget.push_back(fmt::format("{} ({})", tell().Text(), fmt::join(moments, ", ")));
        if (shelfFramesLeft_ > 0 && counts.shelfOpen == counts_.shelfOpen)
            --shelfFramesLeft_;
        counts_ = counts;
        outside_.clear();
        before_.clear();
    }
    Run& run_;
    bool arrived_ = false;
    long long shelfFramesLeft_ = 0;
    std::string command_ = "start";
    std::chrono::steady_clock::time_point lineStart_ = std::chrono::steady_clock::now();
    long long framesInLine_ = 0;
    std::vector<std::pair<std::string, double>> outside_;
    std::vector<std::string> before_;
    std::vector<Scene*> albumScenes_;
    Ref<Features::AlbumButton_UI> album_;
    Marks counts_ = Counts();
};

// The replay's first line, which says how to play it again and what its slowest frame was.
std::string ReplayHeader(const Run& run, const Launch& launch) {
    const std::string folders = launch.folderPerLocation ? " --folder-per-location" : "";
    return "# mash --seed " + std::to_string(run.seed) + " --frames " + std::to_string(run.frames) +
           (run.travel ? " --travel" : "") + "; replay it with: mirrowen-drive play " + run.replay + folders +
           " --seed " + std::to_string(run.seed) +
           (launch.scene.empty() ? " --location " + launch.location : " --scene " + launch.scene);
}

// Writes the first line of the replay again, with the run's slowest frame after what it said.
void AddToReplayHeader(const std::string& path, const std::string& words) {
    std::string first, rest;
    {
        std::ifstream in(path);
        std::getline(in, first);
        rest.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(path, std::ios::trunc) << first << words << '\n' << rest;
}

// Sets the restart's check to the things this location's player left here, when the run knows them; false otherwise.
bool ExpectHeld(Game& game, Run& run) {
    const auto it = run.held.find(game.launch.location + " " + PlayingSlot());
    if (it == run.held.end())
        return false;
    game.launch.things = it->second;
    const auto older = run.heldIfCutShort.find(it->first);
    game.launch.thingsIfCutShort.reset();
    if (older != run.heldIfCutShort.end())
        game.launch.thingsIfCutShort = older->second;
    game.restarted = true;
    game.checksSinceStart = 0;
    ++run.checked;
    return true;
}

std::vector<std::string> MashResumeArguments(const std::string& self, const std::string& state) {
    return {self, "mash", "--frames", "0", "--resume", state};
}

} // namespace

int Mash(const std::string& self, Launch launch, const MashOptions& options) {
    Run run;
    const bool resuming = !options.resume.empty();
    if (resuming) {
        std::ifstream in(options.resume);
        Json j;
        try {
            in >> j;
            run.Load(j, launch);
        } catch (const std::exception& e) {
            std::cerr << options.resume << ": not a mash state: " << e.what() << '\n';
            return 2;
        }
        std::error_code ec;
        std::filesystem::remove(options.resume, ec);
    } else {
        run.seed = launch.seed;
        run.frames = options.frames;
        run.random.seed(run.seed);
        run.travel = options.travel;
        launch.folderPerLocation = launch.folderPerLocation || options.travel;
        run.keepReplay = !options.replay.empty();
        run.replay = run.keepReplay
                         ? options.replay
                         : (std::filesystem::temp_directory_path() /
                            ("mirrowen-mash-" + std::to_string(run.seed) + "-" + std::to_string(::getpid()) + ".play"))
                               .string();
    }
    TemporaryFolder temporary;
    if (!MakeDataDir(launch, temporary))
        return 2;
    // The run's last process stops the service, whichever way it ends; a restart hands it on.
    FileServiceGuard service{launch};
    if (std::string why; !resuming && options.files && !StartFileService(launch, why)) {
        std::cerr << why << '\n';
        return 2;
    }
    std::ofstream replay(run.replay, resuming ? std::ios::app : std::ios::trunc);
    if (!replay) {
        std::cerr << run.replay << ": cannot be written\n";
        return 2;
    }
    if (!resuming) {
        // Told before anything runs, so that even a crash leaves the way to play it again.
        std::cerr << "mash: seed " << run.seed << ", " << run.frames << " frames; replay: " << run.replay << '\n';
        replay << ReplayHeader(run, launch) << '\n';
    }

    Game game;
    game.launch = launch;
    // Only a travelling toddler kills the game, and needs what each save held.
    if (run.travel)
        WatchSaves(game);
    LogWatch watch(game);
    Input::Attach(game.world);
    FrameWatch frames(run, resuming && launch.launchedLocation);
    frames.Attach(game.world);
    frames.Begin(resuming ? "restart" : "start");
    if (std::string why; !StartGame(game, why)) {
        std::cerr << why << '\n';
        return 2;
    }
    auto fail = [&](const std::string& what) {
        std::cerr << "mash: seed " << run.seed << ", frame " << run.played << ": " << what << "\nreplay: " << run.replay
                  << '\n';
        replay.flush();
        CloseGame(game);
        return 1;
    };
    game.restarted = resuming;
    // A trip's arrival is checked against what this location's player left here, when the run was here before.
    if (resuming && run.travel && game.launch.launchedLocation && ExpectHeld(game, run))
        game.launch.launchedLocation = false;
    else if (resuming && run.travel && !game.launch.launchedLocation)
        ++run.checked;

    std::signal(SIGALRM, &Hung);
    Toddler toddler(game, run);
    while (run.played < run.frames) {
        ScriptLine line{run.replay, ++run.lines, toddler.Next()};
        std::string text;
        for (const std::string& w : line.words)
            text += (text.empty() ? "" : " ") + Quoted(w);
        replay << text << '\n';
        replay.flush();
        ++run.commands;
        const std::string& command = line.words[0];
        run.pauses += command == "pause";
        run.backs += command == "key";
        run.taps += command == "tap";
        const std::uint64_t before = FrameCount();
        // Where the toddler is, and as whom: what the things it leaves here are kept under.
        const std::string here = run.travel ? game.launch.location + " " + PlayingSlot() : std::string();
        if (command == "player") {
            run.held[here] = Things(game);
            run.heldIfCutShort.erase(here);
        }
        ::alarm(HangSeconds);
        frames.Begin(text);
        const std::string failure = PlayLine(game, line);
        frames.End();
        ::alarm(0);
        const auto stepped = static_cast<long long>(FrameCount() - before);
        run.played += stepped;
        run.sinceStart += stepped;
        run.sincePlayer += stepped;
        if (run.settledKb == 0 && run.played >= 600)
            run.settledKb = ResidentKb();
        if (!failure.empty())
            return fail(text + ": " + failure);
        Note(game, run);
        if (command == "player") {
            // The other player's things, as they left them here, once the game has loaded their rooms.
            ++run.changes;
            run.sincePlayer = 0;
            ExpectHeld(game, run);
        }
        if (game.restartAsked) {
            frames.EndBeforeLeaving();
            ++run.restarts;
            run.sinceStart = 0;
            run.kills += game.killed;
            run.trips += game.launch.launchedLocation;
            // A kill leaves the save's commit where it is: the process ends without closing the game, and without
            // the close's letting go of what the fingers hold.
            if (!game.killed)
                CloseGame(game);
            if (run.travel) {
                run.held[here] = game.launch.things;
                run.heldIfCutShort.erase(here);
                if (game.launch.thingsIfCutShort)
                    run.heldIfCutShort[here] = *game.launch.thingsIfCutShort;
            }
            const std::string state = run.replay + ".state";
            std::ofstream(state) << run.Save(game.launch).dump();
            replay.close();
            temporary.path.clear(); // the next process takes the folder over, and the file service with it
            service.handedOn = true;
            StartAgain(MashResumeArguments(self, state), game.killed);
            return 2;
        }
    }
    if (const std::string lost = FinishRestartCheck(game); !lost.empty())
        return fail(lost);
    const std::size_t things = Things(game).size();
    run.lastKb = ResidentKb();
    run.peakKb = std::max({run.peakKb, PeakKb(), run.lastKb});
    CloseGame(game);
    std::cout << fmt::format("mash: seed {}: {} frames, {} commands, {} restarts, {} pauses, {} back keys, {} taps; "
                             "rooms {}; lifted {} of {} things, {} put into sockets; longest {}\n",
                             run.seed, run.played, run.commands, run.restarts, run.pauses, run.backs, run.taps,
                             fmt::join(run.rooms, ", "), run.lifted.size(), things, run.socketed.size(),
                             run.slowest.Text());
    if (run.travel)
        std::cout << fmt::format("mash: {} trips, {} kills, {} changes of player; {} starts and changes held to what "
                                 "the player left\n",
                                 run.trips, run.kills, run.changes, run.checked);
    std::cout << fmt::format("mash: longest on a back key or a room change {}\n", run.slowestBackOrRoom.Text());
    for (const auto& [moment, slowest] : run.slowestByMoment)
        std::cout << fmt::format("mash: longest of {}: {}\n", moment, slowest.Text());
    std::cout << fmt::format("mash: {} frames over {:.1f} ms{}\n", run.overBudgetCount, FrameBudget * 1e3,
                             run.overBudgetCount > static_cast<long long>(run.overBudget.size())
                                 ? fmt::format(", the first {} told", run.overBudget.size())
                                 : std::string());
    for (const std::string& over : run.overBudget)
        std::cout << "mash: over: " << over << '\n';
    std::cout << fmt::format("mash: memory {:.1f} MB once settled, {:.1f} MB at the end, {:.1f} MB at most\n",
                             run.settledKb / 1024.0, run.lastKb / 1024.0, run.peakKb / 1024.0);
    replay.close();
    if (run.keepReplay)
        AddToReplayHeader(run.replay, "; longest " + run.slowest.Text());
    if (!run.keepReplay) {
        std::error_code ec;
        std::filesystem::remove(run.replay, ec);
    }
    return 0;
}

} // namespace Mirrowen::Drive
