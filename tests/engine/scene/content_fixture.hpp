// Test helpers for content: the classes that test scenes name, and a throw-away content folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Engine::SceneTesting {

enum class Mood : std::uint8_t { Calm, Cheerful, Sleepy };
enum class Marks : std::uint32_t { None = 0, Round = 1, Soft = 2, Shiny = 4 };

struct Shade {
    Color colour;
    float weight = 1;
    bool operator==(const Shade&) const = default;
};

class Palette : public DataAsset {
public:
    Color warm;
    std::vector<Color> colours;
    int enables = 0;

private:
    void WhenEnabled() override { ++enables; }
};

// A field of every kind that content can set.
class Sample : public Behaviour {
public:
    bool flag = false;
    std::int8_t small = 0;
    std::uint16_t medium = 0;
    int count = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Vec2 offset;
    Vec3 point;
    Quat turn;
    Color tint;
    Color32 tint32;
    LayerMask mask;
    Rect area;
    Mood mood = Mood::Calm;
    Marks marks = Marks::None;
    std::vector<int> numbers;
    std::optional<float> maybe;
    Shade shade;
    std::vector<Shade> shades;
    Ref<SceneObject> target;
    Ref<Transform> spot;
    Ref<Sample> other;
    Ref<Palette> palette;
    int starts = 0;

private:
    void WhenStarted() override { ++starts; }
};

class Marker : public Behaviour {
public:
    int count = 0;
    std::string label;
};

// A component with no hooks at all.
class Note : public Component {
public:
    std::string text;
};

// A content folder of its own, removed at the end.
class TempContent {
public:
    TempContent();
    ~TempContent();
    void Write(const std::string& name, const std::string& text) const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Mirrowen::Engine::SceneTesting
