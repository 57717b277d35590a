// A text file of the content folder as an asset: tables and other data that the game reads as it stands. A scene's
// reference `data/table` names the file `data/table.json` or `data/table.txt`.
#pragma once

#include <string>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class TextAsset final : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    // The file's bytes, UTF-8 as written.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace Mirrowen::Engine
