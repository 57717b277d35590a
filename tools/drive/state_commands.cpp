// The game's state: expectations about objects, a dump of everything, and errors the script expects.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "drive.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/json.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/text_tree.hpp"
#include "engine/scene/value_reader.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

// How close `near` has to be, in world units.
constexpr float NearEnough = 0.1f;

// Splits at the first comma and reads each side as a whole number or fraction, so "3,-1.5" gives x
// 3 and y -1.5, while "1,2,3" fails because its second part, "2,3", isn't one number. Spaces are
// refused too. When only the second part is bad, p.x has already been written, so p means
// something only after a true result.
bool ParsePoint(const std::string& word, Vec2& p) {
    const auto comma = word.find(',');
    if (comma == std::string::npos)
        return false;
    auto number = [](std::string_view s, float& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars stops quietly at the first character it can't use, so the end is compared as
        // well: "12px" would otherwise pass as 12.
        return ec == std::errc() && end == s.data() + s.size();
    };
    return number(std::string_view(word).substr(0, comma), p.x) &&
           number(std::string_view(word).substr(comma + 1), p.y);
}

// Returns an empty string for a well-formed line and the complaint otherwise. The words count the
// command itself, so "expect PATH near 1,2" has n of 4. Expect reads the fourth word without
// testing for it, so each form accepted here must have exactly the words its branch there uses.
std::string CheckExpect(const ScriptLine& line) {
    const std::string& what = line.words[2];
    const std::size_t n = line.words.size();
    if (what == "active" || what == "inactive" || what == "gone" || what == "seen" || what == "unseen" ||
        what == "whole")
        return n == 3 ? "" : "expect PATH " + what + " takes nothing more";
    if (what == "near") {
        Vec2 p;
        return n == 4 && ParsePoint(line.words[3], p) ? "" : "expect PATH near takes x,y";
    }
    if (what == "in")
        return n == 4 ? "" : "expect PATH in takes the path of a socket, a surface or another object";
    if (what == "count") {
        int count = 0;
        // The choice yields a temporary string that this reference keeps alive, so the pointers
        // compared below stay valid. With the word missing the string is empty, which from_chars
        // refuses.
        const std::string& w = n == 4 ? line.words[3] : std::string();
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), count);
        return n == 4 && ec == std::errc() && end == w.data() + w.size() && count >= 0
                   ? ""
                   : "expect PATH count takes a number of objects";
    }
    if (what == "has" || what == "lacks")
        return n == 4 ? "" : "expect PATH " + what + " takes a class";
    // Both sides of the dot must hold something: ".x" and "Class." fall through to the general
    // message. Only the first dot counts, here and in ExpectField, so anything after a second one
    // belongs to the field's name.
    const auto dot = what.find('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < what.size())
        return n == 4 ? "" : "expect PATH " + what + " takes a value";
    return "expect takes PATH active, inactive, gone, seen, unseen, whole, count N, near x,y, in PLACE, has Class, "
           "lacks "
           "Class or Class.field VALUE; not " +
           what;
}

// Compares a field with a value written as in a scene; floats, vectors and colours within a small tolerance.
bool SameValue(const ValueType& type, const void* a, const void* b) {
    // The tolerance grows with y, the expected value: 0.0001 up to a size of 1, but 0.05 for an
    // expected 500. Equality is tested first because two equal infinities differ by NaN, which
    // would fail the last test. Two NaNs count as the same.
    auto close = [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y)) || std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
    };
    if (type.kind == ValueKind::Float)
        return close(*static_cast<const float*>(a), *static_cast<const float*>(b));
    if (type.kind == ValueKind::Double)
        return close(*static_cast<const double*>(a), *static_cast<const double*>(b));
    // Vectors and colours are floats side by side, each compared as a float.
    if (type.kind == ValueKind::Vec2 || type.kind == ValueKind::Vec3 || type.kind == ValueKind::Vec4 ||
        type.kind == ValueKind::Quat || type.kind == ValueKind::Color) {
        const auto* x = static_cast<const float*>(a);
        const auto* y = static_cast<const float*>(b);
        for (std::size_t i = 0; i < type.size / sizeof(float); ++i)
            if (!close(x[i], y[i]))
                return false;
        return true;
    }
    // A record (a hinge's limits) is the same when each of its fields is, its floats compared as floats.
    if (type.kind == ValueKind::Struct && type.target)
        if (const TypeInfo* record = type.target(); record && !record->Fields().empty()) {
            // Each field goes through SameValue again, so nested records keep the float tolerance
            // all the way down. The const casts are there only because address takes a plain
            // pointer; nothing is written through them.
            for (const FieldInfo* field : record->Fields())
                if (!field->type || !SameValue(*field->type, field->address(const_cast<void*>(a)),
                                               field->address(const_cast<void*>(b))))
                    return false;
            return true;
        }
    // The rest is compared exactly by the type's own function, and a type that has none never
    // matches.
    return type.equal && type.equal(a, b);
}

// Reads the expected text into a fresh value of the field's own type and compares the two values,
// not their texts, so "1" and "1.0" agree for a float. An empty result means the expectation
// holds.
std::string ExpectField(const Game& game, SceneObject& o, const std::string& what, const std::string& valueText) {
    const auto dot = what.find('.');
    const std::string className = what.substr(0, dot), fieldName = what.substr(dot + 1);
    const TypeInfo* type = TypeRegistry::Get().Find(className);
    Component* c = type ? o.Get(*type) : nullptr;
    if (!c)
        return o.Path() + " has no " + className;
    // Whether a component is switched on, as a scene writes `enabled: false`.
    if (fieldName == "enabled" && !c->Type().FindField(fieldName))
        if (const auto* b = dynamic_cast<const Behaviour*>(c)) {
            // Reached only when the class has no real field called enabled; such a field is
            // compared like the others below. Another spelling, such as "1", is an error rather
            // than false.
            if (valueText != "true" && valueText != "false")
                return "enabled is true or false, not " + valueText;
            if (b->Enabled() != (valueText == "true"))
                return "expected " + className + " of " + o.Path() + " enabled " + valueText + ", but it is " +
                       (b->Enabled() ? "true" : "false");
            return {};
        }
    const FieldInfo* f = c->Type().FindField(fieldName);
    if (!f)
        return className + " has no field " + fieldName;
    const ValueType& vt = *f->type;
    ContentIssues issues;
    TextNode node;
    try {
        // Text that cannot be parsed becomes a failed expectation with its reason, instead of an
        // exception leaving the command.
        node = ParseText(valueText, InternFileName("expected value"));
    } catch (const ContentError& e) {
        return "cannot read the value " + valueText + ": " + e.Issue().message;
    }
    // Raw room for a value whose type is known only at run time. Units of max_align_t give it the
    // alignment ordinary types need; the size is rounded up and one unit added, so there is room
    // even for size 0. With 16-byte units, a 20-byte value gets 3 units, 48 bytes.
    std::vector<std::max_align_t> storage((vt.size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1);
    void* expected = storage.data();
    // The vector knows nothing of the value built in it, so destroy has to run by hand at the end.
    // That is why the outcomes below are gathered in result: a return in between would skip it.
    vt.construct(expected);
    ValueReader reader(issues, [&](const TextNode& n, const ValueType& t, RefBase& at, const ValuePlace&) {
        std::string why;
        if (n.IsNull())
            return;
        // Objects are tried before assets, so a name that fits both means the object. A null
        // leaves the reference as it was constructed.
        if (SceneObject* target = SceneObject::Find(n.text)) {
            at = RefBase(target);
            return;
        }
        // Not an object: an asset by its name, as a scene names pictures and sounds (an emoji picture too).
        const TypeInfo* wanted = t.target ? t.target() : nullptr;
        if (Object* asset = wanted && (n.text.starts_with("emoji:") || Assets::StaysInside(n.text))
                                ? Assets::Load(*wanted, game.launch.content, n.text, why)
                                : nullptr)
            at = RefBase(asset);
        else
            issues.push_back({"", 0, "no object " + n.text});
    });
    reader.Read(node, vt, expected, ValuePlace{nullptr, what});
    // Reading issues come before the comparison, since a value that was not fully read could match
    // or differ by accident.
    std::string result;
    if (!issues.empty())
        result = "cannot read the value " + valueText + ": " + issues[0].message;
    else if (!SameValue(vt, f->In(c), expected))
        result = "expected " + what + " " + valueText + ", but it is " + ValueToJson(f->In(c), vt);
    vt.destroy(expected);
    return result;
}

// In a socket's list of things, or below the place in the hierarchy (on a surface, in a room, in a pool).
std::string ExpectIn(Game& game, SceneObject& o, const std::string& placePath) {
    std::string why;
    SceneObject* place = FindByPathEnd(game, placePath, why);
    if (!place)
        return why;
    // Either may be empty, for an object that can't be dragged or a place that is no socket; then
    // the hierarchy alone decides. A thing listed by the socket passes even when its transform
    // hangs elsewhere. An object is never in itself.
    const Ref<Core::MWDraggableObject> thing = o.Get<Core::MWDraggableObject>();
    const Ref<Core::MWSocket> socket = place->Get<Core::MWSocket>();
    if ((socket && thing && socket->Contains(*thing)) ||
        (&o != place && o.GetTransform().IsChildOf(&place->GetTransform())))
        return {};
    const Transform* parent = o.GetTransform().Parent();
    return "expected " + o.Path() + " in " + place->Path() + ", but it is " +
           (parent ? "in " + parent->Owner().Path() : std::string("at the root"));
}

// Whether some of the object's pictures are drawn inside the game camera's view.
std::string ExpectSeen(SceneObject& o, bool want) {
    Core::MWCameraBounds* bounds = Core::MWCameraBounds::Instance().Get();
    if (!bounds)
        return "no game camera to see " + o.Path() + " with";
    const Core::Rectangle view = bounds->Rect();
    const Core::Rectangle drawn = Core::MWUtilities::CalculateBoundsFromRenderers(o, nullptr, {});
    // The comparisons are strict, so a picture that only touches the view's edge is unseen: one
    // drawn from y 5 to 7 under a view ending at 5. An inactive object, or one without a drawn
    // area, is unseen as well and so satisfies "unseen".
    const bool seen = o.ActiveInHierarchy() && std::isfinite(drawn.y) && drawn.width > 0 && drawn.height > 0 &&
                      drawn.xMax() > view.xMin() && drawn.xMin() < view.xMax() && drawn.yMax() > view.yMin() &&
                      drawn.yMin() < view.yMax();
    if (seen == want)
        return {};
    return fmt::format("expected {} {}, but {} from y {} to {} and the view from y {} to {}", o.Path(),
                       want ? "seen" : "unseen", seen ? "it is drawn" : "it is not drawn", drawn.yMin(), drawn.yMax(),
                       view.yMin(), view.yMax());
}

// Whether all of the object's pictures are drawn inside the game camera's view, below the advert strip's inset.
std::string ExpectWhole(SceneObject& o) {
    Core::MWCameraBounds* bounds = Core::MWCameraBounds::Instance().Get();
    if (!bounds)
        return "no game camera to see " + o.Path() + " with";
    const Core::Rectangle view = bounds->Rect();
    const Core::Rectangle drawn = Core::MWUtilities::CalculateBoundsFromRenderers(o, nullptr, {});
    // Edges may coincide here, unlike in ExpectSeen: a picture exactly as wide as the view is
    // still whole.
    if (o.ActiveInHierarchy() && std::isfinite(drawn.y) && drawn.width > 0 && drawn.xMin() >= view.xMin() &&
        drawn.xMax() <= view.xMax() && drawn.yMin() >= view.yMin() && drawn.yMax() <= view.yMax())
        return {};
    return fmt::format(
        "expected {} whole in view, but it is drawn from {},{} to {},{} and the view from {},{} to {},{}", o.Path(),
        drawn.xMin(), drawn.yMin(), drawn.xMax(), drawn.yMax(), view.xMin(), view.yMin(), view.xMax(), view.yMax());
}

std::string Expect(Game& game, const ScriptLine& line) {
    const std::string& what = line.words[2];
    // Gone means none at all: several of one name are no object found, but they are there.
    if (what == "gone" || what == "count") {
        const std::vector<SceneObject*> all = FindAllByPathEnd(game, line.words[1]);
        // stoul would throw on a word that is no number and would wrap a negative one round;
        // CheckExpect has refused both.
        const std::size_t want = what == "gone" ? 0 : std::stoul(line.words[3]);
        if (all.size() == want)
            return {};
        return fmt::format("expected {} of {}, but there are {}{}", want, line.words[1], all.size(),
                           all.empty() ? "" : ", as " + all[0]->Path());
    }
    std::string why;
    SceneObject* o = FindByPathEnd(game, line.words[1], why);
    if (!o)
        return why;
    if (what == "active" || what == "inactive") {
        const bool want = what == "active";
        if (o->ActiveInHierarchy() == want)
            return {};
        return "expected " + o->Path() + " " + what + ", but it is " + (want ? "inactive" : "active");
    }
    if (what == "near") {
        Vec2 p;
        // The result can be ignored because CheckExpect accepted the same word with the same
        // function.
        ParsePoint(line.words[3], p);
        const Vec3 at = o->GetTransform().Position();
        // Distance in the plane, with z left out. For a goal of 2,3 an object at 2.05,3.05 is
        // about 0.07 away and passes; one at 2.08,3.08 is about 0.11 away and fails.
        if (Distance(at.XY(), p) <= NearEnough)
            return {};
        return fmt::format("expected {} near {},{}, but it is at {},{}", o->Path(), p.x, p.y, at.x, at.y);
    }
    if (what == "in")
        return ExpectIn(game, *o, line.words[3]);
    if (what == "seen" || what == "unseen")
        return ExpectSeen(*o, what == "seen");
    if (what == "whole")
        return ExpectWhole(*o);
    if (what == "has" || what == "lacks") {
        const TypeInfo* type = TypeRegistry::Get().Find(line.words[3]);
        // An unknown class fails for "lacks" too; otherwise a misspelt name would pass unnoticed.
        if (!type)
            return "no class " + line.words[3];
        const bool has = o->Get(*type) != nullptr;
        if (has == (what == "has"))
            return {};
        return "expected " + o->Path() + " " + what + " " + line.words[3] + ", but it " +
               (has ? "has one" : "has none");
    }
    return ExpectField(game, *o, what, line.words[3]);
}

nlohmann::ordered_json DumpObject(const SceneObject& o) {
    const Vec3 p = o.GetTransform().Position();
    nlohmann::ordered_json j{{"path", o.Path()}, {"active", o.ActiveInHierarchy()}, {"position", {p.x, p.y, p.z}}};
    // This reference points into j, whose ordered form keeps its keys in a vector. Adding another
    // key to j while it is in use could move the array and leave it dangling.
    auto& components = j["components"] = nlohmann::ordered_json::array();
    for (const Component* c : o.Components())
        if (!c->IsDestroyPending())
            components.push_back({{"class", c->Type().Name()}, {"fields", nlohmann::ordered_json::parse(ToJson(*c))}});
    return j;
}

// Writes one flat list, each parent ahead of its children; the paths tell the hierarchy. An object
// waiting to be destroyed is left out along with everything below it.
std::string Dump(Game& game, const ScriptLine& line) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    // A lambda cannot name itself, so it is handed to itself as the first argument in order to
    // recurse.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (o.IsDestroyPending())
            return;
        all.push_back(DumpObject(o));
        for (const Transform* c : o.GetTransform().Children())
            self(self, c->Owner());
    };
    for (Scene* s : game.world.Scenes())
        for (const SceneObject* r : s->Roots())
            visit(visit, *r);
    std::ofstream out(line.words[1]);
    out << all.dump(2) << '\n';
    // A stream that failed to open stays failed through the writes, so this one test covers both.
    return out ? "" : "cannot write " + line.words[1];
}

std::string Allow(Game& game, const ScriptLine& line) {
    game.allowed.push_back(line.words[1]);
    return {};
}

// The two numbers are the fewest and the most words after the command's name. CheckExpect reads
// the third word straight away, so it depends on the minimum of 2 for expect.
const CommandGroup stateCommands{
    {"expect", 2, 3, &CheckExpect, &Expect},
    {"dump", 1, 1, nullptr, &Dump},
    {"allow", 1, 1, nullptr, &Allow},
};

} // namespace
} // namespace Mirrowen::Drive
