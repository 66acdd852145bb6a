// Canvas: marks the root of a UI tree that the host draws over (or in front of) the 3D view.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,   // drawn over everything, in screen pixels
    ScreenSpaceCamera,    // drawn at a distance in front of the camera
};

class Canvas : public Component {
public:
    // Drawing
    [[nodiscard]] int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    [[nodiscard]] CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode value) { renderMode = value; }

    // The nearest canvas at or above an object, or nullptr outside any UI tree.
    [[nodiscard]] static Canvas* Of(const SceneObject& object);

private:
    int sortOrder = 0;                                           // higher draws on top
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
};

} // namespace engine
