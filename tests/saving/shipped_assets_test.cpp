// The pictures and sounds that saved things refer to are shipped assets: a restart finds them again, so a toy is
// not saved without its picture.
#include "saving/sharing_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Core::Testing {
namespace {

TEST_F(SharingTest, ASavedThingKeepsItsPicture) {
    std::string error;
    auto* apple = dynamic_cast<Engine::Sprite*>(
        Engine::Assets::Load(Engine::TypeOf<Engine::Sprite>(), Content(), "emoji:🍎", error));
    ASSERT_NE(apple, nullptr) << error;
    Start("house");
    Find("Kitchen/Saved/Cup").Add<Engine::SpriteRenderer>().SetSprite(Ref<Engine::Sprite>(apple));
    Quit();

    Start("house");
    Ref<Engine::SpriteRenderer> picture = Find("Kitchen/Saved/Cup").Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetSprite().Get(), apple);
}

} // namespace
} // namespace Mirrowen::Core::Testing
