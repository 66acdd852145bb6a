// FinishView: the race camera's view once the player is over a level's line — low in front of the
// horse and a little to the side, looking back past it and the arch to the horizon and the sky.
#pragma once

#include "content/course/CoursePlan.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace content {

// Sits where the camera looks towards after the finish; the camera stands cameraOffset from the
// horse. Both are the level's, as the course's last heading decides them, and go to the camera
// when the level starts.
class FinishView final : public engine::Component {
public:
    // Scene data
    engine::Vec3 cameraOffset{0.f};   // units from the horse, world axes

    // Engine hooks
    void Start() override;
};

// Levels 3 and 4 of a set, and 2 once it is won, ride the camera's fixed place 4 units over the
// horse after the finish, from where no look shows both the horse and the sky: theirs is the view
// from that place down at the horse whichever way the race ends; every other level's is the low one.
[[nodiscard]] bool FinishesLow(const LevelPlan& level);

// Stands the view at a level's finish, when it has one.
void PlaceFinishView(engine::SceneObject& root, const LevelPlan& level);

} // namespace content
