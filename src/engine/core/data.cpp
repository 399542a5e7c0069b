/*
 * Reads JSON content through light views that remember their file, object and key, so that Fail
 * can name the spot. A view points into a document that its shared Origin keeps alive; merging and
 * substituting work on a copy, so the source stays as it was. LoadData parses a file once, checks
 * the given parameters against the file's "params", lays them over those defaults, substitutes
 * them throughout and caches the result.
 */
#include "engine/core/data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/application.h"

namespace Engine {

struct Data::Origin {
    std::shared_ptr<const Json> document;
    std::string file;
    std::string object;
};

namespace {

void SubstituteText(Json& value, const Json& parameters) {
    auto& text = value.get_ref<std::string&>();
    // Past this check the text is not empty, which substr(1) and front() rely on.
    if (text.find('$') == std::string::npos) return;
    // A text that is nothing but "$count" takes the parameter's own type: with count at 3 it
    // becomes the number 3, not "3".
    if (const auto whole = parameters.find(text.substr(1)); text.front() == '$' && whole != parameters.end()) {
        value = *whole;
        // The assignment replaced the string that text refers to, so text must not be touched
        // after it.
        return;
    }
    for (const auto& [name, parameter] : parameters.items()) {
        const std::string mark = "${" + name + "}";
        // dump() would put quotes around a string, so strings go in bare: "cone_${n}" gives
        // "cone_3" for 3 and "cone_a" for "a".
        const std::string filling = parameter.is_string() ? parameter.get<std::string>() : parameter.dump();
        // The search resumes after the filling, so a value that contains its own mark cannot loop
        // forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size())) {
            text.replace(at, mark.size(), filling);
        }
    }
}

void Substitute(Json& value, const Json& parameters) {
    if (value.is_string()) {
        SubstituteText(value, parameters);
    } else if (value.is_structured()) {
        for (Json& part : value) Substitute(part, parameters);
    }
}

Data Instantiate(const Data& file, const Data& with) {
    const Data defaults = file.IsObject() ? file["params"] : Data();
    for (const Data& given : with.Members()) {
        if (!defaults || !defaults.Raw().contains(given.Key())) given.Fail("the file has no such parameter");
    }
    return defaults ? file.Substituted(defaults.Overlaid(with)) : file;
}

}  // namespace

Data::Data(Json document, std::string file)
    : origin(std::make_shared<Origin>(Origin{std::make_shared<Json>(std::move(document)), std::move(file), {}})) {
    node = origin->document.get();
}

Data Data::Parse(std::string_view text, const std::string& file) {
    try {
        return {Json::parse(text), file};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

bool Data::IsObject() const {
    return node && node->is_object();
}

bool Data::IsList() const {
    return node && node->is_array();
}

bool Data::IsText() const {
    return node && node->is_string();
}

bool Data::IsNumber() const {
    return node && node->is_number();
}

Data Data::operator[](std::string_view member) const {
    // An empty value answers with another empty one that carries the key, so lookups can be
    // chained and a later complaint names the last member.
    if (!node) return Child(nullptr, std::string(member));
    if (!IsObject()) Fail("expected an object");
    const auto found = node->find(member);
    return Child(found == node->end() ? nullptr : &*found, std::string(member));
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    if (!node) return items;
    if (!IsList()) Fail("expected a list");
    items.reserve(node->size());
    for (const Json& item : *node) items.push_back(Child(&item, key));
    return items;
}

std::vector<Data> Data::Members() const {
    std::vector<Data> members;
    if (!node) return members;
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : node->get_ref<const Json::object_t&>()) {
        // Leaving these out lets checks built on Members, such as AllowOnly, accept a note, or a
        // null under any name.
        if (name != "note" && !value.is_null()) members.push_back(Child(&value, name));
    }
    return members;
}

void Data::AllowOnly(std::initializer_list<std::string_view> members) const {
    for (const Data& member : Members()) {
        if (std::find(members.begin(), members.end(), member.key) == members.end()) member.Fail("no such setting");
    }
}

void Data::Fail(std::string_view problem) const {
    std::string where = origin ? origin->file : "(no file)";
    if (origin && !origin->object.empty()) where += fmt::format(", object \"{}\"", origin->object);
    if (!key.empty()) where += fmt::format(", \"{}\"", key);
    throw ContentError(fmt::format("{}: {}", where, problem));
}

Data Data::Within(const std::string& objectName) const {
    Data named = *this;
    // Other views may share the old Origin, so a new one is made; it holds the same document,
    // which keeps node valid.
    named.origin = std::make_shared<Origin>(origin ? Origin{origin->document, origin->file, objectName}
                                                   : Origin{nullptr, "(no file)", objectName});
    named.key.clear();
    return named;
}

Data Data::Overlaid(const Data& changes) const {
    if (!changes) return *this;
    if (!IsObject() || !changes.IsObject()) return changes;
    Json merged = *node;
    // Only the top level is merged: {"a": 1, "b": {"x": 1, "y": 2}} under {"b": {"x": 3}} ends
    // with b as {"x": 3}.
    merged.update(*changes.node);
    return changes.Derived(std::move(merged));
}

Data Data::Substituted(const Data& parameters) const {
    Json copy = Raw();
    Substitute(copy, parameters.Raw());
    return Derived(std::move(copy));
}

const Json& Data::Raw() const {
    if (!node) Fail("is missing");
    return *node;
}

std::string Data::Dump() const {
    return node ? node->dump() : "";
}

Data Data::Child(const Json* value, std::string childKey) const {
    Data child;
    // A null counts as left out, so that a parameter can switch a setting off.
    child.node = value && !value->is_null() ? value : nullptr;
    child.origin = origin;
    child.key = std::move(childKey);
    return child;
}

Data Data::Derived(Json document) const {
    // Within clears the key, so it is put back afterwards.
    Data derived = Data(std::move(document), origin->file).Within(origin->object);
    derived.key = key;
    return derived;
}

Data LoadData(std::string_view name, const Data& with) {
    static std::unordered_map<std::string, Data> files;
    static std::unordered_map<std::string, Data> instances;
    const std::string file = fmt::format("{}.json", name);
    // The dump keeps the order of members, so the same parameters in another order make a second
    // entry.
    const std::string id = file + with.Dump();
    if (const auto known = instances.find(id); known != instances.end()) return known->second;
    if (!files.contains(file)) files.emplace(file, Data::Parse(ReadAsset(file), file));
    return instances.emplace(id, Instantiate(files.at(file), with)).first->second;
}

}  // namespace Engine
