// Fonts for world text: a file and a style, drawn through the text shaper. The default is the rounded, friendly
// face used across the game.
#pragma once

#include <string>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Font : public Object {
public:
    static Font* Create(std::string path);
    // The game's default face, and the plain one used where a face lacks a letter.
    static Font* Default();
    static const std::string& DefaultPath();
    static const std::string& PlainPath();
    static const std::string& EmojiPath();
    const std::string& FilePath() const { return path_; }

private:
    std::string path_;
};

} // namespace Mirrowen::Engine
