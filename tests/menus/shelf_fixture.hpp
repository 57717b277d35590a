// The camera scene with a floor, and a shelf with two-by-one wall tiles under it. Figures here file themselves on the
// open shelf when let go over it and take themselves off when lifted, as the dolls do.
#pragma once

#include "core/drag/drag_fixture.hpp"
#include "core/objects/character_marks.hpp"
#include "engine/render/texture.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Menus::Testing {

using Core::Testing::DragTest;
using Engine::TouchScript;

class ShelfFigure : public Core::MWBehaviour, public Core::ICharacterMark, public Core::IMenuLayoutElement {
public:
    std::string group = "ChildFemale";
    Vec2 GetOffsetInMenu() override { return {0, 0.5f}; }
    std::string GetGroupString() const override { return group; }

protected:
    void WhenStarted() override {
        Ref<Core::MWDraggableObject> d = Owner().Get<Core::MWDraggableObject>();
        d->OnPointerDown.Add(this, [this](Ref<MWBehaviour>, Vec2) {
            if (BottomMenu* shelf = BottomMenu::Instance().Get())
                shelf->RemoveIfInMenu(group, Owner());
        });
        d->OnPointerUp.Add(this, [this](Ref<MWBehaviour>, Vec2) {
            BottomMenu* shelf = BottomMenu::Instance().Get();
            if (shelf && shelf->IsVisible() && WorldPositionY() < 0)
                shelf->AddObjectToMenu("", Owner(), true, false);
        });
    }
};

struct ShelfTest : DragTest {
    BottomMenu* shelf = nullptr;

    ShelfTest() {
        // The camera rests with the bottom of its view on the top of the strip; the hall is a play room here.
        general->rooms.insert(general->rooms.begin(), Room("Porch", -40, -20));
        general->startRoom.RoomName = "Porch";
        camera->GoToRoom("Hall", 0.5f, 0);
        view->GetTransform().SetPosition({0, view->orthographicSize, -10});
        Engine::Texture* tile = Engine::Texture::Create(200, 100);
        auto& o = Make("BottomMenu");
        o.SetActive(false);
        shelf = &o.Add<BottomMenu>();
        shelf->wall = Ref<Engine::Sprite>(Engine::Sprite::Create(Ref<Engine::Texture>(tile)));
        o.SetActive(true);
        Frames(2);
    }
    Core::MWDraggableObject& Figure(std::string name, Vec2 at, std::string group = "ChildFemale") {
        return Toy(std::move(name), at, {},
                   [group](Engine::SceneObject& o, Core::MWDraggableObject&) { o.Add<ShelfFigure>().group = group; });
    }
    void Open(const std::string& group) {
        shelf->SetActiveMenuGroup(group);
        shelf->ShowMenu();
        RunFor(0.5f);
    }
};

} // namespace Mirrowen::Menus::Testing
