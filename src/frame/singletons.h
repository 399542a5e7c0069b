#pragma once

#include "engine/prelude.h"
#include "frame/tools/debug_utils.h"

// Three ways to reach a scene's manager. Each reads as empty again once its instance is destroyed.

/// What the three families share.
namespace Singletons {

/// The type's name without its namespaces.
std::string ShortName(const std::type_info& type);
/// Ends a second instance's object, and keeps it from acting in the rest of the frame.
void Dismiss(Object& duplicate);
void LogFound(const Component& instance);
void LogCreated(const Component& instance);

}  // namespace Singletons

namespace Singleton {

class ISingelton {
public:
    virtual ~ISingelton() = default;
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetSingletonLogsEnabled(bool enabled) = 0;
};

template <class T>
class SingletonBase : public Component {};

/// Found or created on demand; the first instance wins. A subclass starts in `OnAwakeEvent`, and its `Bind` calls this
/// one if templates are to set `DontDestroyLoad`.
template <class T>
class Singleton : public SingletonBase<T>, public ISingelton {
public:
    static T& Instance() {
        if (s_Instance) return *s_Instance;
        if (T* found = FindComponent<T>()) {
            s_Instance = found;
            if (found->IsSingletonLogsEnabled()) Singletons::LogFound(*found);
        } else {
            s_Instance = Object::Create("[Singleton] " + TypeName(typeid(T))).template Add<T>();
            Singletons::LogCreated(*s_Instance);
        }
        return *s_Instance;
    }
    static bool IsInstanceNull() { return !s_Instance; }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }

    void Bind(Binder& settings) override {
        settings.Value("DontDestroyLoad", DontDestroyLoad);
        settings.Value("m_IsSingletonLogsEnabled", m_IsSingletonLogsEnabled);
    }

    void OnCreate() final {
        if (!s_Instance) s_Instance = static_cast<T*>(this);
        m_IsDestroyed = s_Instance.Get() != this;
        if (m_IsDestroyed) return Singletons::Dismiss(this->Self());
        if (DontDestroyLoad) setDontDestroyOnLoad();
        OnAwakeEvent();
    }

    void setDontDestroyOnLoad() {
        DontDestroyLoad = true;
        this->Self().KeepAcrossScenes();
    }

    bool DontDestroyLoad = false;
    /// A title for the instance's messages; empty, and nothing shows it.
    std::string emptyTitle;
    /// For the instance to learn that the game is quitting; nothing sets them.
    static inline bool applicationIsQuittingFlag = false;
    static inline bool applicationIsQuitting = false;

protected:
    /// At creation, for the instance in use only.
    virtual void OnAwakeEvent() {}

    bool m_IsDestroyed = false;  ///< This is a duplicate on its way out.

private:
    static inline Ref<T> s_Instance;
    bool m_IsSingletonLogsEnabled = false;
};

}  // namespace Singleton

namespace Tools::Helpers {

/// Registers itself at creation and is never created on demand. A subclass starts in `OnAwake`.
template <class T>
class Singleton : public Component {
public:
    /// Empty until an instance has been created.
    static Ref<T> Instance() { return instance; }

    void Bind(Binder& settings) override { settings.Value("_dontDestroyOnLoad", _dontDestroyOnLoad); }

    void OnCreate() final {
        if (instance) {
            DebugUtils::LogWarning("There's more than one instance of " + Singletons::ShortName(typeid(T)) +
                                   " in the scene!");
            return Singletons::Dismiss(Self());
        }
        instance = static_cast<T*>(this);
        if (_dontDestroyOnLoad) Self().KeepAcrossScenes();
        OnAwake();
    }

protected:
    virtual void OnAwake() {}

    bool _dontDestroyOnLoad = false;

private:
    static inline Ref<T> instance;
};

}  // namespace Tools::Helpers

namespace project::climber {

/// Found or created on demand, with no check for duplicates.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!instance) instance = FindComponent<T>();
        if (!instance) instance = Object::Create(Singletons::ShortName(typeid(T))).template Add<T>();
        return *instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace project::climber
