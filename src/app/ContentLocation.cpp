/*
 * Finds the content folder from the running program's own path, with the build's folder as the
 * fallback.
 */
#include "app/ContentLocation.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string defaultContentDir() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error code keeps a failed read from throwing; it leads to the fallback.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed = (program.parent_path() / QUILLORY_INSTALLED_CONTENT).lexically_normal();
        if (fs::is_directory(installed, error)) return installed.string();
    }
    return QUILLORY_CONTENT_DIR;
}

}  // namespace app
