// StoredKeys: the settings-store keys built at run time from a number.
#pragma once

#include <string>
#include <string_view>

namespace game {

class StoredKeys {
public:
    // Keys
    // Ownership of a skin, by its 1-based number: "Item12". Never the 0-based index.
    [[nodiscard]] static std::string ItemKey(int skinNumber);
    // A key of a component that may exist several times in a scene: "LastReward_2";
    // instance 0 keeps the bare key so the first copy reads what older builds stored.
    [[nodiscard]] static std::string InstanceKey(std::string_view key, int instanceNumber);
};

} // namespace game
