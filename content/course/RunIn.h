// RunIn: how far in front of a timed danger (a bar door, a stopping point's platform) its own
// checkpoint stands, so that a horse that keeps running after each death meets the danger at
// another moment of its cycle every time.
#pragma once

namespace content {

// A danger's cycle as a horse running at it meets it.
struct TimedDanger {
    float period = 1.f;              // seconds of the whole cycle
    float deadly = 0.f;              // seconds of it in one stretch in which a horse arriving dies
    float checkpointToDanger = 0.f;  // units from the checkpoint, beyond the run-in, to where the horse meets it
};

// Units of track in front of the danger's checkpoint: the respawn wait plus the run back from there
// falls on the part of the cycle from which a second or a third try gets through, never on a whole
// number of cycles.
[[nodiscard]] float RunIn(const TimedDanger& danger);

} // namespace content
