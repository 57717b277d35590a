// The place of a jacuzzi's side table: while a table is carried, a faint table shows where it goes; a table set
// there gets its top to put things on, and loses it when taken away.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
}
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaJacuzziTable : public MWBehaviour {
public:
    Ref<MWDraggableObject> table1, table2;
    Ref<Engine::SpriteRenderer> tableInSocket; // the ghost; its edge colliders lie below it

protected:
    void WhenStarted() override;
    void WhenSaving() override { Ghost(false); }

private:
    void Ghost(bool shown);
    void Tops(bool on);
    void HandleLifted() { Ghost(true); }
    void HandleLetGo() { Ghost(false); }
    void HandleReceived() { Tops(true); }
    void HandleRemoved() { Tops(false); }

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
