// The driver's script commands. Each group of commands lives in a file of its own and adds itself to the table
// with a static CommandGroup, so that a new group touches nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_loader.hpp"

namespace Mirrowen::Drive {

// One line of a script, split into words ("quoted words" keep their spaces).
struct ScriptLine {
    std::string file;
    int line = 0;
    std::vector<std::string> words; // the command first
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// How the driver was started: what a restart starts again with.
struct Launch {
    std::filesystem::path content;
    std::string scene; // a scene file to start from instead of booting; empty: boot
    std::string location = "house";
    std::string dataDir;      // the game's data folder
    bool ownsDataDir = false; // a temporary folder, removed when the last process of the run ends
    std::uint64_t seed = 1;
    std::int64_t clockShift = 0;   // seconds the script has moved the wall clock by
    std::string webHost;           // the family's web host; empty: the run is offline
    std::string size = "1280x720"; // the screen's size in pixels, WIDTHxHEIGHT: its pictures' too
    std::string ageSignal;         // what the age signals answer; empty: the settings file's answer
    // Locations this build holds that the device is to count as not installed, as a player's device that has only
    // some of the family's apps: what the cross promotion then offers.
    std::vector<std::string> notInstalled;
    std::vector<std::string> things; // the things a restart must bring back, sorted; empty before any restart
    // After a kill in the middle of a commit, which leaves the save wholly old or wholly new: the things of the save
    // before it, which the restart finds when the kill cut the commit short.
    std::optional<std::vector<std::string>> thingsIfCutShort;
    // The game launched another location of the family, which the restart opens: its things are that location's.
    bool launchedLocation = false;
    std::string arrivingCar; // the travel car that launch sent to the location; empty after a plain restart
    int fileService = 0;     // the process of the family's file service that the script started; 0: none
    bool duringBoot = false; // the script plays from the boot's first frame, not once the game scene is in
    // A development build, which has the diagnostics overlay; the app's identifier in place of the location's own
    // when one is given, so that the overlay's panels see another edition of the app.
    bool development = false;
    std::string identifier;
    // The album's introduction shows as on a child's very first start; otherwise the run plays as a child who has
    // seen it, so that its dimmed screen stands in front of no other script.
    bool introductions = false;
    // Each location keeps its data in a folder of its own below the data folder, named after it, as each app on a
    // phone does: a trip then starts another app with its own players, hearts and settings.
    bool folderPerLocation = false;
    std::string DataFolder() const { return folderPerLocation ? dataDir + "/" + location : dataDir; }
};

// The game a script plays, and what it has seen.
struct Game {
    Engine::World world;
    Launch launch;
    std::unique_ptr<Engine::SceneLoader> loader;
    bool paused = false;
    bool restartAsked = false;                 // the script asked for a restart: the process ends and starts again
    int resumeLine = 0;                        // the script line the new process starts at
    std::map<long long, Engine::Vec2> fingers; // the script's fingers that are down, and where (pixels)
    bool restarted = false;                    // started again by a restart: the things are compared once loaded
    int checksSinceStart = 0;                  // checks made while waiting for that
    std::vector<std::string> damageAtRestart;  // saved files, below the data folder, to cut short once closed
    bool killed = false; // the restart asked for kills the app as it stands: it neither closes nor waits for its save
    // The carried things of the last save as it was written, and of the save before it (after a load: what it
    // brought), kept for a kill in the middle of a commit.
    std::vector<std::string> lastSaved, savedBefore;
    std::vector<std::string> allowed;    // texts that excuse an error from the log
    std::vector<std::string> unexpected; // errors nothing excused
};

struct Command {
    std::string_view name;
    int minArguments, maxArguments;
    // Checks the arguments before anything runs: empty, or what is wrong. May be null.
    std::string (*check)(const ScriptLine& line);
    // Runs the line: empty, or why the expectation failed.
    std::string (*run)(Game& game, const ScriptLine& line);
};

struct CommandGroup {
    CommandGroup(std::initializer_list<Command> commands);
};

const Command* FindCommand(std::string_view name);
std::vector<std::string_view> CommandNames();

// The game's data folder for a run that was given none: made at the start, removed when the process that owns it
// ends (a restart hands it on by clearing `path`).
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder();
};
// Makes the temporary data folder the launch asks for, or takes over the one a restart handed on. False when it
// cannot be made.
bool MakeDataDir(Launch& launch, TemporaryFolder& temporary);

// Errors in the log, as long as it lives, go to the game's unexpected list unless an allowed text excuses them.
class LogWatch {
public:
    explicit LogWatch(Game& game);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

private:
    int token_;
};

// A run on a fresh data folder finds the family's services only in a folder inside it.
void UseRunFolder(const Launch& launch);
// Starts the core app's file service for the run, unless it runs already. False with the reason when it cannot.
bool StartFileService(Launch& launch, std::string& why);
// Stops the file service that the run started, if any.
void StopFileService(Launch& launch);
// Stops it when it goes out of scope, unless a restart handed it on to the run's next process.
struct FileServiceGuard {
    Launch& launch;
    bool handedOn = false;
    ~FileServiceGuard() {
        if (!handedOn)
            StopFileService(launch);
    }
};

// One frame, as fast as the driver goes. Jobs that another thread runs for the game and hands back to the main thread
// (an advertising network's notifications) are let end first, so that what they post arrives in the next frame on a
// busy machine as on a quiet one: the same touches give the same game.
void Step(Game& game);
// One frame, as fast as the driver goes, but no faster than the world outside while workers still run jobs for the
// game (a request to a server, a download): what a player waits for in seconds is not skipped in a moment.
void StepPaced(Game& game);

// A script's opening line `development [IDENTIFIER]`: the run is a development build, as that app when named.
void DevelopmentBuild(Launch& launch, const ScriptLine& line);

// Starts the game on the launch's data: boots, or loads the launch's scene. False with the reason when the content
// is bad or the boot does not reach the location.
bool StartGame(Game& game, std::string& why);
// After a restart, once the game has started and loaded what it saved (its rooms): empty, or how the carried things
// differ from those before the restart. Asked after every command, as the game goes on while it loads.
std::string CheckRestart(Game& game);
// The same at the end of a play: frames run until the comparison is made.
std::string FinishRestartCheck(Game& game);
// Closes the game as a player would: it goes to the background (and saves), then its scenes unload. The launch keeps
// the carried things as that save left them, for the next start to bring back.
void CloseGame(Game& game);
// Cuts each file that the script asked to damage to half its length, once the closed game has saved. Empty, or
// what went wrong.
std::string DamageSaves(const Game& game);
// Every carried thing that this app holds, inactive ones too, sorted: each by its name and the number it is known by
// (docs/scene-format.md).
std::vector<std::string> Things(Game& game);
// Keeps the game's lastSaved and savedBefore as its saves are written and its loads applied, for a kill in the
// middle of a commit; each save's frame then takes a walk of the scene longer.
void WatchSaves(Game& game);
// Empty, or how the things differ from what a restart had to bring back.
std::string CompareThings(const std::vector<std::string>& before, const std::vector<std::string>& after);
// Something wrong with the game's state after a command: a position that is not a number. Empty when all is well.
std::string CheckPositions(Game& game);
// Ends this process and starts the driver again with these arguments; returns only when that fails. A killed game
// starts again holding none of the old process's files (its locks, its half-written temporaries), as after a kill.
void StartAgain(const std::vector<std::string>& arguments, bool killed = false);

// The identity of the slot being played (the player), or empty before the game scene has taken one.
std::string PlayingSlot();
// Whether the slot panel can be reached now: not in a game without players to change, nor while the album opens,
// whose loading screen covers the game.
bool PlayersReachable(Game& game);
// How many players this location's slot panel lists.
std::size_t Players();
// The locations that the travel map's pins can take a trip to from here, sorted.
std::vector<std::string> TripsFrom(Game& game);

// Where on the screen a target is: a world point "x,y", or an object's middle (its touch area, else its picture,
// else its place). False with the reason otherwise.
bool ScreenPointOf(Game& game, const std::string& word, Engine::Vec2& screen, std::string& why);
bool ParseWorldPoint(const std::string& word, Engine::Vec2& p);
// The middle of an object, for a finger: its touch area, else its picture, else its place. World units.
Engine::Vec3 MiddleOf(Engine::SceneObject& o);

// The object whose handler a touch on the interface reaches, from the widget it lands on upward; null for a widget
// that only stops touches (a panel's picture).
Engine::SceneObject* InterfaceControl(Engine::SceneObject& widget);
// The world's touch-taking behaviour of a collider's object, as the camera manager finds it; null for none.
Engine::Behaviour* WorldOwner(Engine::SceneObject& start);
// The interface's control on top at a screen point (or the widget that stops the touch); null where no widget takes it.
const Engine::SceneObject* InterfaceAt(Engine::Vec2 screen);
// What a finger at a screen point meets, as in the window: the interface's widget on top, else the world's thing that
// the camera manager gives the finger. Null where nothing takes it.
const Engine::SceneObject* FingerGets(Engine::Vec2 screen);

// An object by the unique end of its path ("Fridge/Door"), inactive ones too. Null with a reason otherwise.
Engine::SceneObject* FindByPathEnd(Game& game, std::string_view path, std::string& why);
// Every object whose path ends so, inactive ones too, in the scenes' order.
std::vector<Engine::SceneObject*> FindAllByPathEnd(Game& game, std::string_view path);

} // namespace Mirrowen::Drive
