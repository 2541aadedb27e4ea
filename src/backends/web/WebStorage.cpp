#include "backends/web/WebStorage.h"

#include <emscripten.h>

namespace platform::web {

namespace {

// The state lives on the page (Module.quilloryStorage) so the test hook can tell when the last
// flush has landed.
EM_JS(void, quillory_storage_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    var state = {ready: false, busy: false, again: false, failed: false};
    Module.quilloryStorage = state;
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) {
            // Private windows and full disks refuse IndexedDB: the game plays on without keeping.
            console.warn("quillory: stored files could not be read", error);
            state.failed = true;
        }
        state.ready = true;
    });
});

EM_JS(int, quillory_storage_ready, (), { return Module.quilloryStorage && Module.quilloryStorage.ready ? 1 : 0; });

EM_JS(void, quillory_storage_flush, (), {
    var state = Module.quilloryStorage;
    if (!state || !state.ready || state.failed) return;
    if (state.busy) {
        state.again = true;
        return;
    }
    var tries = 0;
    var run = function() {
        state.busy = true;
        FS.syncfs(false, function(error) {
            state.busy = false;
            // A file renamed or removed by a later frame while the copy was under way fails it;
            // the next copy sees the folder as it is now.
            if (error && ++tries < 3) state.again = true;
            else if (error) console.warn("quillory: files could not be stored", error);
            if (state.again) {
                state.again = false;
                run();
            }
        });
    };
    run();
});

}  // namespace

void WebStorage::mount() { quillory_storage_mount(kDataDirectory); }

bool WebStorage::ready() { return quillory_storage_ready() != 0; }

void WebStorage::flush() {
    if (!changed_) return;
    changed_ = false;
    quillory_storage_flush();
}

}  // namespace platform::web
