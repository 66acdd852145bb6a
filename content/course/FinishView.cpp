#include "content/course/FinishView.h"
#include "content/course/Heading.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/runtime/Engine.h"
#include "game/foundation/Tags.h"
#include "game/track/CameraFollowRotate.h"

namespace content {

using engine::Vec3;

namespace {

constexpr const char* kFinishViewObject = "FinishView";
// From the horse standing at the line, in the course's last heading: ahead of it, towards the
// track's middle (the player runs left of it) and a little over its head. Far enough that the
// arch's banner, high over the track, shows above the horse; near enough that the horse stays large.
constexpr float kCameraAhead = 4.4f;      // units past the horse along the track
constexpr float kCameraAcross = 1.9f;     // units to the horse's right
constexpr float kCameraUp = 1.3f;         // units over the horse's middle
constexpr float kLookUp = 4.f;            // degrees above the horizon the camera looks
constexpr float kLookFar = 60.f;          // units from the horse to the point looked towards
// The high view, from where levels 3 and 4 ride: over the horse and to its right, looking ahead
// and steeply down as while racing.
constexpr float kHighAcross = 0.6f;       // units to the horse's right
constexpr float kHighUp = 4.f;            // units over the horse's middle
constexpr float kHighLookAhead = 4.f;     // units ahead of the horse of the point looked towards
constexpr float kHighLookDown = 10.f;     // units under the horse of that point
// The horse stops as it meets the line's volume, this far short of the line's middle.
constexpr float kStandShort = 1.25f;      // units

float PlayerLane(const LevelPlan& level) {
    for (const Lane& l : level.lanes)
        if (l.who == "player") return l.offset;
    return 0.f;
}

} // namespace

void FinishView::Start() {
    if (auto* follow = GetEngine().FindObjectOfType<game::CameraFollowRotate>()) {
        follow->backwardPoint = GetObject();
        follow->backwardOffset = cameraOffset;
    }
}

bool FinishesLow(const LevelPlan& level) { return level.number < 2 || level.number > 4; }

void PlaceFinishView(engine::SceneObject& root, const LevelPlan& level) {
    const auto line = std::find_if(level.pieces.begin(), level.pieces.end(),
                                   [](const Piece& p) { return p.tag == game::Tags::finishPointTag; });
    if (line == level.pieces.end()) return;
    const Vec3 ahead = Ahead(line->yaw), right = RightOf(line->yaw);
    Vec3 horse = line->center - ahead * kStandShort + right * PlayerLane(level);
    horse.y = 0.f;
    engine::SceneObject& view = root.CreateChild(kFinishViewObject);
    if (!FinishesLow(level)) {
        view.GetTransform().SetLocalPosition(horse + ahead * kHighLookAhead - Vec3{0.f, kHighLookDown, 0.f});
        view.AddComponent<FinishView>().cameraOffset = right * kHighAcross + Vec3{0.f, kHighUp, 0.f};
        return;
    }
    const Vec3 across = ahead * kCameraAhead + right * kCameraAcross;   // the camera from the horse, level
    const Vec3 back = -across / std::sqrt(across.x * across.x + across.z * across.z);
    // Looking along the line from the camera over the horse would look down at it: the point lies
    // the other way, level with the camera and a little up, so the horizon crosses the view's middle.
    view.GetTransform().SetLocalPosition(horse + back * kLookFar + Vec3{0.f, kCameraUp + kLookFar * std::tan(glm::radians(kLookUp)), 0.f});
    view.AddComponent<FinishView>().cameraOffset = across + Vec3{0.f, kCameraUp, 0.f};
}

} // namespace content
