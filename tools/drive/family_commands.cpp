// What a child does between the family's apps and its players: a trip on the travel map to another location, a change
// of player as the slot panel makes it, and the app killed in the middle of a save or a trip, as a phone kills an app
// it wants the memory of.
#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/game_services.hpp"
#include "drive.hpp"
#include "engine/scene/assets.hpp"
#include "features/album/album_button.hpp"
#include "features/slots/change_slot.hpp"
#include "features/slots/profile_icons.hpp"
#include "features/slots/save_slot.hpp"
#include "features/slots/slot_controller.hpp"
#include "features/travel/family_apps.hpp"
#include "features/travel/map_pin.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Drive {
namespace {

// The travel map's pins, one per app of the family, in the scene as loaded, inactive ones too.
std::vector<Features::GPSMapGame*> Pins(Game& game) {
    std::vector<Features::GPSMapGame*> pins;
    auto visit = [&](auto& self, Engine::SceneObject& o) -> void {
        if (o.IsDestroyPending())
            return;
        if (const Engine::Ref<Features::GPSMapGame> pin = o.Get<Features::GPSMapGame>())
            pins.push_back(pin.Get());
        for (Engine::Transform* c : o.GetTransform().Children())
            self(self, c->Owner());
    };
    for (Engine::Scene* s : game.world.Scenes())
        for (Engine::SceneObject* r : s->Roots())
            visit(visit, *r);
    return pins;
}

Features::GPSMapGame* PinOf(Game& game, std::string_view location) {
    for (Features::GPSMapGame* pin : Pins(game))
        if (const Features::FamilyApp* app = pin->MapDataItem(); app && app->location == location)
            return pin;
    return nullptr;
}

std::string CheckLocation(const std::string& location) {
    return Features::FamilyAppOfLocation(location) ? std::string() : location + " is no location of the family";
}

// The pin's own way: the game saves, pauses and launches the other location, which the driver opens as a restart.
std::string Travel(Game& game, const std::string& location) {
    Features::GPSMapGame* pin = PinOf(game, location);
    if (!pin)
        return "the travel map holds no pin of " + location;
    if (pin->IsThisGame())
        return "the trip goes to " + location + ", the location played";
    pin->GoToThisGame();
    return game.restartAsked ? std::string() : "the pin of " + location + " launched nothing";
}

std::string CheckTrip(const ScriptLine& line) {
    return CheckLocation(line.words[1]);
}

std::string Trip(Game& game, const ScriptLine& line) {
    return Travel(game, line.words[1]);
}

std::string CheckKill(const ScriptLine& line) {
    if (line.words[1] == "save")
        return line.words.size() == 2 ? std::string() : "kill save takes nothing more";
    if (line.words[1] == "trip")
        return line.words.size() == 3 ? CheckLocation(line.words[2]) : "kill trip takes the location";
    return "kill takes save or trip, not " + line.words[1];
}

// The save (or the trip's save) begins its commit on its own thread, and the process ends at once, in the middle of
// it: the next start must find every thing the save was made of, from the old save or the new. A save asked for
// while the last one's commit is still in flight is not made: that commit is the one cut short.
std::string Kill(Game& game, const ScriptLine& line) {
    const std::uint64_t saves = Core::MWSharing::Instance().SavesBegun();
    if (line.words[1] == "trip") {
        if (std::string why = Travel(game, line.words[2]); !why.empty())
            return why;
    } else {
        if (!Core::GameServices::sharing)
            return "kill save: this game saves nothing";
        Core::GameServices::sharing->SaveWhilePlaying();
        game.restartAsked = true;
        game.launch.arrivingCar.clear();
    }
    game.killed = true;
    game.launch.things = Things(game);
    game.launch.thingsIfCutShort.reset();
    if (FileInterface::FileInterfaceSandbox::CommitInFlight()) {
        if (Core::MWSharing::Instance().SavesBegun() == saves)
            game.launch.things = game.lastSaved;
        game.launch.thingsIfCutShort = game.savedBefore;
    }
    return {};
}

// The asset loaded under the name, of the type.
template <class T>
T* Loaded(std::string_view name) {
    T* found = nullptr;
    Engine::Assets::ForEachLoaded([&](std::string_view n, Engine::Object& asset) {
        if (n == name && !found)
            found = dynamic_cast<T*>(&asset);
    });
    return found;
}

std::string CheckPlayer(const ScriptLine& line) {
    const std::string& n = line.words[1];
    return n.size() == 1 && n[0] >= '1' && n[0] <= '9' ? std::string() : "player takes a number 1 to 9, not " + n;
}

// A child added on the slot panel, as its profile editor leaves them: the panel keeps no slot without a profile, and
// a start that finds a slot holding nothing at all takes it for one whose records were lost.
std::shared_ptr<Features::SaveSlot> NewPlayer(Features::SaveSlotController& slots, std::size_t number) {
    std::shared_ptr<Features::SaveSlot> slot = slots.CreateNew();
    const Features::ProfileData profile{"Player " + std::to_string(number), ""};
    Features::SetJson(*slot, Features::ProfileData::DefaultKey, profile.ToJson());
    return slot;
}

// Plays as the player of that number on the slot panel's list (a new player for the number after the last), as a
// tap on their card does, and waits for the change to end.
std::string Player(Game& game, const ScriptLine& line) {
    auto* logic = Loaded<Features::ChangeSlotLogic>("slots/change_slot");
    auto* controllers = Loaded<Features::SaveSlotControllerVar>("slots/local");
    if (!logic || !controllers || !controllers->Value())
        return "this game has no slots to change";
    const std::size_t number = static_cast<std::size_t>(line.words[1][0] - '0');
    Features::SaveSlotController& slots = *controllers->Value();
    std::shared_ptr<Features::SaveSlot> slot;
    if (number <= slots.GetSlots().size())
        slot = slots.GetSlots()[number - 1];
    else if (number == slots.GetSlots().size() + 1)
        slot = NewPlayer(slots, number);
    else
        return "there are " + std::to_string(slots.GetSlots().size()) + " players: no player " + line.words[1];
    Engine::Task<> change = logic->ChangeSlotAsync(slot);
    for (int frame = 0; frame < 600 && !change.IsDone(); ++frame)
        Step(game);
    return change.IsDone() ? std::string() : "the change of player did not end";
}

const CommandGroup family{
    {"trip", 1, 1, &CheckTrip, &Trip},
    {"kill", 1, 2, &CheckKill, &Kill},
    {"player", 1, 1, &CheckPlayer, &Player},
};

} // namespace

std::string PlayingSlot() {
    const auto* playing = Loaded<Features::SaveSlotVar>("slots/playing");
    return playing && playing->Value() ? playing->Value()->SlotId : std::string();
}

bool PlayersReachable(Game& game) {
    const auto* controllers = Loaded<Features::SaveSlotControllerVar>("slots/local");
    if (!Loaded<Features::ChangeSlotLogic>("slots/change_slot") || !controllers || !controllers->Value())
        return false;
    bool reachable = true;
    auto visit = [&](auto& self, Engine::SceneObject& o) -> void {
        if (const Engine::Ref<Features::AlbumButton_UI> album = o.Get<Features::AlbumButton_UI>();
            album && album->IsLoading())
            reachable = false;
        for (Engine::Transform* c : o.GetTransform().Children())
            if (reachable)
                self(self, c->Owner());
    };
    for (Engine::Scene* s : game.world.Scenes())
        for (Engine::SceneObject* r : s->Roots())
            if (reachable)
                visit(visit, *r);
    return reachable;
}

std::size_t Players() {
    const auto* controllers = Loaded<Features::SaveSlotControllerVar>("slots/local");
    return controllers && controllers->Value() ? controllers->Value()->GetSlots().size() : 0;
}

std::vector<std::string> TripsFrom(Game& game) {
    std::vector<std::string> trips;
    for (Features::GPSMapGame* pin : Pins(game))
        if (const Features::FamilyApp* app = pin->MapDataItem();
            app && !app->forTests && !pin->IsThisGame() && pin->IsGameInstalled())
            trips.emplace_back(app->location);
    std::sort(trips.begin(), trips.end());
    trips.erase(std::unique(trips.begin(), trips.end()), trips.end());
    return trips;
}

} // namespace Mirrowen::Drive
