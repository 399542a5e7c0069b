#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace Engine {

/// Runs `make`, and only then finds the objects that the new components are bound to and calls their `OnCreate`.
/// Scenes and templates are built this way. If it throws, the objects it made are taken away again.
void Build(const std::function<void()>& make);

/// A named thing in the scene's tree, with a transform and components. The scene owns it: hold it by `Ref`.
class Object final : public Transform {
public:
    static Object& Create(std::string name, Object* parent = nullptr);

    /// 0 to 31; cameras and queries choose objects by it. Next to the transform's revision, which physics reads with
    /// it.
    int layer = 0;
    std::string name;
    std::string tag;

    // Showing and hiding.
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActiveSelf() const { return activeSelf; }
    /// Shown, and so is everything above it.
    bool IsActive() const { return activeInTree; }

    // The tree.
    /// Becomes the last child of `newParent`, staying where it is in the world unless told otherwise.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    /// Throws when there is no such child.
    Object& Child(int index) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Object& Root();
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// Counts the changes of parent anywhere: while it stands still, every way up is as it was.
    static std::uint64_t ParentChanges() { return parentChanges; }
    /// The least deep object of that name below this one, shown or not. "a/b" finds a "b" below an "a".
    Object* Find(std::string_view path) const;
    Object& Require(std::string_view path) const;
    /// This object and all below it, parents first.
    std::vector<Object*> Subtree();

    // Components.
    /// Adds a component. `configure` may set its fields before `OnCreate`.
    template <class T>
    T& Add(const std::function<void(T&)>& configure = {}) {
        T* added = nullptr;
        Build([&] {
            added = static_cast<T*>(&Attach(&MakeComponent<T>));
            if (configure) configure(*added);
        });
        return *added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    /// On this object or the first below it, shown or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }

    /// On this object and all below it, shown or not.
    template <class T>
    std::vector<T*> AllInChildren() {
        std::vector<T*> found;
        for (const Object* object : Subtree()) {
            for (const auto& component : object->components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        }
        return found;
    }

    /// Calls each component whose `OnCreate` has run, enabled or not. Contacts are told this way.
    void Notify(const std::function<void(Component&)>& call);

    // Lifetime.
    /// A copy of the whole subtree with the same local transform, under `newParent`.
    Object& Clone(Object* newParent = nullptr) const;
    /// Destroys the object and all below it at the end of the frame, or after scaled seconds.
    void Destroy(float delay = 0);
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }
    /// Moves the object to the top of the tree and lets it outlive scene loads.
    void KeepAcrossScenes();

    std::string Describe() const override;
    bool IsHeld() const override;

private:
    friend class World;

    Component& Attach(Component::Factory factory);
    std::vector<Object*>& Siblings() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    static inline std::uint64_t parentChanges = 0;

    std::vector<std::unique_ptr<Component>> components;
    Data source;           ///< Where in a template it comes from, for error messages.
    std::size_t slot = 0;  ///< Its place in the world's list.
    bool activeSelf = true;
    bool activeInTree = true;
    bool doomed = false;
    bool dead = false;
    bool kept = false;
};

}  // namespace Engine
