// The pictures in content/art are drawn by hand for the engine's picture loader, which knows only plain shapes and
// gradients and draws anything else as nothing. These checks load every picture through that loader and hold the
// house rules: known elements only, colours from the one palette, the room sizes, and nothing too small to touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

namespace fs = std::filesystem;

fs::path ArtFolder() {
    const char* content = std::getenv("MW_CONTENT");
    return fs::path(content ? content : "content") / "art";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> Pictures() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(ArtFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            found.push_back(entry.path());
    return found;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::set<std::string> PaletteColours() {
    std::set<std::string> colours;
    const std::string text = ReadFile(ArtFolder() / "palette.txt");
    const std::regex entry(R"re(^[a-z]+:\s*"(#[0-9A-Fa-f]{6})")re", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        colours.insert(Lower((*it)[1]));
    return colours;
}

struct Size {
    int width = 0, height = 0;
};

Size DeclaredSize(const std::string& svg) {
    std::smatch m;
    const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
    if (!std::regex_search(svg, m, root))
        return {};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// Room pictures fill the camera's height; the shelf strip runs under every room.
Size RequiredSize(const fs::path& relative) {
    if (relative.filename() == "background.svg")
        return {1536, 768};
    if (relative == fs::path("house/shelf.svg"))
        return {1536, 160};
    return {};
}

using Art = Testing::WorldTest;

TEST_F(Art, EveryPictureLoadsAtItsSizeAndIsNotEmpty) {
    Texture* texture = Texture::Create(1, 1);
    const std::vector<fs::path> pictures = Pictures();
    ASSERT_GE(pictures.size(), 30u) << "no pictures under " << ArtFolder();
    for (const fs::path& path : pictures) {
        const fs::path relative = fs::relative(path, ArtFolder());
        SCOPED_TRACE(relative.string());
        const Size declared = DeclaredSize(ReadFile(path));
        ASSERT_GT(declared.width, 0) << "the root has no width and height in pixels";
        if (const Size required = RequiredSize(relative); required.width > 0) {
            EXPECT_EQ(declared.width, required.width);
            EXPECT_EQ(declared.height, required.height);
        }
        // A finger covers about half a world unit; anything smaller cannot be picked up by a small child. The parts of
        // a figure (a folder with an assembled picture) are touched as the whole figure, and a picture whose root says
        // class="part" is drawn over or inside a larger touch area (a clock's hands on its face, a stick of chalk in
        // the box a finger takes it by).
        const bool partOfAFigure = fs::exists(path.parent_path() / "assembled.svg") ||
                                   ReadFile(path).find(R"(class="part")") != std::string::npos;
        if (!partOfAFigure) {
            EXPECT_GE(std::min(declared.width, declared.height), 50);
        }

        ASSERT_TRUE(texture->LoadFile(path.string()));
        EXPECT_EQ(texture->Width(), declared.width);
        EXPECT_EQ(texture->Height(), declared.height);
        long visible = 0, opaque = 0; // a shade may be see-through; a room's picture may not
        for (const Color32& pixel : texture->Pixels()) {
            visible += pixel.a > 16 ? 1 : 0;
            opaque += pixel.a > 128 ? 1 : 0;
        }
        const double area = static_cast<double>(texture->Width()) * texture->Height();
        const double covered = static_cast<double>(visible) / area;
        // Thin parts of a figure (eyebrows, tears) are drawn over the figure and may cover little of their box.
        EXPECT_GT(covered, partOfAFigure ? 0.02 : 0.2)
            << "most of the picture is empty: a shape the loader cannot draw?";
        if (RequiredSize(relative).width > 0) {
            EXPECT_GT(static_cast<double>(opaque) / area, 0.999) << "a room picture must cover its whole area";
        }
    }
}

TEST_F(Art, PicturesUseOnlyDrawableElementsAndThePalette) {
    const std::set<std::string> palette = PaletteColours();
    ASSERT_GE(palette.size(), 10u);
    const std::set<std::string> drawable = {"svg",     "defs",    "g",    "path",           "rect",           "circle",
                                            "ellipse", "polygon", "line", "linearGradient", "radialGradient", "stop"};
    const std::regex element(R"re(<([A-Za-z]+))re");
    const std::regex colour(R"re("(#[0-9A-Fa-f]+|rgb\([^"]*)")re");
    const std::regex gradient(R"re(<(linear|radial)Gradient\b[^>]*>)re");
    const std::regex bare(R"re(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="[-0-9.]+")re");
    const std::regex named(R"re((fill|stroke|stop-color)="([a-z]+)")re");
    for (const fs::path& path : Pictures()) {
        SCOPED_TRACE(fs::relative(path, ArtFolder()).string());
        const std::string svg = ReadFile(path);
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(drawable.contains((*it)[1])) << "<" << (*it)[1] << "> is not drawn by the loader";
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(palette.contains(Lower((*it)[1]))) << (*it)[1] << " is not in the palette";
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), named); it != std::sregex_iterator(); ++it)
            EXPECT_EQ((*it)[2], "none") << "colour by name: " << it->str();
        EXPECT_EQ(svg.find("href"), std::string::npos) << "a picture stands alone";
        // The loader reads a bare number in a gradient as pixels, not as a fraction of the shape: 0 to 1 would
        // paint the whole shape in the last colour.
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(!std::regex_search(it->str(), bare) || it->str().find("userSpaceOnUse") != std::string::npos)
                << "gradient without percentages: " << it->str();
    }
}

} // namespace
} // namespace Mirrowen::Engine
