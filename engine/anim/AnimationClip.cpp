/*
 * Poses an object from keyed tracks: Apply finds the track's target at or below the root, has
 * Sample blend each list that holds keys, and writes the results as local values.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

Vec3 TransformTrack::Sample(const std::vector<VectorKey>& keys, float time) {
    if (keys.empty()) return Vec3{0.f};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time; the two returns above ensure it exists and has a
    // predecessor. With keys at 0 and 2 seconds, time 0.5 lands a quarter of the way.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const VectorKey& key) { return t < key.time; });
    const VectorKey& b = *next;
    const VectorKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.f ? math::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

void TransformTrack::Apply(SceneObject& root, float time) const {
    SceneObject* target = path.empty() ? &root : root.FindChild(path);
    if (!target) return;
    Transform& transform = target->GetTransform();
    if (!position.empty()) transform.SetLocalPosition(Sample(position, time));
    if (!eulerAngles.empty()) transform.SetLocalEulerAngles(Sample(eulerAngles, time));
    if (!scale.empty()) transform.SetLocalScale(Sample(scale, time));
}

} // namespace engine
