// A held thing that shows faded copies of itself where it may go.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// While the thing is held, a faded copy of it shows at each place made for it (a socket of its tag with an anchor of
// its identifier), so that a child sees where it goes.
class MWEPlaceInSocket : public Core::MWInteractive {
public:
    Core::MWSocketTag socket;                          // names the sockets that have places for this thing
    std::vector<Ref<Engine::SceneObject>> destroyGoGP; // the copies shown now

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEPlaceInSocket);
    void ClearCopies();
};

} // namespace Mirrowen::Extensions
