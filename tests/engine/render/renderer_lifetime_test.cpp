// The list of live renderers outlasts every world: nothing freed may stay in it, however it was freed.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Engine {
namespace {

// Puts a picture up as it goes, as a thing may when the room it stands in is put away.
class LeavesAPicture : public Behaviour {
public:
    void WhenDestroyed() override { SceneObject::Create("Left behind")->Add<SpriteRenderer>(); }
};
MW_COMPONENT(LeavesAPicture, Behaviour);

TEST(RendererLifetime, AWorldThatEndsLeavesNoRendererInTheLiveList) {
    {
        World world;
        SceneObject::Create("Lamp")->Add<SpriteRenderer>();
        SceneObject::Create("Leaver")->Add<LeavesAPicture>();
        world.Step();
        ASSERT_FALSE(Renderer::Live().empty());
    } // the picture made while the world goes down is freed with it, never disabled
    EXPECT_TRUE(Renderer::Live().empty());
}

} // namespace
} // namespace Mirrowen::Engine
