// The floor of the room in view, where a won thing is put down: the first edge of a radius over 1 among the room's
// objects, else the room's own floor (the placement area named "Floor"). Null without a room or a floor.
#pragma once

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

Engine::SceneObject* FloorOfRoomInView();

} // namespace Mirrowen::Features
