// FirebaseNotificationsTest: a placeholder component a scene may carry; it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FirebaseNotificationsTest : public engine::Component {};

} // namespace game
