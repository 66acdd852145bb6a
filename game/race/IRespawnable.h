// IRespawnable: what the race controller asks of a horse it brings back after a death, so that
// the controller needs no header of the horses.
#pragma once

namespace game {

class IRespawnable {
public:
    virtual ~IRespawnable() = default;

    // Called once the controller has put the horse back at its spawn point and shown it.
    virtual void ResetVariables() = 0;
};

} // namespace game
