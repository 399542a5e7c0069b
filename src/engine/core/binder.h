#pragma once

#include "engine/core/object.h"

namespace Engine {

/// Hands a component its settings. A member of its data that nothing asks for is an error.
///
/// A link is an object, or a component on one, that carries the setting's name, or the name that the data gives for
/// it. The nearest wins: below the component's own object, then below each of its parents, then anywhere in the scene.
/// Links are filled in just before `OnCreate`, unless code has set them by then.
class Binder {
public:
    Binder(Component& component, Data data);

    /// Reads a value if the data has it, and leaves the default otherwise.
    template <class T>
    void Value(std::string_view key, T& field) {
        if (const Data value = Take(key)) Read(value, field);
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        Read(Take(key), field);
    }

    template <class T>
    void Choice(std::string_view key, T& field, std::initializer_list<std::pair<std::string_view, T>> options) {
        if (const Data value = Take(key)) field = value.Choice(options);
    }

    template <class T>
    void Link(std::string_view key, Ref<T>& field) {
        LinkOne(key, field, true);
    }

    /// As `Link`, but the field stays empty when the scene has no such object.
    template <class T>
    void OptionalLink(std::string_view key, Ref<T>& field) {
        LinkOne(key, field, false);
    }

    /// Links the objects that the data lists by name, or else the children of the object with the setting's name.
    template <class T>
    void Links(std::string_view key, std::vector<Ref<T>>& field) {
        LinkMany(key, field, true);
    }

    template <class T>
    void OptionalLinks(std::string_view key, std::vector<Ref<T>>& field) {
        LinkMany(key, field, false);
    }

    /// One member of the data, which may be empty.
    Data Take(std::string_view key);
    /// All of the data, for a component whose data is not an object of settings or that checks it itself.
    const Data& TakeAll();
    /// Fails on a member that nothing asked for.
    void Finish() const;

private:
    template <class T>
    static T& View(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object.Require<T>();
        }
    }

    template <class T>
    void LinkOne(std::string_view key, Ref<T>& field, bool required) {
        Defer([&field, &self = component.Self(), setting = Take(key), required] {
            if (field) return;
            if (Object* found = Resolve(self, setting, required)) field = View<T>(*found);
        });
    }

    template <class T>
    void LinkMany(std::string_view key, std::vector<Ref<T>>& field, bool required) {
        Defer([&field, &self = component.Self(), setting = Take(key), required] {
            if (!field.empty()) return;
            for (Object* found : ResolveList(self, setting, required)) field.emplace_back(View<T>(*found));
        });
    }

    static void Defer(std::function<void()> link);
    static Object* Resolve(Object& from, const Data& setting, bool required);
    static std::vector<Object*> ResolveList(Object& from, const Data& setting, bool required);

    Component& component;
    Data data;
    std::vector<std::string> taken;
    bool takenWhole = false;
};

}  // namespace Engine
