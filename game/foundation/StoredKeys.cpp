/*
 * Joins prefixes, names and numbers into settings-store keys. A value is found again only under
 * the identical text, so changing a format here cuts off what players have already stored.
 */
#include "game/foundation/StoredKeys.h"

#include "engine/log/Format.h"

namespace game {

std::string StoredKeys::ItemKey(int skinNumber) {
    return std::string(itemPrefix) + std::to_string(skinNumber);
}

std::string StoredKeys::InstanceKey(std::string_view key, int instanceNumber) {
    if (instanceNumber == 0) return std::string(key);
    return engine::Format("{0}_{1}", key, instanceNumber);
}

std::string StoredKeys::BestRunKey(std::string_view set, int level) {
    return engine::Format("{0}{1}_{2}", bestRunPrefix, set, level);
}

} // namespace game
