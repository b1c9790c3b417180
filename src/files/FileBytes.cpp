/*
 * Copies the path's char8_t text into the plain string diagnostics hold.
 */
#include "files/FileBytes.h"

namespace files {

std::string FileBytes::nameOf(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace files
