#include "app/window/UnhurriedWork.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace desktop {

void YieldCores() {
#ifdef __linux__
    constexpr int kLowestNice = 19;   // Linux's niceness range ends there
    // On Linux a thread has a niceness of its own, addressed by its thread id.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestNice);
#endif
}

} // namespace desktop
