/*
 * Turns a scene or prefab document into objects of a World, all or nothing. The public methods
 * open a build scope, check the format and let a Builder walk the JSON recursively, creating
 * objects and filling in their transforms and components. References found on the way are queued
 * in the LoadContext and resolved once the tree they belong to is complete. A nested prefab gets
 * its own Builder and context but shares the object budget. Failed checks throw LoadError, which
 * the public methods catch to log it and abandon the scope.
 */
#include "platform/core/SceneLoader.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int FORMAT_VERSION = 1;

// A problem found while building; unwinds to the top of the load, which logs and undoes it.
struct LoadError {
    // JSON path inside the file being built, such as "/objects/0/name"; empty means the document
    // itself.
    std::string path;
    std::string message;
};

// What one load has created so far, shared by the builders of the prefab instances it holds.
struct LoadBudget {
    // Counts across nested prefabs: a scene with 3 objects of its own and two instances of a
    // 10-object prefab reaches 23.
    int objects = 0;
};

class Builder {
public:
    Builder(World& world, LoadContext& context, LoadBudget& budget) : _world(world), _context(context), _budget(budget) {}

    // Builds the object `description` at nesting `depth` (a root object is 1).
    GameObject& BuildObject(const Json& description, const std::string& path, GameObject* parent, int depth);
    void ResolveReferences();

private:
    GameObject& BuildPrefabInstance(const Json& description, const std::string& path, GameObject* parent, int depth);
    void ApplyCommon(GameObject& object, const Json& description, const std::string& path);
    void ApplyTransform(Transform& transform, const Json& values, const std::string& path);
    void ApplyRectTransform(RectTransform& transform, const Json& values, const std::string& path);
    void ApplyComponents(GameObject& object, const Json& list, const std::string& path, bool mayExist);
    void ApplyFields(Component& component, const ComponentType& type, const Json& values, const std::string& path);

    World& _world;
    LoadContext& _context;
    LoadBudget& _budget;
};

// The presence test must come first, because indexing a const JSON object with a missing key is
// undefined in nlohmann. The result points into the document, so the document has to outlive it.
const Json& Member(const Json& object, const char* key, const std::string& path) {
    if (!object.contains(key)) throw LoadError{path, std::string("missing \"") + key + "\""};
    return object[key];
}

// Callers build the message before the call, even when the condition holds, so a message
// expression must be valid in both cases.
void Expect(bool condition, const std::string& path, const std::string& message) {
    if (!condition) throw LoadError{path, message};
}

template <typename T>
T Read(const Json& value, const std::string& path, LoadContext& context) {
    T out{};
    std::string error;
    if (!FieldCodec<T>::Read(out, value, context, error)) throw LoadError{path, error};
    return out;
}

// Turns a misspelt member into an error instead of ignoring it: "scal" in "/objects/0/transform"
// is reported at "/objects/0/transform/scal". The description must already be known to be an
// object.
void CheckKeys(const Json& description, std::initializer_list<const char*> allowed, const std::string& path) {
    for (const auto& [key, value] : description.items()) {
        bool known = false;
        for (const char* name : allowed) known |= key == name;
        Expect(known, path + "/" + key, "unknown member");
    }
}

GameObject& Builder::BuildObject(const Json& description, const std::string& path, GameObject* parent, int depth) {
    Expect(description.is_object(), path, "expected an object");
    // Tested before going any deeper, so recursion ends at a fixed depth: level 32 is built, level
    // 33 is refused.
    Expect(depth <= MAX_OBJECT_NESTING, path,
           "objects nested deeper than " + std::to_string(MAX_OBJECT_NESTING) + " levels (prefab instances count one)");
    if (description.contains("prefab")) return BuildPrefabInstance(description, path, parent, depth);
    CheckKeys(description, {"name", "tag", "active", "transform", "rectTransform", "components", "children"}, path);
    // Whether an object is a UI object is settled at creation by the presence of this member;
    // ApplyCommon later refuses a rectTransform on an object without one.
    const bool isUi = description.contains("rectTransform");
    const std::string name = Read<std::string>(Member(description, "name", path), path + "/name", _context);
    // Counted before the object is created, so object 4097 is refused without being made. A prefab
    // instance is not counted itself, only the objects its prefab builds.
    Expect(++_budget.objects <= MAX_OBJECTS_PER_LOAD, path,
           "more than " + std::to_string(MAX_OBJECTS_PER_LOAD) + " objects in one file with its prefabs");
    GameObject& object = _world.CreateObject(name, parent, isUi);
    ApplyCommon(object, description, path);
    if (description.contains("components")) ApplyComponents(object, description["components"], path + "/components", false);
    if (description.contains("children")) {
        const Json& children = description["children"];
        Expect(children.is_array(), path + "/children", "expected an array");
        for (size_t i = 0; i < children.size(); ++i) {
            BuildObject(children[i], path + "/children/" + std::to_string(i), &object, depth + 1);
        }
    }
    return object;
}

// Builds the prefab's tree first and then lays the instance's own members over its root. An
// instance cannot list children, since CheckKeys does not allow that member here. BuildObject has
// already established that "prefab" is present.
GameObject& Builder::BuildPrefabInstance(const Json& description, const std::string& path, GameObject* parent, int depth) {
    CheckKeys(description, {"prefab", "name", "tag", "active", "transform", "rectTransform", "components"}, path);
    const std::string name = Read<std::string>(description["prefab"], path + "/prefab", _context);
    // Existence is tested apart from loading so that the log can tell a missing prefab from one
    // that does not parse.
    Expect(Resources::Exists(name), path + "/prefab", "missing prefab \"" + name + "\"");
    const Json* prefab = Resources::Load(name);
    Expect(prefab != nullptr, path + "/prefab", "prefab \"" + name + "\" is not valid JSON");
    Expect(prefab->is_object() && prefab->contains("object"), path + "/prefab", "\"" + name + "\" is not a prefab");

    // The prefab's own references are resolved within the prefab, before the overrides apply.
    LoadContext prefabContext{"resources/" + name + ".json", {}, {}, {}};
    Builder prefabBuilder(_world, prefabContext, _budget);
    GameObject* root = nullptr;
    try {
        // The extra level is what ends a prefab that contains itself: every round adds at least
        // one until the nesting limit refuses it.
        root = &prefabBuilder.BuildObject((*prefab)["object"], "/object", parent, depth + 1);
        prefabContext.roots = {root};
        prefabBuilder.ResolveReferences();
    } catch (const LoadError& error) {
        // Keeps both places in the error: the path of the instance in the outer file, then the
        // prefab's file and the path inside it. With prefabs inside prefabs, each level adds its
        // own prefix.
        throw LoadError{path + "/prefab", prefabContext.file + ": " + error.path + ": " + error.message};
    }
    // Overrides are read with the outer context, so references in them are queued there and
    // resolved with the outer file, not with the prefab.
    ApplyCommon(*root, description, path);
    if (description.contains("components")) ApplyComponents(*root, description["components"], path + "/components", true);
    return *root;
}

// Touches only what the description contains. That lets the same code set up a new object and
// override a prefab root, whose other values stay as the prefab set them.
void Builder::ApplyCommon(GameObject& object, const Json& description, const std::string& path) {
    if (description.contains("name")) object.SetName(Read<std::string>(description["name"], path + "/name", _context));
    if (description.contains("tag")) object.SetTag(Read<std::string>(description["tag"], path + "/tag", _context));
    if (description.contains("active")) object.SetActive(Read<bool>(description["active"], path + "/active", _context));
    if (description.contains("rectTransform")) {
        RectTransform* rect = object.GetRectTransform();
        Expect(rect != nullptr, path + "/rectTransform", "the object is not a UI object");
        ApplyRectTransform(*rect, description["rectTransform"], path + "/rectTransform");
    } else if (description.contains("transform")) {
        ApplyTransform(object.GetTransform(), description["transform"], path + "/transform");
    }
    
}

void Builder::ApplyTransform(Transform& transform, const Json& values, const std::string& path) {
    Expect(values.is_object(), path, "expected an object");
    CheckKeys(values, {"position", "rotation", "scale"}, path);
    if (values.contains("position")) transform.SetLocalPosition(Read<Vec3>(values["position"], path + "/position", _context));
    if (values.contains("rotation")) {
        const Json& rotation = values["rotation"];
        // A bare number is shorthand for a turn about z: 90 becomes the angles {0, 0, 90}.
        if (rotation.is_number()) {
            transform.SetLocalEulerAngles({0, 0, rotation.get<float>()});
        } else {
            transform.SetLocalEulerAngles(Read<Vec3>(rotation, path + "/rotation", _context));
        }
    }
    if (values.contains("scale")) transform.SetLocalScale(Read<Vec3>(values["scale"], path + "/scale", _context));
}

void Builder::ApplyRectTransform(RectTransform& rect, const Json& values, const std::string& path) {
    Expect(values.is_object(), path, "expected an object");
    CheckKeys(values, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "rotation", "scale", "position"},
              path);
    auto vec2 = [&](const char* key, Vec2& target) {
        if (values.contains(key)) target = Read<Vec2>(values[key], path + "/" + key, _context);
    };
    vec2("anchorMin", rect.anchorMin);
    vec2("anchorMax", rect.anchorMax);
    vec2("pivot", rect.pivot);
    vec2("anchoredPosition", rect.anchoredPosition);
    vec2("sizeDelta", rect.sizeDelta);
    // ApplyTransform refuses members it does not know, such as "anchorMin", so just the shared
    // ones are copied into an object of their own. The path stays the same, which keeps error
    // locations right.
    Json transformPart = Json::object();
    for (const char* key : {"rotation", "scale", "position"}) {
        if (values.contains(key)) transformPart[key] = values[key];
    }
    ApplyTransform(rect, transformPart, path);
}

// With mayExist false, every list item adds a component, even when a type repeats. With it true,
// as for prefab overrides, an item edits the component of that type if the object has one and adds
// it otherwise.
void Builder::ApplyComponents(GameObject& object, const Json& list, const std::string& path, bool mayExist) {
    Expect(list.is_array(), path, "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string itemPath = path + "/" + std::to_string(i);
        const Json& values = list[i];
        Expect(values.is_object(), itemPath, "expected an object");
        const std::string typeName =
            Read<std::string>(Member(values, "component", itemPath), itemPath + "/component", _context);
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        Expect(type != nullptr, itemPath + "/component", "unknown component type \"" + typeName + "\"");
        Component* component = mayExist ? object.GetComponentByTypeName(typeName) : nullptr;
        if (!component) {
            // Applies only when a component is added, so an object that already has 32 can still
            // have them overridden.
            Expect(object.Components().size() < MAX_COMPONENTS_PER_OBJECT, itemPath,
                   "more than " + std::to_string(MAX_COMPONENTS_PER_OBJECT) + " components on one object");
            component = object.AddComponent(type->create());
        }
        ApplyFields(*component, *type, values, itemPath);
    }
}

void Builder::ApplyFields(Component& component, const ComponentType& type, const Json& values, const std::string& path) {
    for (const auto& [key, value] : values.items()) {
        if (key == "component") continue;
        const std::string fieldPath = path + "/" + key;
        // Handled here for every component type, so it is never looked up among the type's own
        // fields.
        if (key == "enabled") {
            component.SetEnabled(Read<bool>(value, fieldPath, _context));
            continue;
        }
        const ComponentField* field = type.FindField(key);
        Expect(field != nullptr, fieldPath, "unknown field of " + type.name);
        // Reading a field may queue any number of references. Each new one gets this field's path,
        // so deferredPaths[i] always belongs to deferred[i]: with 3 queued before and 5 after,
        // entries 3 and 4 receive it.
        const size_t deferredBefore = _context.deferred.size();
        std::string error;
        if (!field->read(component, value, _context, error)) throw LoadError{fieldPath, error};
        for (size_t i = deferredBefore; i < _context.deferred.size(); ++i) _context.deferredPaths.push_back(fieldPath);
    }
}

// Must run after the whole tree is built and the context's roots are set, which lets a field refer
// to an object that comes later in the file. The first reference that fails ends the load.
void Builder::ResolveReferences() {
    for (size_t i = 0; i < _context.deferred.size(); ++i) {
        std::string error;
        if (!_context.deferred[i](error)) throw LoadError{_context.deferredPaths[i], error};
    }
    _context.deferred.clear();
    _context.deferredPaths.clear();
}

void LogFailure(const std::string& file, const LoadError& error) {
    Log::Write(file + ": " + (error.path.empty() ? "/" : error.path) + ": " + error.message);
}

// Throws unless `document` is an object of format FORMAT_VERSION.
void CheckFormat(const Json& document) {
    const bool hasFormat = document.is_object() && document.contains("format");
    // The message is built even when the check passes, so it too asks hasFormat before indexing
    // "format".
    Expect(hasFormat && JsonInt(document["format"]) == FORMAT_VERSION, "/format",
           "unsupported format " + (hasFormat ? document["format"].dump() : std::string("(none)")));
}

}  // namespace

bool SceneLoader::LoadScene(World& world, const Json& document, const std::string& file) {
    // Declared outside the try block so that it is still open in the catch, where Abandon undoes
    // what was built.
    World::BuildScope scope(world);
    LoadContext context{file, {}, {}, {}};
    LoadBudget budget;
    try {
        CheckFormat(document);
        const Json& objects = Member(document, "objects", "");
        Expect(objects.is_array(), "/objects", "expected an array");
        Builder builder(world, context, budget);
        for (size_t i = 0; i < objects.size(); ++i) {
            context.roots.push_back(&builder.BuildObject(objects[i], "/objects/" + std::to_string(i), nullptr, 1));
        }
        builder.ResolveReferences();
        return true;
    } catch (const LoadError& error) {
        LogFailure(file, error);
        scope.Abandon();
        return false;
    }
}

GameObject* SceneLoader::Instantiate(World& world, const Json& prefab, const std::string& file, GameObject* parent) {
    World::BuildScope scope(world);
    LoadContext context{file, {}, {}, {}};
    LoadBudget budget;
    try {
        CheckFormat(prefab);
        Builder builder(world, context, budget);
        GameObject& root = builder.BuildObject(Member(prefab, "object", ""), "/object", parent, 1);
        // Set before resolving, as the queued references are resolved against this context.
        context.roots = {&root};
        builder.ResolveReferences();
        return &root;
    } catch (const LoadError& error) {
        LogFailure(file, error);
        scope.Abandon();
        return nullptr;
    }
}

GameObject* SceneLoader::InstantiateResource(World& world, std::string_view name, GameObject* parent) {
    const Json* prefab = Resources::Load(name);
    if (!prefab) return nullptr;
    return Instantiate(world, *prefab, "resources/" + std::string(name) + ".json", parent);
}

}  // namespace Engine
