// A small travel map in the view of the first room: three road points in a row and a fourth above the middle one,
// the pins of this app (the house), of the trip town, of the airport (published, not built) and of a location the
// family's table does not hold; a travel car below it; the kit's adults' gate; the desktop answering as a phone that
// holds the house and the trip town, whose launches are written down. The rooms are the camera fixture's: the
// second, "Kitchen", is the car room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/text.hpp"
#include "extensions/extensions_fixture.hpp"
#include "features/travel/app_launching.hpp"
#include "features/travel/map_pin.hpp"
#include "features/travel/travel_car.hpp"
#include "features/travel/travel_map.hpp"
#include "features/travel/travel_record.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {

// Conections are listed one way, from West to Middle and from Middle to East and North. The pins
// of the house, the trip town and the airport stand next to a road point, so a tap on Trip town
// gives the route West, Middle, East: three points and two segments. Here, There and Marker start
// at y = 100, out of view, until the map puts them on the road. Map appends text to this string,
// so its entries begin at the first column.
inline constexpr const char* TravelMap = R"(
- name: GPS
  GPSMap: {linePrefab: ./Line, currentPin: ./Content/Here, targetPin: ./Content/There, goButton: ./Go, car: ./Content/Marker, animationSpeed: 20, lineWidth: 0.3, lineBonusHeight: 0}
  children:
    - name: Line
      active: false
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🟥"}}]
    - name: Content
      GPSPathFinder: {}
      children:
        - {name: West, at: [-4, 0], GPSPathPoint: {Conections: ["../Middle"]}}
        - {name: Middle, at: [0, 0], GPSPathPoint: {Conections: ["../East", "../North"]}}
        - {name: East, at: [4, 0], GPSPathPoint: {}}
        - {name: North, at: [0, 2.5], GPSPathPoint: {}}
        - {name: House, use: travel/pin, at: [-4, -1], with: {app: org.mirrowen.house, name: House, picture: "emoji:🏡"}}
        - {name: Trip town, use: travel/pin, at: [4, -1], with: {app: org.mirrowen.triptown, name: Trip town, picture: "emoji:🏘️"}}
        - {name: Airport, use: travel/pin, at: [0, 3.3], with: {app: org.mirrowen.airport, name: Airport, picture: "emoji:✈️"}}
        - {name: Castle, use: travel/pin, at: [-2, 3], with: {app: org.mirrowen.castle, name: Castle, picture: "emoji:🏰"}}
        - {name: Here, at: [0, 100]}
        - {name: There, at: [0, 100]}
        - {name: Marker, at: [0, 100]}
    - name: Go
      active: false
      at: [5.5, -2.5]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - name: Things
      children:
        - {name: Travel car, use: travel/travel_car, with: {id: 4501, front_seat: 4502, back_seat: 4503}}
)";

class TravelTest : public Extensions::Testing::ExtensionsTest {
protected:
    // The identifier is set before a map is loaded, since it settles which pin is the app at home.
    // The folder v5 is made here because the hand-over record is saved into it.
    TravelTest() {
        Engine::App::SetIdentifier("org.mirrowen.house");
        UsePlatform(true);
        std::filesystem::create_directories(storage.Path() / "v5");
        files = std::make_shared<FileInterface::SimpleFileInterface>(storage.Path().generic_string());
        FileInterface::AppFileInterface::SetFileInterface(files);
        general->rooms.push_back(CameraTest::Room("GPS", 70, 85));
    }
    // Undoes what the test left in statics, which outlive it. The platform has to go here at the
    // latest, as its launcher holds a pointer to this fixture.
    ~TravelTest() override {
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        Engine::Platform::Set(nullptr);
        Engine::App::SetIdentifier("com.mirrowen.game");
        GPSMap::instance = nullptr;
    }
    void UsePlatform(bool launches) {
        Engine::Platform::Set(std::make_unique<FamilyPlatform>(
            std::vector<std::string>{"org.mirrowen.house", "org.mirrowen.triptown"},
            [this, launches](const FamilyApp& app) {
                // Written down before the answer is given, so a launch that fails still counts as
                // tried.
                launched.emplace_back(app.location);
                return launches;
            },
            false));
    }
    // The kit's canvas with its gate, as the house has it.
    void Gate() {
        auto& canvas = Make("Kit canvas");
        // Kept inactive until the texts, answers and gate are linked, so that nothing wakes with
        // an empty reference.
        canvas.SetActive(false);
        auto& kit = canvas.Add<Menus::UICanvasMainScene>();
        auto& g = Make("Gate", &canvas);
        gate = &g.Add<Menus::UIMathBoard>();
        gate->txtQuestion = Ref<Engine::Text>(&Make("Question", &g).Add<Engine::Text>());
        gate->txtTryAgain = Ref<Engine::Text>(&Make("Try again", &g).Add<Engine::Text>());
        for (int i = 0; i < 3; ++i) {
            auto& b = Make("Answer " + std::to_string(i), &g);
            auto& button = b.Add<Menus::UITextButton>();
            button.uniqueID = "answer" + std::to_string(i);
            button.txt = Ref<Engine::Text>(&Make("Number", &b).Add<Engine::Text>());
            answers.push_back(&button);
            gate->txtBtnAnswers.emplace_back(&button);
        }
        kit.screenParentalControl = Ref<Engine::Behaviour>(gate);
        canvas.SetActive(true);
        Frames(1);
    }
    // Presses the first button whose isCorrect matches, so of several wrong answers the earliest
    // is taken. The gate must be showing its question by then; before Gate is called the list is
    // empty and nothing happens.
    void Answer(bool correct) {
        for (Menus::UITextButton* b : answers)
            if (b->isCorrect == correct) {
                b->WhenPointerClick({});
                RunFor(0.3f);
                return;
            }
    }
    // The extra text is glued to the end of the map, so it must hold whole entries at the root,
    // beginning at the first column with a dash.
    GPSMap& Map(std::string_view extra = {}) {
        Room(std::string(TravelMap) + std::string(extra));
        RunFor(0.2f);
        return *Find("GPS").Get<GPSMap>();
    }
    // The frame between down and up lets the press be seen before the release; the last one lets
    // the release take effect.
    void Tap(Vec2 at) {
        Engine::TouchScript::Down(1, Pixel(at));
        Frames(1);
        Engine::TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    GPSMapCar& Car() { return *Find("GPS/Things/Travel car").Get<GPSMapCar>(); }
    // Asks whichever platform is current. The cast is to a reference, so it throws std::bad_cast
    // if that platform is not a DesktopPlatform.
    const std::vector<std::string>& Opened() const {
        return dynamic_cast<Engine::DesktopPlatform&>(Engine::Platform::Current()).Opened();
    }
    std::string Share() const { return (storage.Path() / "v5").generic_string(); }

    // Declared before files, which is built on its path, so the folder outlives that member.
    Mirrowen::Testing::ScratchFolder storage{"mw-travel"};
    std::shared_ptr<FileInterface::IFileInterface> files;
    // Locations in the order of the launches: org.mirrowen.triptown is entered as trip_town.
    std::vector<std::string> launched;
    // Null until Gate is called.
    Menus::UIMathBoard* gate = nullptr;
    std::vector<Menus::UITextButton*> answers;
};

} // namespace Mirrowen::Features::Testing
