/*
 * Gathers the files below a folder whose names the visitor wants, then hands each over with what
 * was read from it. Folders that fail to list and entries that are not regular files are reported
 * during the walk, so before the first file is handed over.
 */
#include "app/FolderWalk.h"

#include "files/FileBytes.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace fs = std::filesystem;

// By path: the files found are sorted once the walk is done, then read. The walk keeps its own list of
// folders to visit rather than recursing, whatever the depth.
void FolderWalk::walk(const fs::path& folder, const Visitor& visitor)
{
    std::vector<fs::path> files;
    std::vector<fs::path> toVisit{folder};
    std::set<fs::path> visited;
    while (!toVisit.empty()) {
        const fs::path current = std::move(toVisit.back());
        toVisit.pop_back();
        std::error_code ec;
        const fs::path real = fs::canonical(current, ec);
        // Links to folders are followed, so a link back to a parent would loop for ever without
        // this check on real paths. Where canonical fails, the folder is still tried, and opening
        // it sets ec anew.
        if (!ec && !visited.insert(real).second)
            continue;
        fs::directory_iterator it(current, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code ownError;
            std::error_code targetError;
            const fs::file_status own = it->symlink_status(ownError);
            const fs::file_status target = it->status(targetError);
            if (fs::is_directory(target))
                toVisit.push_back(it->path());
            else if (!visitor.wanted(it->path().filename()))
                continue;
            else if (fs::is_regular_file(target))
                files.push_back(it->path());
            else if (ownError)
                visitor.unread(it->path(), ownError.message());
            else
                visitor.notAFile(it->path(), own, target);
        }
        // A listing that fails part way also ends here; the entries met before the failure stay in
        // the lists.
        if (ec)
            visitor.unread(current,
                           "this folder cannot be opened (" + ec.message() + "), so the scripts in it are not checked");
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        visitor.file(file, files::FileBytes::read(file));
}

} // namespace app
