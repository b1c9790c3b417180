// A file as this tool last read or wrote it, to tell before a save replaces it whether another program
// changed it since.
#pragma once

#include "files/Charset.h"

#include <QString>

#include <string>

namespace files {

class KnownFile {
public:
    // What became of the file since.
    enum class Change { None, Changed, Deleted, BecameLink, TooLarge, Unreadable };

    struct Found {
        Change change = Change::None;
        // Where a new link leads, how large the file grew, or why it cannot be read.
        QString detail;
    };

    // What replacing the file does to what it holds now, in a window's words: each a whole sentence.
    struct Words {
        // What Reload fills: "the form".
        QString form;
        // Replace over a file another program changed, or one that is now a link to %1.
        QString overChanged;
        QString throughLink;
        // Replace where the file is gone, and where what it holds cannot be shown.
        QString again;
        QString overUnread;
    };

    // `text` is the file's whole text, as read or written in `charset`, and the path is taken as it is
    // now: a link, or not.
    KnownFile(const QString& path, std::string text, Charset charset = Charset::System);

    // The absolute path.
    const QString& path() const { return path_; }
    // Whether `path` names this file, also when it is gone or a link now.
    bool isAt(const QString& path) const;

    // Reads the file as it stands, up to Open's limit.
    Found now() const;

    // Whether what became of the file leaves one to read into the window again.
    static bool mayReload(Change change);
    // Says what became of the file and what each answer does: Reload (where it may), Replace, Cancel.
    QString question(const Found& found, const Words& words) const;

private:
    QString path_;
    std::string text_;
    Charset charset_;
    bool link_;
};

} // namespace files
