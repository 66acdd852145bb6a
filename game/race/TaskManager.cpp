/*
 * The constructor fills in the default colours, waypoints and opponent names. The CanStart
 * subscription lasts from Awake to OnDestroy, and its event does no more than raise mCanStart.
 */
#include "game/race/TaskManager.h"

#include "engine/runtime/Engine.h"

namespace game {

TaskManager::TaskManager()
    : matColors(5, engine::Color{1.f, 1.f, 1.f, 1.f}),
      targetPos(7, engine::Vec3{0.f}),
      agentNames{"赤兔", "的卢", "惊帆", "绝影", "赤龙驹", "青海骢", "太原异马 ", "西域马"} {}

void TaskManager::Awake() {
    subscription.Subscribe(this, {ClientEventType::CanStart});
}

void TaskManager::OnDestroy() {
    subscription.Reset();
}

void TaskManager::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::CanStart) mCanStart = true;
}

} // namespace game
