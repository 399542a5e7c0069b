#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

using Json = nlohmann::ordered_json;

/// A mistake in the game's own content. The message names the file and the object.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only value in a content file that knows where it stands, so that every complaint can say so.
/// A member that is not there is an empty `Data`, which tests false.
class Data {
public:
    Data() = default;
    Data(Json document, std::string file);
    static Data Parse(std::string_view text, const std::string& file = "(inline)");

    explicit operator bool() const { return node != nullptr; }
    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;
    bool IsNumber() const;

    Data operator[](std::string_view member) const;
    Data operator[](const char* member) const { return (*this)[std::string_view(member)]; }
    bool Has(std::string_view member) const { return static_cast<bool>((*this)[member]); }
    /// The entries of a list; none for an empty `Data`.
    std::vector<Data> Items() const;
    /// The members of an object in the file's order; each knows its `Key`.
    std::vector<Data> Members() const;
    const std::string& Key() const { return key; }

    /// The value as any type that has a `Read` function. Fails when it is missing or of another kind.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view member) const {
        return (*this)[member].As<T>();
    }

    template <class T>
    T Get(std::string_view member, T fallback) const {
        if (const Data value = (*this)[member]) Read(value, fallback);
        return fallback;
    }

    /// The option that this text names.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
        const auto text = As<std::string>();
        for (const auto& [name, value] : options) {
            if (name == text) return value;
        }
        Fail("\"" + text + "\" is not one of the choices");
    }

    /// Fails on any member not listed, which catches misspellings. A "note" is allowed anywhere.
    void AllowOnly(std::initializer_list<std::string_view> members) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same value, reported as part of the named object.
    Data Within(const std::string& objectName) const;
    /// This object with the members of `changes` laid over it.
    Data Overlaid(const Data& changes) const;
    /// A copy in which "$name", and "${name}" within a text, stand for the members of `parameters`.
    Data Substituted(const Data& parameters) const;

    /// The same for every view of one value: a key for caches, which must keep a `Data` to hold the value alive.
    const void* Identity() const { return node; }
    const Json& Raw() const;
    std::string Dump() const;

private:
    struct Origin;

    Data Child(const Json* value, std::string childKey) const;
    Data Derived(Json document) const;

    const Json* node = nullptr;
    std::shared_ptr<const Origin> origin;
    std::string key;
};

/// The content file `name`.json, read once. `with` overrides the defaults in the file's "params".
Data LoadData(std::string_view name, const Data& with = {});

/// A colour of assets/palette.json, or "#rrggbb" or "#rrggbbaa".
Color Palette(std::string_view name);

// Other modules make their types readable by adding a `Read` in the type's namespace.
void Read(const Data& data, Data& value);
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
/// A vector is a list of numbers, or one number for all of them.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
/// A colour is what `Palette` takes, or that with an opacity: ["ink", 0.5].
void Read(const Data& data, Color& value);

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    if (!data.IsList()) data.Fail("expected a list");
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    value = data.As<T>();
}

}  // namespace Engine
