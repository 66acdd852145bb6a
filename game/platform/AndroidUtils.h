// AndroidUtils: a long toast on the Android host; nothing on any other platform.
#pragma once

#include <string>

namespace game {

class AndroidUtils {
public:
    // Posted to the activity's UI thread; the caller does not wait for it.
    static void MakeToast(const std::string& msg);
};

} // namespace game
