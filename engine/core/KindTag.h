// KindTag: one address per class, to tell classes apart without asking the type system.
#pragma once

namespace engine {

// Not a constant, so that no linker folds two of them into one.
template <typename T>
inline char kindTag = 0;

} // namespace engine
