/*
 * Finds an object's canvas by walking from the object itself up through its parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"

namespace engine {

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

} // namespace engine
