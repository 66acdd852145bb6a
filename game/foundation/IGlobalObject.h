// IGlobalObject: a process-wide object that the global-object registry can release.
#pragma once

namespace game {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;

    // Lifecycle
    virtual void Active() = 0;
    virtual void Release() = 0;
};

} // namespace game
