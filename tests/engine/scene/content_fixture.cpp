/*
 * Registers the test classes and enums under the names that content and JSON use for them, and
 * makes the throw-away folder on disk that lives as long as its TempContent.
 */
#include "content_fixture.hpp"

#include <cstdlib>
#include <fstream>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine::SceneTesting {

MW_ENUM(Mood, Calm, Cheerful, Sleepy);
MW_REGISTER(Marks, NoBase) {
    type.Values({{"Round", Marks::Round}, {"Soft", Marks::Soft}, {"Shiny", Marks::Shiny}}, true);
}
MW_STRUCT(Shade, colour, weight);
MW_COMPONENT(Palette, DataAsset, warm, colours);
MW_COMPONENT(Sample, Behaviour, flag, small, medium, count, big, huge, speed, precise, label, offset, point, turn, tint,
             tint32, mask, area, mood, marks, numbers, maybe, shade, shades, target, spot, other, palette);
MW_COMPONENT(Marker, Behaviour, count, label);
MW_COMPONENT(Note, Component, text);

TempContent::TempContent() {
    // mkdtemp replaces the six X in place with a unique ending, so the pattern must be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "mw-content-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
}

TempContent::~TempContent() {
    // With an error code the removal reports a filesystem failure there instead of throwing out of
    // the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempContent::Write(const std::string& name, const std::string& text) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace Mirrowen::Engine::SceneTesting
