/*
 * Builds template objects from their description files and hands out copies of them. LoadTemplate
 * looks a path up in TemplateCache, makes a root in the template scene and lets a TemplateBuilder
 * fill it; Instantiate copies an original into the current scene and reveals the copy. A build has
 * two phases: Extend and Apply create objects and components and queue field assignments, then
 * Build reads what is left of the queue. Queued values refer into the cached descriptions, so a
 * description must stay cached until the build that uses it ends.
 */
#include "engine/assets/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>

#include "engine/assets/component_type.h"
#include "engine/scene/world.h"
#include "serialization/json.h"

namespace ironwake {

namespace {

struct Importer {
    std::string Extension;
    Json (*Describe)(const std::string& path);
};

// Built on first use, so an importer can register during static initialisation.
std::vector<Importer>& Importers() {
    static std::vector<Importer> importers{
        {".json", [](const std::string& path) { return Resources::ReadJson(path); }}};
    return importers;
}

struct Description {
    std::string FileName;
    Json Contents;
};

struct TemplateCache {
    // An empty optional remembers that nothing is at a path, so the files are not searched again
    // until ReleaseTemplate.
    std::map<std::string, std::optional<Description>, std::less<>> Descriptions;
    std::map<std::string, Ref<SceneObject>, std::less<>> Roots;
};

// The first importer whose file exists describes the path. The pointer stays good while other
// paths are added, since std::map nodes do not move, but not past a ReleaseTemplate of this path.
// If Describe throws, nothing is remembered.
const Description* FindDescription(const std::string& path) {
    auto& descriptions = Global<TemplateCache>().Descriptions;
    if (!descriptions.contains(path)) {
        std::optional<Description> description;
        for (const Importer& importer : Importers()) {
            const std::string fileName = path + importer.Extension;
            if (!description && Resources::Locate(fileName)) description = {fileName, importer.Describe(path)};
        }
        descriptions[path] = std::move(description);
    }
    return descriptions[path] ? &*descriptions[path] : nullptr;
}

// Builds one template. Objects and components come first, from the base templates outwards; fields are read only
// when all are there, so that a reference may point forwards.
class TemplateBuilder {
public:
    void Build(SceneObject& root, const std::string& path) {
        Extend(root, path);
        for (const Assignment& assignment : _assignments) {
            // A later file can have removed the component after its fields were queued.
            if (!assignment.Target || assignment.IsOverridden) continue;
            ReadingAt(assignment.Place, [&] { Assign(*assignment.Target, assignment.Field, assignment.Source); });
        }
    }

private:
    struct Assignment {
        Ref<Component> Target;
        std::string Field;
        FieldSource Source;
        // Kept because the ReadingAt calls around Extend have returned by the time the field is
        // read.
        std::string Place;
        bool IsOverridden = false;
    };

    // Where in which file the builder stands.
    struct Position {
        // What "/" means in this file: the object that extends it, which need not be the
        // template's root. Sources keep the object's address, so they may outlive the Position.
        SceneObject& FileRoot;
        std::string Place;
    };

    static void Assign(Component& component, const std::string& field, const FieldSource& source) {
        // Taken by every component, whether or not its field list has it.
        if (field == "enabled") return component.SetEnabled(source.Value().AsBool());
        if (!ComponentType::Of(component).ReadField(source, component, field)) source.Fail("there is no such field");
    }

    void Extend(SceneObject& object, const std::string& path) {
        const Description* description = FindDescription(path);
        if (!description) Resources::ThrowMissing("template", path);
        // Only paths still being extended count, so two children may share a base, while a base
        // that leads back to itself is stopped before it recurses forever.
        if (std::ranges::count(_openPaths, path) > 0) throw AssetError(path + " contains itself");

        _openPaths.push_back(path);
        ReadingAt(description->FileName, [&] {
            Apply(object, description->Contents, {object, description->FileName});
        });
        _openPaths.pop_back();
    }

    void Apply(SceneObject& object, const Json& node, const Position& position) {
        // Bases are built first so that this node's members can change or remove what they made.
        // In a list, later bases apply over earlier ones.
        if (const Json* bases = node.Find("extends")) {
            for (const FieldSource& base : FieldSource{*bases}.Items()) Extend(object, base.Text());
        }
        for (const auto& member : node.Members()) {
            const std::string& key = member.first;
            const FieldSource source{member.second, &object, &position.FileRoot};
            // The first letter decides: upper case names a component, anything else a property.
            // The cast is needed because isupper is undefined for negative chars.
            if (key == "children") {
                for (const auto& [path, child] : source.Raw.Members()) ApplyChild(object, path, child, position);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                ReadingAt(key, [&] { ApplyComponent(object, key, source, position.Place + ": " + key); });
            } else if (key != "extends") {
                ReadingAt(key, [&] { ApplyProperty(object, key, source); });
            }
        }
    }

    static void ApplyProperty(SceneObject& object, const std::string& key, const FieldSource& source) {
        const auto read = [&](auto value) {
            ReadField(source, value);
            return value;
        };
        if (key == "name") return ReadField(source, object.Name);
        if (key == "tag") return ReadField(source, object.Tag);
        // Reaches the children that exist by now; later ones take their parent's layer in
        // AddChild.
        if (key == "layer") return object.SetLayerRecursively(LayerNamed(source.Text()));
        if (key == "active") return object.SetActive(read(bool()));
        if (key == "position") return object.SetLocalPosition(read(Vec3()));
        if (key == "rotation") return object.SetLocalRotation(read(Quat()));
        if (key == "scale") return object.SetLocalScale(read(Vec3()));
        if (key == "index") return object.SetSiblingIndex(read(int()));
        source.Fail("an object has no such property");
    }

    // The key is a path, so "Hull/Gun" reaches into what a base built. Null removes the object at
    // once, so later lookups in this build no longer find it.
    void ApplyChild(SceneObject& object, const std::string& path, const Json& node, const Position& position) {
        ReadingAt(path, [&] {
            Ref<SceneObject> child = object.Find(path);
            if (node.IsNull()) {
                if (!child) throw AssetError("there is no such object to remove");
                return child->DestroyImmediate();
            }
            if (!child) child = AddChild(object, path);
            Apply(*child, node, {position.FileRoot, position.Place + ": " + path});
        });
    }

    static Ref<SceneObject> AddChild(SceneObject& object, const std::string& path) {
        // For "Hull/Gun" the parent is "Hull", which must exist already, and the name is "Gun".
        // Without a slash, npos + 1 wraps to 0 and the name is the whole path.
        const size_t slash = path.rfind('/');
        const Ref<SceneObject> parent = slash == std::string::npos ? object : object.Find(path.substr(0, slash));
        if (!parent) throw AssetError("there is no object \"" + path.substr(0, slash) + "\" to put it in");

        const Ref<SceneObject> child = SceneObject::Create(path.substr(slash + 1), parent);
        child->Layer = parent->Layer;
        return child;
    }

    // A second component of a class is told from the first by a suffix: "BoxCollider#stern".
    void ApplyComponent(SceneObject& object, const std::string& key, const FieldSource& source,
                        const std::string& place) {
        // The full key, suffix included, leads a derived file to the component that its base made.
        // Only components made by this build are found.
        Ref<Component>& component = _components[{&object, key}];
        if (source.IsNull()) {
            if (!component) source.Fail("there is no such component to remove");
            return component->DestroyComponentImmediate();
        }
        if (!component) {
            const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
            if (!type) source.Fail("there is no such component");
            object.Attach(type->Create());
            // Relies on Attach putting the new component last.
            component = *object.Components().back();
        }
        const auto assign = [&](const std::string& field, const FieldSource& value) {
            // A replaced reference may name an object that has been removed since, so it is never read.
            for (Assignment& earlier : _assignments) {
                // After a base's "Mass": 1, a "Mass": 2 leaves only the second to read. An object
                // does not replace: the earlier values stay queued and are read before it, so
                // members that it leaves out survive.
                if (earlier.Target == component && earlier.Field == field)
                    earlier.IsOverridden |= !value.Raw.IsObject();
            }
            _assignments.push_back({component, field, value, place + ": " + field});
            // Names are not checked here; Assign fails on an unknown one when the field is read.
            return true;
        };
        const std::string_view mainField = ComponentType::Of(*component).MainField;
        if (!mainField.empty() && source.IsText()) {
            assign(std::string(mainField), source);
        } else {
            source.ForEachMember(assign);
        }
    }

    std::vector<std::string> _openPaths;
    std::map<std::pair<const SceneObject*, std::string>, Ref<Component>> _components;
    std::vector<Assignment> _assignments;
};

SceneObject& CopyAsleep(SceneObject& original, Ref<SceneObject> parent) {
    SceneObject& copy = *Cloner().Copy(std::array{&original}, parent.Get(), Global<World>().CurrentScene()).front();
    copy.Name += kCopySuffix;
    return copy;
}

}  // namespace

Ref<SceneObject> LoadTemplate(std::string_view path) {
    auto& roots = Global<TemplateCache>().Roots;
    if (const auto known = roots.find(path); known != roots.end()) return known->second;

    const std::string key(path);
    // Only a missing file at this path gives null; a missing base throws from Build.
    if (!FindDescription(key)) return nullptr;

    // The root is known before its fields are read, since templates may refer to each other in a circle.
    World& world = Global<World>();
    SceneObject& root = world.CreateObject(key.substr(key.rfind('/') + 1), nullptr, world.TemplateScene());
    roots[key] = root;
    try {
        TemplateBuilder().Build(root, key);
    } catch (const std::exception&) {
        // Otherwise the next call would hand out the half-built root instead of trying again.
        roots.erase(key);
        root.DestroyImmediate();
        throw;
    }
    return root;
}

Ref<SceneObject> RequireTemplate(std::string_view path) {
    const Ref<SceneObject> root = LoadTemplate(path);
    if (!root) Resources::ThrowMissing("template", path);
    return root;
}

// The next load searches for the file again, even if there was none before. The descriptions of
// its bases stay cached under their own paths.
void ReleaseTemplate(std::string_view path) {
    TemplateCache& cache = Global<TemplateCache>();
    if (const auto description = cache.Descriptions.find(path); description != cache.Descriptions.end()) {
        cache.Descriptions.erase(description);
    }
    const auto root = cache.Roots.find(path);
    if (root == cache.Roots.end()) return;
    if (root->second) root->second->DestroyImmediate();
    cache.Roots.erase(root);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& copy = CopyAsleep(*original, parent);
    Global<World>().Reveal({&copy});
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& copy = CopyAsleep(*original, parent);
    // Set before Reveal, so the copy wakes in its final place.
    copy.SetPose(position, rotation);
    Global<World>().Reveal({&copy});
    return copy;
}

// The extension includes its dot. A new importer serves only paths where no earlier one has a
// file, and paths already looked up keep their answer until released.
bool RegisterTemplateImporter(std::string extension, Json (*describe)(const std::string& path)) {
    Importers().push_back({std::move(extension), describe});
    return true;
}

}  // namespace ironwake
