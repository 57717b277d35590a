/*
 * Builds world objects from YAML text trees in two passes. First templates are expanded and each
 * object is made inactive with its components and fields; then the references between objects,
 * queued meanwhile, are resolved, since a path may name an object written further down. The
 * template cache, class lookups, used classes, kept sources and issues last from one read to the
 * next, while the scene, roots and pending references belong to one BuildAll. A mistake is noted
 * and reading goes on where it can. The objects stay inactive until the caller passes the result
 * to Activate.
 */
#include "engine/scene/scene_reader.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/value_type_of.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/scene/text_tree.hpp"
#include "engine/scene/value_reader.hpp"

namespace Mirrowen::Engine {

namespace {
constexpr std::string_view ObjectKeys[] = {"name",   "use",   "with", "at",     "rotation", "scale",
                                           "active", "layer", "tag",  "static", "children"};

// A class is written by its name, which begins with a capital, or is a registered class whose name does not.
bool IsClassKey(std::string_view key) {
    // A capital is enough, registered or not, so a misspelt `Lihgt` is reported as an unknown
    // class with the nearest class, not as an unknown key.
    if (key.empty())
        return false;
    if (key[0] >= 'A' && key[0] <= 'Z')
        return true;
    // The object's own keys win over a registered class of the same lower-case name.
    return std::find(std::begin(ObjectKeys), std::end(ObjectKeys), key) == std::end(ObjectKeys) &&
           TypeRegistry::Get().Find(key) != nullptr;
}

// A quoted "$5" is plain text. A lone `$` is no parameter either; Substitute leaves exactly that
// for a missing one, so later passes do not stumble over it again.
bool IsParameterNode(const TextNode& n) {
    return n.IsScalar() && !n.quoted && n.text.size() > 1 && n.text[0] == '$';
}

// Lets `lamp` and `lamp.yaml` mean the same template, with one entry in the cache and one name in
// the loop check.
std::string WithoutYamlExtension(std::string_view name) {
    std::string s(name);
    if (s.ends_with(".yaml"))
        s.resize(s.size() - 5);
    return s;
}

// A map's items alternate between key and value, so pair i sits at 2i and 2i + 1. An existing key
// keeps its place and its own line, and only the value changes; this matters because Build handles
// keys in order.
void SetPair(TextNode& map, const TextNode& key, TextNode value) {
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2)
        if (map.items[i].text == key.text) {
            map.items[i + 1] = std::move(value);
            return;
        }
    map.items.push_back(key);
    map.items.push_back(std::move(value));
}

// Key and value must go together, or every later pair would be read shifted by one.
void ErasePair(TextNode& map, std::string_view key) {
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2)
        if (map.items[i].text == key) {
            map.items.erase(map.items.begin() + static_cast<long>(i), map.items.begin() + static_cast<long>(i) + 2);
            return;
        }
}

const TextNode* NameOfObject(const TextNode& object) {
    const TextNode* n = object.Get("name");
    return n && n->IsScalar() ? n : nullptr;
}

// The fields of `over` laid over `base`: components merge field by field, children by name, the rest replaces.
void MergeObject(TextNode& base, const TextNode& over);

// Children [Lamp, Chair] with [Chair, Rug] laid over them give [Lamp, Chair merged, Rug]. If
// either side is not a list, the upper one replaces the lower whole.
void MergeChildren(TextNode& base, const TextNode& over) {
    if (!base.IsList() || !over.IsList()) {
        base = over;
        return;
    }
    for (const TextNode& child : over.items) {
        const TextNode* name = NameOfObject(child);
        TextNode* same = nullptr;
        // A child with a `use` of its own is added, not merged: MergeObject skips `use` and
        // `with`, so merging would lose its template.
        if (name && !child.Get("use"))
            for (TextNode& b : base.items)
                if (const TextNode* bn = NameOfObject(b); bn && bn->text == name->text)
                    same = &b;
        if (same)
            MergeObject(*same, child);
        else
            base.items.push_back(child);
    }
}

void MergeObject(TextNode& base, const TextNode& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    for (std::size_t i = 0; i < over.PairCount(); ++i) {
        const TextNode& key = over.Key(i);
        const TextNode& value = over.Value(i);
        // These two have done their work by now. Copied into the result, they would make Build
        // apply the template a second time.
        if (key.text == "use" || key.text == "with")
            continue;
        TextNode* existing = base.Get(key.text);
        if (existing && key.text == "children")
            MergeChildren(*existing, value);
        else if (existing && IsClassKey(key.text) && existing->IsMap() && value.IsMap())
            for (std::size_t j = 0; j < value.PairCount(); ++j)
                SetPair(*existing, value.Key(j), value.Value(j));
        else
            SetPair(base, key, value);
    }
}
} // namespace

struct SceneReader::Impl {
    std::filesystem::path content;
    // Declared before `values`, which is constructed with it; members are initialised in the order
    // of their declaration.
    ContentIssues issues;
    ValueReader values;
    std::map<std::string, TextNode, std::less<>> templates; // expanded; parameters not yet given
    std::vector<std::string> templateNames;
    bool templateNamesRead = false;
    // Holds null for names that are no component class, so that each name is looked up in the
    // registry once.
    std::unordered_map<std::string, const TypeInfo*> classes;
    std::set<const TypeInfo*> used;
    std::vector<std::string> stack; // templates being expanded, for telling a loop
    bool keepSources = false;
    // The written fields of each component, keyed by its address; an entry means something only
    // while that component lives.
    std::unordered_map<const Component*, TextNode> sources;

    // A reference to an object, kept until all objects exist. `at` points straight into a
    // component's field, so nothing may destroy that component before ResolveReferences runs.
    struct PendingRef {
        RefBase* at;
        const ValueType* type;
        SceneObject* from;
        std::string path, where;
        std::uint32_t file, line;
    };
    std::vector<PendingRef> refs;
    // The object whose component is being read, from which relative paths start; null while no
    // object is being read.
    SceneObject* current = nullptr;
    Scene* scene = nullptr;
    std::vector<SceneObject*> roots;

    // The callback captures `this`, so an Impl must stay at one address; the reader holds it
    // through a unique_ptr.
    explicit Impl(std::filesystem::path folder)
        : content(std::move(folder)),
          values(issues, [this](const TextNode& n, const ValueType& t, RefBase& at, const ValuePlace& p) {
              Reference(n, t, at, p);
          }) {}

    void Issue(const TextNode& node, std::string message) { values.Issue(node, std::move(message)); }

    void Reference(const TextNode& node, const ValueType& type, RefBase& at, const ValuePlace& place) {
        const std::string& text = node.text;
        // `path#Class[n]` picks one component of several on the object; the selector does not count as the path.
        const std::string_view object = std::string_view(text).substr(0, text.find('#'));
        // Only these beginnings make an object path: `./bulb` is a child, while `props/bulb` is
        // the name of an asset. `..#Light` counts as a path because the selector was cut off
        // first.
        const bool path = object == "." || object == ".." || object.starts_with("./") || object.starts_with("../") ||
                          object.starts_with("/");
        if (path) {
            if (!current) {
                Issue(node, place.Text() + ": a data asset cannot refer to an object (" + text + ")");
                return;
            }
            refs.push_back({&at, &type, current, text, place.Text(), node.file, node.line});
            return;
        }
        const TypeInfo* target = type.target ? type.target() : nullptr;
        if (!target) {
            Issue(node, place.Text() + ": refers to a type that is not registered");
            return;
        }
        std::string error;
        Object* asset = Assets::Load(*target, content, text, error);
        if (!asset) {
            // The nearest name is dropped when it equals the text: the file is there but failed to
            // load, and suggesting it again would not help.
            std::string near = Assets::StaysInside(text) ? Assets::NearestName(content, text) : std::string();
            Issue(node, place.Text() + ": " + error + (near.empty() || near == text ? "" : " (nearest: " + near + ")"));
            return;
        }
        at = RefBase(asset);
    }

    const TypeInfo* FindClass(const TextNode& key) {
        auto it = classes.find(key.text);
        if (it != classes.end())
            return it->second;
        const TypeInfo* t = TypeRegistry::Get().Find(key.text);
        // A registered class of another kind, such as a data asset, counts as not found here;
        // AddComponents asks the registry again to give it a message of its own.
        if (t && t->Kind() != TypeKind::Component && t->Kind() != TypeKind::Behaviour)
            t = nullptr;
        classes.emplace(key.text, t);
        return t;
    }

    // Templates.

    const std::vector<std::string>& TemplateNames() {
        if (templateNamesRead)
            return templateNames;
        // A flag of its own, since an empty list is a valid result; without it a content folder
        // that has no templates would be walked at each call.
        templateNamesRead = true;
        std::error_code ec;
        const auto root = content / "templates";
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".yaml")
                templateNames.push_back(
                    WithoutYamlExtension(std::filesystem::relative(it->path(), root).generic_string()));
        std::sort(templateNames.begin(), templateNames.end());
        return templateNames;
    }

    // A template expanded through its own templates, or null when it cannot be used.
    const TextNode* Template(const TextNode& use) {
        const std::string name = WithoutYamlExtension(use.text);
        if (!use.IsScalar() || name.empty()) {
            Issue(use, "use: expected a template's name, got " + use.Describe());
            return nullptr;
        }
        if (!Assets::StaysInside(name)) {
            Issue(use, "path leaves the content folder: " + name);
            return nullptr;
        }
        // A template enters the cache only after it is expanded, so without this check one that
        // uses itself would recurse without end. With `a` and `b` on the stack and `a` asked for,
        // the message shows `a → b → a`.
        if (auto it = std::find(stack.begin(), stack.end(), name); it != stack.end()) {
            std::string loop;
            for (auto s = it; s != stack.end(); ++s)
                loop += *s + " → ";
            Issue(use, "template " + name + " includes itself (" + loop + name + ")");
            return nullptr;
        }
        // A null entry marks a template that failed to parse or had the wrong shape. Its mistake
        // was told then, so further uses fail silently.
        if (auto it = templates.find(name); it != templates.end())
            return it->second.IsNull() ? nullptr : &it->second;
        const auto path = content / "templates" / (name + ".yaml");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            std::vector<std::string_view> names(TemplateNames().begin(), TemplateNames().end());
            Issue(use, "no template " + name + NearestSuffix(name, names));
            return nullptr;
        }
        TextNode root;
        const std::uint32_t file = InternFileName("templates/" + name + ".yaml");
        try {
            root = ParseFile(path, file);
        } catch (const ContentError& e) {
            issues.push_back(e.Issue());
            // Remembers the failure, so that a broken template used by many objects is parsed and
            // reported once.
            templates[name] = TextNode{};
            return nullptr;
        }
        if (root.IsList()) {
            // A list is used as the children of the object that uses it.
            TextNode object;
            object.kind = TextNode::Kind::Map;
            object.file = root.file;
            object.line = root.line;
            TextNode key;
            key.file = root.file;
            key.line = root.line;
            key.text = "children";
            object.items.push_back(std::move(key));
            object.items.push_back(std::move(root));
            root = std::move(object);
        } else if (!root.IsMap()) {
            Issue(root, "a template holds one object or a list of objects");
            templates[name] = TextNode{};
            return nullptr;
        }
        // The name stays on the stack exactly as long as its contents are being expanded; the same
        // template may be used again afterwards, side by side.
        stack.push_back(name);
        TextNode expanded = ExpandDeep(root);
        stack.pop_back();
        // Stored with `parameters` and its `$name` values untouched, since each use fills in its
        // own copy. Entries of a std::map do not move when others are added, so the returned
        // pointer survives later expansions.
        return &(templates[name] = std::move(expanded));
    }

    // Replaces every unquoted `$name` value with the given parameter.
    void Substitute(TextNode& node, const std::map<std::string, const TextNode*, std::less<>>& given,
                    std::set<std::string>& seen, std::set<std::string>& missing) {
        if (IsParameterNode(node)) {
            const std::string name = node.text.substr(1);
            seen.insert(name);
            if (auto it = given.find(name); it != given.end() && it->second) {
                // The value brings its own file and line, so a mistake in it is shown where it was
                // given. It is not searched again: a `$tint` handed on through `with` stays a
                // parameter of the outer template.
                node = *it->second;
            } else {
                missing.insert(name);
                node.text = "$"; // told once, at the use; the value is left as it is
            }
            return;
        }
        // In a map only the odd items, the values, are visited; a key that begins with `$` is left
        // alone.
        for (std::size_t i = 0; i < node.items.size(); ++i)
            if (!node.IsMap() || i % 2 == 1)
                Substitute(node.items[i], given, seen, missing);
    }

    // The object with its template applied (parameters given, its own keys laid over).
    TextNode ApplyTemplate(const TextNode& object) {
        // Callers have made sure that `use` is there, so the pointer is not tested.
        const TextNode& use = *object.Get("use");
        const TextNode* t = Template(use);
        if (!t) {
            // The object is still built from its own keys, so that its other mistakes come to
            // light and paths to it still resolve.
            TextNode plain = object;
            ErasePair(plain, "use");
            ErasePair(plain, "with");
            if (!plain.Get("name")) {
                // Named for the template, so that its failure is the only mistake told.
                TextNode key = use, value = use;
                key.text = "name";
                value.text = std::filesystem::path(use.text).filename().string();
                SetPair(plain, key, value);
            }
            return plain;
        }
        const std::string name = WithoutYamlExtension(use.text);
        TextNode result = *t;
        // Points at values in the cached template and in `object`, not in `result`, whose nodes
        // Substitute overwrites while it reads from here.
        std::map<std::string, const TextNode*, std::less<>> given;
        std::vector<std::string_view> declared;
        if (const TextNode* defaults = t->Get("parameters"); defaults && defaults->IsMap())
            for (std::size_t i = 0; i < defaults->PairCount(); ++i) {
                given[defaults->Key(i).text] = &defaults->Value(i);
                declared.push_back(defaults->Key(i).text);
            }
        const TextNode* with = object.Get("with");
        if (with && !with->IsMap() && !with->IsNull())
            Issue(*with, "with: expected a map of the template's parameters, got " + with->Describe());
        std::set<std::string> seen, missing;
        // Runs after the defaults, so a given value wins: default `color: white` with `with:
        // {color: red}` gives red.
        if (with && with->IsMap())
            for (std::size_t i = 0; i < with->PairCount(); ++i)
                given[with->Key(i).text] = &with->Value(i);
        // Removed before the substitution, so that a `$name` inside a default does not count as a
        // use by the template's body.
        ErasePair(result, "parameters");
        Substitute(result, given, seen, missing);
        for (const std::string& m : missing)
            Issue(use, "template " + name + " needs the parameter " + m);
        if (with && with->IsMap()) {
            std::vector<std::string_view> known(declared);
            for (const std::string& s : seen)
                known.push_back(s);
            // What the body really uses decides, not what is declared; the declared names only add
            // to the suggestions.
            for (std::size_t i = 0; i < with->PairCount(); ++i) {
                const TextNode& key = with->Key(i);
                if (!seen.contains(key.text))
                    Issue(key, "template " + name + " takes no parameter " + key.text + NearestSuffix(key.text, known));
            }
        }
        // Comes after the substitution: a `$name` in the object's own keys belongs to the template
        // around it and must not be filled from this one's parameters.
        MergeObject(result, object);
        return result;
    }

    // Applies the object's own template before looking at its children, so that children merged in
    // from both sides are expanded too. Children that are not maps are left for Build to report.
    TextNode ExpandDeep(const TextNode& object) {
        TextNode n = object.IsMap() && object.Get("use") ? ApplyTemplate(object) : object;
        if (TextNode* children = n.Get("children"); children && children->IsList())
            for (TextNode& child : children->items)
                if (child.IsMap())
                    child = ExpandDeep(child);
        return n;
    }

    // Objects.

    template <class T>
    bool ReadValue(const TextNode& node, T& out, std::string_view what) {
        const ValuePlace place{nullptr, what};
        return values.Read(node, ValueTypeOf<T>(), &out, place);
    }

    // Makes one object and everything beneath it. Returns null only for a node that is not a map;
    // other mistakes are noted and the object is made without the faulty part. The wanted active
    // state is handed back instead of applied, so that a root can wait for Activate.
    SceneObject* Build(const TextNode& node, Transform* parent, bool& activeOut) {
        if (!node.IsMap()) {
            Issue(node, "expected an object (a map with a name), got " + node.Describe());
            return nullptr;
        }
        TextNode expanded;
        const TextNode* n = &node;
        if (node.Get("use")) {
            expanded = ApplyTemplate(node);
            n = &expanded;
        }
        // A missing name is reported, but the object is built under this one so that the rest of
        // it is still read.
        std::string name = "New Object";
        if (const TextNode* nameNode = n->Get("name"); nameNode && nameNode->IsScalar() && !nameNode->IsNull())
            name = nameNode->text;
        else
            Issue(nameNode ? *nameNode : *n, "an object needs a name");

        auto* o = new SceneObject(std::move(name));
        // Must come before components are added, so that they join an inactive object and their
        // hooks hold off.
        o->SetActive(false);
        if (parent)
            o->GetTransform().SetParent(parent, false);
        else if (scene)
            World::Current().MoveToScene(*o, *scene);
        bool active = true;
        // Lives through all keys of this object, because a requirement added by one key may be
        // claimed by a later one.
        std::map<const TypeInfo*, std::vector<Component*>> automatic; // added as another's requirement
        Transform& t = o->GetTransform();

        for (std::size_t i = 0; i < n->PairCount(); ++i) {
            const TextNode& key = n->Key(i);
            const TextNode& value = n->Value(i);
            const std::string& k = key.text;
            // Handled already or meant for the template; the empty branch keeps them from being
            // reported as unknown keys.
            if (k == "name" || k == "use" || k == "with" || k == "parameters") {
            } else if (k == "at") {
                Vec3 p;
                if (ReadValue(value, p, "at"))
                    t.SetLocalPosition(p);
            } else if (k == "rotation") {
                float z = 0;
                Vec3 e;
                // A single number turns about z: `rotation: 90` becomes (0, 0, 90). A list gives
                // all the angles.
                if (value.IsScalar() ? ReadValue(value, z, "rotation") : ReadValue(value, e, "rotation"))
                    t.SetLocalEulerAngles(value.IsScalar() ? Vec3{0, 0, z} : e);
            } else if (k == "scale") {
                float s = 1;
                Vec3 v;
                // `scale: 2` becomes (2, 2, 2) and `scale: [2, 3]` becomes (2, 3, 1), so a scale
                // given in two dimensions leaves the depth as it is.
                if (value.IsScalar() ? ReadValue(value, s, "scale") : ReadValue(value, v, "scale"))
                    t.SetLocalScale(value.IsScalar() ? Vec3{s, s, s}
                                                     : Vec3{v.x, v.y, value.items.size() == 2 ? 1.f : v.z});
            } else if (k == "active") {
                ReadValue(value, active, "active");
            } else if (k == "layer") {
                int layer = 0;
                if (ReadValue(value, layer, "layer")) {
                    // Both ends are allowed. A value outside is reported and the object keeps the
                    // layer it had.
                    if (layer < 0 || layer > 31)
                        Issue(value, "layer: expected a whole number from 0 to 31, got " + value.Describe());
                    else
                        o->SetLayer(layer);
                }
            } else if (k == "tag") {
                std::string tag;
                if (ReadValue(value, tag, "tag"))
                    o->SetTag(tag.empty() ? "Untagged" : tag);
            } else if (k == "static") {
                bool s = false;
                if (ReadValue(value, s, "static"))
                    o->SetStatic(s);
            } else if (k == "children") {
                // `children:` with nothing after it is allowed and adds no objects.
                if (!value.IsList() && !value.IsNull()) {
                    Issue(value, "children: expected a list of objects, got " + value.Describe());
                    continue;
                }
                for (const TextNode& child : value.items) {
                    bool childActive = true;
                    // A child can take its state at once, since the inactive root above still
                    // keeps it from running.
                    if (SceneObject* c = Build(child, &t, childActive))
                        c->SetActive(childActive);
                }
            } else if (IsClassKey(k)) {
                AddComponents(*o, key, value, automatic);
            } else {
                std::vector<std::string_view> known(std::begin(ObjectKeys), std::end(ObjectKeys));
                Issue(key, "unknown key " + k + NearestSuffix(k, known));
            }
        }
        activeOut = active;
        return o;
    }

    // Adds the components that one class key asks for and reads their fields. A class that is
    // unknown, abstract or the transform is reported and adds nothing.
    void AddComponents(SceneObject& o, const TextNode& key, const TextNode& value,
                       std::map<const TypeInfo*, std::vector<Component*>>& automatic) {
        const TypeInfo* type = FindClass(key);
        if (!type) {
            if (const TypeInfo* other = TypeRegistry::Get().Find(key.text))
                Issue(key, other->Name() + " is not a component");
            else
                Issue(
                    key, "unknown class " + key.text + [&] {
                        const std::string near = TypeRegistry::Get().Nearest(key.text, TypeKind::Component);
                        return near.empty() ? std::string() : " (nearest: " + near + ")";
                    }());
            return;
        }
        if (type->IsA<Transform>()) {
            Issue(key, "the transform is set by at, rotation and scale");
            return;
        }
        if (type->IsAbstract()) {
            Issue(key, type->Name() + " cannot be made: it is abstract");
            return;
        }
        // Only classes named in the text are recorded; a component that comes along as another's
        // requirement is not.
        used.insert(type);
        // A list makes one component per item: `Light: [{range: 5}, {range: 8}]` adds two, and an
        // empty list none. Anything else makes one, even a key without fields.
        const bool several = value.IsList();
        const std::size_t count = several ? value.items.size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const TextNode& fields = several ? value.items[i] : value;
            Component* c = nullptr;
            // If adding X brought a Y with it, a later `Y: {...}` fills that Y instead of adding a
            // second. Each is claimed once and by its exact type, so further items of a list make
            // new components.
            if (auto it = automatic.find(type); it != automatic.end() && !it->second.empty()) {
                c = it->second.front();
                it->second.erase(it->second.begin());
            } else {
                // Add may append required components besides the one asked for; whatever is new
                // and not `c` is noted as free to be claimed.
                const std::size_t before = o.Components().size();
                c = &o.Add(*type);
                const auto all = o.Components();
                for (std::size_t j = before; j < all.size(); ++j)
                    if (all[j] != c)
                        automatic[&all[j]->Type()].push_back(all[j]);
            }
            // Set for each component, not once per object, because building children in between
            // points it at them.
            current = &o;
            std::optional<bool> enabled;
            const bool behaviour = dynamic_cast<Behaviour*>(c) != nullptr;
            const ValuePlace place{nullptr, type->Name(), several ? static_cast<long>(i) : -1};
            values.ReadFields(fields, *type, c, nullptr, place, behaviour ? &enabled : nullptr);
            // A copy, because the node may belong to the expanded tree, which is gone when Build
            // returns.
            if (keepSources)
                sources[c] = fields;
            // Applied after the fields are in, and only if the text wrote it; the optional tells
            // an absent value from false.
            if (enabled)
                static_cast<Behaviour*>(c)->SetEnabled(*enabled);
        }
    }

    // References.

    SceneObject* FindPath(SceneObject* from, std::string_view path, std::string& nearest) {
        // Walks from `from`, or from the roots for a leading `/`, and returns null when a step
        // fails. `nearest` is then a whole corrected path, or stays empty if no name comes close.
        SceneObject* at = nullptr;
        std::vector<std::string_view> parts;
        std::string_view rest = path;
        const bool fromRoot = rest.starts_with('/');
        if (fromRoot)
            rest.remove_prefix(1);
        // `../lamp/bulb` splits into `..`, `lamp` and `bulb`; for `/room/lamp` the slash is
        // already off, so the first part is the root's name.
        for (;;) {
            const auto slash = rest.find('/');
            parts.push_back(rest.substr(0, slash));
            if (slash == std::string_view::npos)
                break;
            rest.remove_prefix(slash + 1);
        }
        std::size_t first = 0;
        std::string done = fromRoot ? "/" : "";
        if (fromRoot) {
            // In a scene, its present roots count. Without one, as for a template read alone, only
            // the roots built in this pass can be found.
            std::vector<SceneObject*> all = scene ? scene->Roots() : roots;
            std::vector<std::string_view> names;
            for (SceneObject* r : all) {
                names.push_back(r->Name());
                if (!at && r->Name() == parts[0] && !r->IsDestroyPending())
                    at = r;
            }
            if (!at) {
                const std::string near = NearestName(parts[0], names);
                // Puts the near name in place of the first part and keeps the rest: `/rom/lamp`
                // with a root `room` gives `/room/lamp`.
                if (!near.empty())
                    nearest = "/" + near + std::string(path.substr(1 + parts[0].size()));
                return nullptr;
            }
            done += parts[0];
            first = 1;
        } else {
            at = from;
        }
        for (std::size_t i = first; i < parts.size(); ++i) {
            const std::string_view part = parts[i];
            const std::string sep = done.empty() || done.ends_with('/') ? "" : "/";
            // A dot or an empty part, from a doubled or trailing slash, stays on the same object.
            if (part == "." || part.empty()) {
                done += sep + std::string(part);
                continue;
            }
            if (part == "..") {
                // Going up from a root has no target, and there is no name to suggest.
                Transform* p = at->GetTransform().Parent();
                if (!p)
                    return nullptr;
                at = &p->Owner();
                done += sep + "..";
                continue;
            }
            SceneObject* next = nullptr;
            std::vector<std::string_view> names;
            for (Transform* c : at->GetTransform().Children()) {
                names.push_back(c->Owner().Name());
                // Only direct children are compared, and the first of several with the same name
                // is taken.
                if (!next && c->Owner().Name() == part)
                    next = &c->Owner();
            }
            if (!next) {
                const std::string near = NearestName(part, names);
                if (!near.empty()) {
                    // For `./lapm/bulb` with a child `lamp`, `done` is `.`, so this gives
                    // `./lamp`, and the loop adds `/bulb`.
                    nearest = done + sep + near;
                    for (std::size_t j = i + 1; j < parts.size(); ++j)
                        nearest += "/" + std::string(parts[j]);
                }
                return nullptr;
            }
            at = next;
            done += sep + std::string(part);
        }
        return at;
    }

    void ResolveReferences() {
        for (PendingRef& r : refs) {
            // Carries only the file and line kept with the reference, so that the mistake is shown
            // where it was written.
            TextNode where;
            where.file = r.file;
            where.line = r.line;
            std::string nearest;
            const std::size_t hash = r.path.find('#');
            const std::string objectPath = r.path.substr(0, hash);
            SceneObject* o = FindPath(r.from, objectPath, nearest);
            if (!o) {
                Issue(where, "no object " + objectPath + (nearest.empty() ? "" : " (nearest: " + nearest + ")"));
                continue;
            }
            // Without a selector, a field for a SceneObject gets the object itself, and a field
            // for a component gets the one that Get finds for its type.
            const TypeInfo* target = r.type->target ? r.type->target() : nullptr;
            if (!target) {
                Issue(where, r.where + ": refers to a type that is not registered");
            } else if (hash != std::string::npos) {
                SelectComponent(r, where, *o, *target, objectPath, r.path.substr(hash + 1));
            } else if (target->IsA<SceneObject>()) {
                *r.at = RefBase(o);
            } else if (Component* c = o->Get(*target)) {
                *r.at = RefBase(c);
            } else {
                Issue(where, r.where + ": " + r.path + " has no " + target->Name());
            }
        }
        // The queue holds raw pointers into this pass's components, so none may be left for the
        // next one.
        refs.clear();
    }

    // The selector after a path's `#`: `Class` is the first component of that class on the object, `Class[n]` the
    // one n places after it, counting only components of that class, in the order the object lists them.
    void SelectComponent(PendingRef& r, const TextNode& where, SceneObject& o, const TypeInfo& target,
                         const std::string& objectPath, std::string_view selector) {
        std::string_view name = selector;
        std::size_t index = 0;
        if (const auto open = selector.find('['); open != std::string_view::npos) {
            name = selector.substr(0, open);
            // Cuts out what lies between the brackets: in `Light[2]` the bracket is at 5 and the
            // size is 8, which leaves one character, `2`. The check below also turns down a
            // missing `]` and empty brackets.
            const std::string_view digits = selector.substr(open + 1, selector.size() - open - 2);
            const bool wellFormed =
                selector.ends_with(']') && !digits.empty() &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!wellFormed) {
                Issue(where, r.where + ": " + r.path + ": expected #Class or #Class[n] after the path");
                return;
            }
            index = static_cast<std::size_t>(std::stoul(std::string(digits)));
        }
        TextNode key;
        key.text = std::string(name);
        const TypeInfo* kind = FindClass(key);
        if (!kind) {
            const std::string near = TypeRegistry::Get().Nearest(key.text, TypeKind::Component);
            Issue(where, r.where + ": unknown class " + key.text + (near.empty() ? "" : " (nearest: " + near + ")"));
            return;
        }
        // The class must fit what the field holds. A selector always picks a component, so a field
        // for a SceneObject refuses it.
        if (!kind->IsA(target) || target.IsA<SceneObject>()) {
            Issue(where, r.where + ": " + key.text + " is not a " + target.Name());
            return;
        }
        std::size_t seen = 0;
        // The count goes up only for a living component of the class, because && stops before it
        // otherwise. When none matches, `seen` is the total: two lights asked for `Light[2]` give
        // `has 2 Light, not [2]`.
        for (Component* c : o.Components())
            if (!c->IsDestroyed() && c->Type().IsA(*kind) && seen++ == index) {
                *r.at = RefBase(c);
                return;
            }
        Issue(where, r.where + ": " + objectPath + " has " + std::to_string(seen) + " " + key.text + ", not [" +
                         std::to_string(index) + "]");
    }

    // Runs one whole read: builds each root, then resolves the references. An empty text is a
    // valid scene without objects, while a root that is neither empty nor a list is a mistake.
    Built BuildAll(const TextNode& root, Scene* into) {
        Built built;
        scene = into;
        roots.clear();
        if (root.IsNull())
            return built;
        if (!root.IsList()) {
            Issue(root, "a scene is a list of objects");
            return built;
        }
        for (const TextNode& item : root.items) {
            bool active = true;
            if (SceneObject* o = Build(item, nullptr, active)) {
                // `roots` and `active` are filled together and must stay the same length, because
                // Activate pairs them by index.
                built.roots.push_back(o);
                built.active.push_back(active);
                roots.push_back(o);
            }
        }
        // Has to wait until the last root is built and listed, or a path to an object further down
        // would fail.
        ResolveReferences();
        current = nullptr;
        return built;
    }
};

SceneReader::SceneReader(std::filesystem::path content) : impl_(std::make_unique<Impl>(std::move(content))) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
SceneReader::~SceneReader() = default;

const std::filesystem::path& SceneReader::Content() const {
    return impl_->content;
}

// On malformed text the error joins the issues and the result is empty; no object is made.
SceneReader::Built SceneReader::ReadText(std::string_view text, std::string_view fileName, Scene* scene) {
    TextNode root;
    try {
        root = ParseText(text, InternFileName(fileName));
    } catch (const ContentError& e) {
        impl_->issues.push_back(e.Issue());
        return {};
    }
    return impl_->BuildAll(root, scene);
}

SceneReader::Built SceneReader::ReadFile(std::string_view name, Scene* scene) {
    const std::shared_ptr<const TextNode> parsed = Parse(name);
    return parsed ? Build(*parsed, scene) : Built{};
}

// Needs no world, so a caller can parse in one frame and build in another. Null means failure,
// with the reason among the issues.
std::shared_ptr<const TextNode> SceneReader::Parse(std::string_view name) {
    const std::string file = WithoutYamlExtension(name) + ".yaml";
    if (!Assets::StaysInside(file)) {
        impl_->issues.push_back({file, 0, "path leaves the content folder: " + std::string(name)});
        return nullptr;
    }
    try {
        return std::make_shared<const TextNode>(Engine::ParseFile(impl_->content / file, InternFileName(file)));
    } catch (const ContentError& e) {
        impl_->issues.push_back(e.Issue());
        return nullptr;
    }
}

// Nothing points into `parsed` afterwards, since kept sources and reference texts are copies, so
// the caller may drop the tree at once.
SceneReader::Built SceneReader::Build(const TextNode& parsed, Scene* scene) {
    return impl_->BuildAll(parsed, scene);
}

// Only roots are switched, as the children got their own state while being built. The objects must
// still exist; those waiting to be destroyed are skipped.
void SceneReader::Activate(const Built& built) {
    for (std::size_t i = 0; i < built.roots.size(); ++i)
        if (!built.roots[i]->IsDestroyPending())
            built.roots[i]->SetActive(built.active[i]);
}

std::vector<std::string> SceneReader::TemplateNames() {
    return impl_->TemplateNames();
}

SceneObject* SceneReader::ReadTemplate(std::string_view name) {
    TextNode use;
    // Acts as if an object had written `use` with this name, so the same cache, checks and
    // messages serve here.
    use.text = std::string(name);
    use.file = InternFileName("templates/" + WithoutYamlExtension(name) + ".yaml");
    const TextNode* t = impl_->Template(use);
    if (!t)
        return nullptr;
    // A copy, so that erasing `parameters` leaves the cached template whole for objects that use
    // it.
    TextNode object = *t;
    ErasePair(object, "parameters");
    TextNode list;
    list.kind = TextNode::Kind::List;
    list.items.push_back(std::move(object));
    // Nobody gives parameters here, so the `$name` values are still in the tree. The setting is on
    // for this one build and goes off again, since scenes share the same ValueReader.
    impl_->values.SetParametersPass(true);
    Built built = impl_->BuildAll(list, nullptr);
    impl_->values.SetParametersPass(false);
    return built.roots.empty() ? nullptr : built.roots[0];
}

// Takes effect for components read from now on, so it must be set before the read whose sources
// are wanted.
void SceneReader::KeepSources(bool keep) {
    impl_->keepSources = keep;
}

// Null for a component that was added as a requirement and not written, or read while keeping was
// off. The pointer holds until ForgetSources.
const TextNode* SceneReader::SourceOf(const Component& component) const {
    const auto it = impl_->sources.find(&component);
    return it == impl_->sources.end() ? nullptr : &it->second;
}

// Call it once the components are destroyed: a new component could get the address of an old one
// and be taken for it.
void SceneReader::ForgetSources() {
    impl_->sources.clear();
}

const ContentIssues& SceneReader::Issues() const {
    return impl_->issues;
}

void SceneReader::ClearIssues() {
    impl_->issues.clear();
}

// Grows over all reads of this reader, which lets the content checker ask once at the end which
// classes no file named.
const std::set<const TypeInfo*>& SceneReader::UsedClasses() const {
    return impl_->used;
}

} // namespace Mirrowen::Engine
