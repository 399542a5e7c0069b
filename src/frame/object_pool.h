#pragma once

#include <deque>

#include "frame/singletons.h"

namespace Tools::Helpers {

/// Hidden copies of one template, whose root carries a `T`, kept for use again. It grows as needed.
template <class T>
class GenericObjectPool : public Singleton<GenericObjectPool<T>> {
public:
    void Bind(Binder& settings) override {
        Singleton<GenericObjectPool>::Bind(settings);
        settings.Value("_objectPrefab", _objectPrefab);
        settings.Value("_initialPoolSize", _initialPoolSize);
    }

    /// The copy is still hidden: the caller places and shows it.
    T& Get() {
        std::erase_if(_poolObjects, [](const Ref<T>& copy) { return !copy; });
        if (_poolObjects.empty()) AddObjects(std::max(_initialPoolSize, 1));
        T& copy = *_poolObjects.front();
        _poolObjects.pop_front();
        return copy;
    }

    void ReturnToPool(T& copy) {
        copy.Self().Hide();
        // Returned twice, it would be handed to two users.
        if (std::find(_poolObjects.begin(), _poolObjects.end(), &copy) == _poolObjects.end())
            _poolObjects.emplace_back(copy);
    }

    void AddObjects(int count) {
        for (int i = 0; i < count; ++i) {
            const Object& copy = Spawn(_objectPrefab, nullptr, &Object::Hide);
            _poolObjects.emplace_back(copy.Require<T>());
        }
    }

protected:
    std::string _objectPrefab;  ///< The template's name.
    int _initialPoolSize = 1;   ///< Copies made at each refill.

private:
    std::deque<Ref<T>> _poolObjects;
};

}  // namespace Tools::Helpers
