#include "engine/store/LastingStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

const char* StoreJournalMode() { return "delete"; }

void PushToLastingStorage() {
    // The page's script (app/web/pre.js) owns the copy, so that two never overlap.
    EM_ASM({
        if (Module.gallopPushStore) Module.gallopPushStore();
    });
}

#else

const char* StoreJournalMode() { return "wal"; }

void PushToLastingStorage() {}

#endif

} // namespace engine
