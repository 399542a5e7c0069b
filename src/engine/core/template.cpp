/*
 * Turns JSON descriptions into live object trees in two stages. Resolve flattens a description
 * with its base templates, parameters and repetitions into a Blueprint; Instantiate then creates
 * the objects, attaches their components and binds these once the whole tree stands. Blueprints
 * are kept for the rest of the run, so a repeated spawn goes straight to the second stage. A
 * component must be registered before a description that uses its key is resolved.
 */
#include "engine/core/template.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

constexpr int kDeepestNesting = 64;

/// An object of a template with every reference, parameter and repetition worked out.
struct Blueprint {
    struct Part {
        Component::Factory factory;
        Data data;
    };

    Data source;
    std::string name;
    std::string tag;
    // Empty means that no description set it, and CreateTree then takes the parent's layer.
    std::optional<int> layer;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

// A static within a function is built on first use, so a component can register even from the
// initializer of a global in another source file.
std::unordered_map<std::string, Component::Factory>& Factories() {
    static std::unordered_map<std::string, Component::Factory> factories;
    return factories;
}

bool IsObjectKey(std::string_view key) {
    constexpr std::string_view kKeys[] = {"name",     "tag",      "layer", "active", "position", "rotation", "scale",
                                          "children", "template", "with",  "params", "at",       "repeat"};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

void AddPart(Blueprint& blueprint, const Data& data) {
    const auto factory = Factories().find(data.Key());
    if (factory == Factories().end()) data.Fail("no such component");
    // A component that the base template already gave is overlaid in place instead of added a
    // second time, so it also keeps its position among the parts.
    for (Blueprint::Part& inherited : blueprint.parts) {
        if (inherited.data.Key() != data.Key()) continue;
        inherited.data = inherited.data.Overlaid(data);
        return;
    }
    blueprint.parts.push_back({factory->second, data});
}

Blueprint Resolve(const Data& description, int depth);

const Blueprint& ResolveFile(const std::string& name, const Data& with, int depth) {
    static std::unordered_map<std::string, Blueprint> known;
    // The parameters belong to the key, since they change what the file resolves to.
    const std::string id = name + with.Dump();
    if (const auto found = known.find(id); found != known.end()) return found->second;
    Blueprint blueprint = Resolve(LoadData(name, with), depth);
    // "props/crate" becomes "crate". Without a slash, rfind gives npos, which plus 1 wraps round
    // to 0 and keeps the whole name.
    if (blueprint.name.empty()) blueprint.name = name.substr(name.rfind('/') + 1);
    // Resolving may come back here for nested templates and add to `known`, so the entry goes in
    // only afterwards. Growth of an unordered_map leaves references to its elements valid, so the
    // result can be handed out.
    return known.emplace(id, std::move(blueprint)).first->second;
}

/// Adds the object that `child` describes, once or as often as its "at" or "repeat" says.
void AddChildren(Blueprint& parent, const Data& child, int depth) {
    if (const Data places = child["at"]) {
        // One resolution serves all places, as the copies differ in position alone. Each place
        // replaces the child's own position.
        Blueprint copy = Resolve(child, depth);
        for (const Data& place : places.Items()) {
            copy.position = place.As<Vec3>();
            parent.children.push_back(copy);
        }
    } else if (const Data repeat = child["repeat"]) {
        repeat.AllowOnly({"count", "step", "turn"});
        for (int i = 0, count = repeat.Get<int>("count"); i < count; ++i) {
            // Resolved anew each time, because "index" (from 0) and "number" (from 1) may change
            // anything in the child. With a step of 10 along x, three copies stand 0, 10 and 20
            // from the child's own position.
            Blueprint copy = Resolve(child.Substituted({Json{{"index", i}, {"number", i + 1}}, ""}), depth);
            copy.position += repeat.Get("step", kZero) * static_cast<float>(i);
            copy.rotation += repeat.Get("turn", kZero) * static_cast<float>(i);
            parent.children.push_back(std::move(copy));
        }
    } else {
        parent.children.push_back(Resolve(child, depth));
    }
}

Blueprint Resolve(const Data& description, int depth) {
    Blueprint blueprint;
    if (const Data base = description["template"]) {
        const auto name = base.As<std::string>();
        // Depth counts templates entered, not levels of children. A template inside itself is not
        // cached until it is resolved, so without this limit the recursion would go on until the
        // stack ran out.
        if (depth > kDeepestNesting) base.Fail("the template contains itself");
        if (!AssetExists(name + ".json")) base.Fail("no template is named \"" + name + "\"");
        // This copies the cached blueprint, so what the description overrides below does not reach
        // other users of the template. Each value of the base then serves as the default for the
        // same key.
        blueprint = ResolveFile(name, description["with"], depth + 1);
    }
    blueprint.name = description.Get("name", blueprint.name);

    const Data data = blueprint.source = description.Within(blueprint.name);
    blueprint.tag = data.Get("tag", blueprint.tag);
    blueprint.layer = data.Get("layer", blueprint.layer);
    blueprint.active = data.Get("active", blueprint.active);
    blueprint.position = data.Get("position", blueprint.position);
    blueprint.rotation = data.Get("rotation", blueprint.rotation);
    blueprint.scale = data.Get("scale", blueprint.scale);
    for (const Data& member : data.Members()) {
        // Whatever is not a key of the object itself is taken for a component, so a misspelt key
        // ends up as "no such component".
        if (!IsObjectKey(member.Key())) AddPart(blueprint, member);
    }
    for (const Data& child : data["children"].Items()) {
        if (child) AddChildren(blueprint, child, depth);
    }
    return blueprint;
}

Object& CreateTree(const Blueprint& blueprint, Object* parent, std::vector<Component*>& unbound) {
    World& world = World::Get();
    Object& object = world.Create(blueprint.name, parent, blueprint.source);
    object.tag = blueprint.tag;
    object.layer = blueprint.layer.value_or(parent ? parent->layer : 0);
    object.SetLocalPosition(blueprint.position);
    object.SetLocalEuler(blueprint.rotation);
    object.SetLocalScale(blueprint.scale);
    object.SetActive(blueprint.active);
    for (const auto& part : blueprint.parts) unbound.push_back(&world.Attach(object, part.factory, part.data));
    for (const Blueprint& child : blueprint.children) CreateTree(child, &object, unbound);
    return object;
}

Object& Instantiate(const Blueprint& blueprint, Object* parent, const Prepare& prepare) {
    Object* root = nullptr;
    Build([&] {
        std::vector<Component*> unbound;
        root = &CreateTree(blueprint, parent, unbound);
        // Binding waits until every object exists and comes before `prepare`, which may therefore
        // attach more without disturbing this list.
        for (Component* component : unbound) World::Get().Bind(*component);
        if (prepare) prepare(*root);
    });
    return *root;
}

}  // namespace

void RegisterComponent(std::string key, Component::Factory factory) {
    // Registering the same factory again under its key changes nothing; only a different one is
    // refused.
    const auto [entry, added] = Factories().emplace(std::move(key), factory);
    if (!added && entry->second != factory) throw std::logic_error("two components are named " + entry->first);
}

Object& Spawn(std::string_view name, Object* parent, const Prepare& prepare) {
    return Instantiate(ResolveFile(std::string(name), {}, 0), parent, prepare);
}

Object& SpawnAt(std::string_view name, Vec3 position, Quat rotation) {
    // The pose is set in `prepare`, so it replaces the template's own before any component is
    // created.
    return Spawn(name, nullptr, [&](Object& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

Object& Spawn(const Data& description, Object* parent, const Prepare& prepare) {
    // Remembered, so that what components cache by their data's identity is found again the next time.
    static std::unordered_map<std::string, Blueprint> known;
    const std::string id = description.Dump();
    if (!known.contains(id)) known.emplace(id, Resolve(description, 0));
    return Instantiate(known.at(id), parent, prepare);
}

}  // namespace Engine
