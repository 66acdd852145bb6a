// GallopCommands: every command of the gallop program, in the order its usage lists them.
#pragma once

#include "app/host/CommandRegistry.h"

namespace app {

[[nodiscard]] const host::CommandRegistry& GallopCommands();

} // namespace app
