// LastingStorage: how the settings store's file outlives the process on this platform: the
// journal its file system can carry, and the push of saved writes to the browser's IndexedDB,
// where the file system the store writes to lives in the page's memory.
#pragma once

namespace engine {

// SQLite's journal mode for the store: WAL on the desktop; the browser's file system has no
// shared memory for a WAL's index, so there the rollback journal, deleted at each commit.
[[nodiscard]] const char* StoreJournalMode();

// After a save: in the browser, copies the changed files to IndexedDB (in the background; a
// save made while one copy is under way is copied right after it). Nothing to do elsewhere.
void PushToLastingStorage();

} // namespace engine
