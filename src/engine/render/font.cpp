#include "engine/render/font.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

Font* Font::Create(std::string path) {
    auto* f = new Font();
    f->path_ = std::move(path);
    f->SetName(f->path_.substr(f->path_.find_last_of('/') + 1));
    return f;
}

// The Debian packages fonts-comic-neue, fonts-noto-core and fonts-noto-color-emoji put them here. The paths are never
// destroyed: a worker may still be drawing an emoji while the game exits.
const std::string& Font::DefaultPath() {
    static const std::string& p = *new std::string("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
    return p;
}
const std::string& Font::PlainPath() {
    static const std::string& p = *new std::string("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    return p;
}
const std::string& Font::EmojiPath() {
    static const std::string& p = *new std::string("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    return p;
}

Font* Font::Default() {
    static Ref<Font> shared;
    if (!shared) {
        shared = Create(DefaultPath());
        shared->SetHideFlags(HideFlags::HideAndDontSave);
    }
    return shared.Get();
}

MW_REGISTER(Font, Object) {}

} // namespace Mirrowen::Engine
