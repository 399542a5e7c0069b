#pragma once

#include "frame/singletons.h"

namespace Vorlan {

/// What becomes of a second component of a service that already has one.
enum class Duplicate { DestroysItsObject, RemovesItself, Stays };

/// A service component that is made on first use, on an object named after its class, and outlives scenes.
template <class T, Duplicate duplicate>
class OnDemand : public Component {
public:
    static T& Instance() {
        if (!instance) {
            Object::Create(Singletons::ShortName(typeid(T))).template Add<T>([](T& made) { instance = made; });
        }
        return *instance;
    }

    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) {
            Self().KeepAcrossScenes();
        } else if (duplicate == Duplicate::DestroysItsObject) {
            Self().Destroy();
        } else if (duplicate == Duplicate::RemovesItself) {
            Remove();
        }
    }

private:
    static inline Ref<T> instance;
};

/// A wrapper of an outside service, which a scene may set to start by itself.
template <class T>
class ServiceWrapper : public OnDemand<T, Duplicate::RemovesItself> {
public:
    void Bind(Binder& settings) override { settings.Value("initOnStart", initOnStart); }
    void OnFirstFrame() override {
        if (initOnStart) static_cast<T*>(this)->Init();
    }

    bool initOnStart = false;
};

}  // namespace Vorlan
