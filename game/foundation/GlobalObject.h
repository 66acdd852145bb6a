// GlobalObject: gives a class T one process-wide instance, made on first use and retained by
// the global-object registry so that everything of the kind can be released together.
#pragma once

#include <memory>

#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/IGlobalObject.h"

namespace game {

template <typename T>
class GlobalObject : public IGlobalObject {
public:
    // Instance
    // The registry shares ownership, so an instance released behind the registry's back
    // stays valid for it until the registry lets go.
    [[nodiscard]] static T& Instance() {
        if (!_instance) {
            _instance = std::make_shared<T>();
            _instance->Init();
            GlobalObjectManager::Retain(_instance);
        }
        return *_instance;
    }

    // Lifecycle
    virtual void Init() {}
    void Active() override {}
    // Empties the instance, so the next Instance builds a fresh T. An instance that was
    // already replaced leaves its successor alone.
    void Release() override {
        if (_instance.get() == this) _instance.reset();
    }

private:
    static inline std::shared_ptr<T> _instance;
};

} // namespace game
