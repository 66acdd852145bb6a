// EngineForward: the engine controls the records name, declared only, so that holding a handle
// to one costs no include of its header.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Button;
class Image;
class Text;
class AudioSource;
} // namespace engine
