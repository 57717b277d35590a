#include "diagnostics/overlay.hpp"

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(AutoTest, Engine::Behaviour);
MW_COMPONENT(AutoTestBase, Engine::Behaviour);
MW_COMPONENT(AutoTestButtonVerification, Engine::Behaviour, _autoTestVerifications);
MW_COMPONENT(clos, Engine::Behaviour);

Edition EditionOf(std::string_view identifier) {
    if (identifier.find(ArcadeID) != std::string_view::npos)
        return Edition::Arcade;
    if (identifier.find(OrlanID) != std::string_view::npos)
        return Edition::CoreApp;
    return Edition::OtherGame;
}

Edition RunningEdition() {
    return EditionOf(Engine::App::Identifier());
}

void AutoTest::WhenCreated() {
    // Gone at once in any other build, and a second copy too, before any of its panels starts.
    if (!Engine::App::IsDebugBuild() || instance) {
        Engine::DestroyImmediate(Owner());
        return;
    }
    // Without a canvas it is a plain part of its scene.
    if (!Get<Engine::Canvas>())
        return;
    instance = Ref<AutoTest>(this);
    Engine::World::Current().KeepAcrossLoads(Owner());
}

void AutoTestButtonVerification::WhenStarted() {
    for (const Ref<AutoTestBase>& panel : _autoTestVerifications)
        if (panel)
            panel->Verification();
}

} // namespace Mirrowen::Diagnostics
