// StoredKeys: the settings-store keys that Strings does not name, and those built at run time
// from a number.
#pragma once

#include <string>
#include <string_view>

namespace game {

class StoredKeys {
public:
    // Trial
    // The selection to give back when the running trial skin ends; present only while a trial
    // is on, so that a game killed during the trial race restores it at its next start.
    static constexpr std::string_view lastSelectSkinIndex = "LastSelectSkinIndex";

    // Keys
    // Ownership of a skin, by its 1-based number: "Item12". Never the 0-based index.
    [[nodiscard]] static std::string ItemKey(int skinNumber);
    // A key of a component that may exist several times in a scene: "LastReward_2";
    // instance 0 keeps the bare key so the first copy reads what older builds stored.
    [[nodiscard]] static std::string InstanceKey(std::string_view key, int instanceNumber);
};

} // namespace game
