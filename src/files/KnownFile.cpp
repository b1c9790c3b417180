/*
 * Remembers a file as a window last knew it (absolute path, text, character set, whether it was a
 * link) and later holds the disk against that. now() looks at the file afresh and gives the first
 * difference it meets; question() words that finding for the mapper, with mayReload() deciding
 * whether Reload is among the answers.
 */
#include "files/KnownFile.h"

#include "files/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <utility>

namespace files {

KnownFile::KnownFile(const QString& path, std::string text, Charset charset)
    : path_(QFileInfo(path).absoluteFilePath()),
      text_(std::move(text)),
      charset_(charset),
      link_(QFileInfo(path).isSymLink())
{}

bool KnownFile::isAt(const QString& path) const
{
    const QFileInfo other(path);
    // Comparing the names first lets a file that has since been deleted still match its own path.
    if (other.absoluteFilePath() == path_)
        return true;
    // Another name of the same file; a file that is gone has no other name to compare.
    return other.exists() && QFileInfo::exists(path_) && other == QFileInfo(path_);
}

KnownFile::Found KnownFile::now() const
{
    const QFileInfo info(path_);
    // Comes before the test for existence, which follows links: a new link to a missing target is
    // BecameLink, not Deleted. A path that was a link from the start goes on, and what it leads to
    // is compared.
    if (info.isSymLink() && !link_)
        return {Change::BecameLink, QDir::toNativeSeparators(info.symLinkTarget())};
    if (!info.exists())
        return {Change::Deleted, {}};
    if (info.isFile() && info.size() > TextFile::maxReadSize)
        return {Change::TooLarge, QLocale::c().toString(info.size())};
    QString error;
    // Read as it was read before: a script in the Windows code page is that again.
    Charset charset = Charset::System;
    const std::optional<std::string> text = TextFile::read(path_, &error,
                                                           charset_ == Charset::Windows1252 ? &charset : nullptr);
    if (!text)
        return {Change::Unreadable, error};
    // The text alone decides, so a file rewritten with the same text counts as unchanged, whatever
    // its time stamp.
    if (*text != text_)
        return {Change::Changed, {}};
    return {};
}

bool KnownFile::mayReload(Change change)
{
    // After the other changes there is no text to load: the file is gone, too large or unreadable.
    return change == Change::Changed || change == Change::BecameLink;
}

QString KnownFile::question(const Found& found, const Words& words) const
{
    const QString file = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path_));
    const QString since = QStringLiteral(" after this window opened or saved it");
    QString text;
    QString replace;
    switch (found.change) {
    case Change::None:
        return {};
    case Change::Changed:
        text = file + QStringLiteral(" was changed by another program") + since + QLatin1Char('.');
        replace = words.overChanged;
        break;
    case Change::BecameLink:
        // arg() fills this literal before it is joined to the rest, so a "%1" within the file's
        // own name stays as it is.
        text = file + QStringLiteral(" was replaced by a link to \"%1\"").arg(found.detail) + since + QLatin1Char('.');
        replace = words.throughLink.arg(found.detail);
        break;
    case Change::Deleted:
        text = file + QStringLiteral(" was deleted") + since + QLatin1Char('.');
        replace = words.again;
        break;
    case Change::TooLarge:
        text = file + QStringLiteral(" grew to %1 bytes").arg(found.detail) + since
               + QStringLiteral(", more than the %1 MiB the tool reads, so it cannot be read into %2.")
                     .arg(TextFile::maxReadSize / (1024 * 1024))
                     .arg(words.form);
        replace = words.overUnread;
        break;
    case Change::Unreadable:
        text = file + QStringLiteral(" can no longer be read") + since + QStringLiteral(": %1.").arg(found.detail);
        replace = words.overUnread;
        break;
    }
    // What happened, then a line for each answer.
    text += QLatin1Char('\n');
    if (mayReload(found.change))
        text += QStringLiteral("\nReload puts the file as it is now into %1; the changes made here since are lost.")
                    .arg(words.form);
    text += QLatin1Char('\n') + replace;
    // A deleted file leaves one version only, so keeping both is not offered.
    text += found.change == Change::Deleted
                ? QStringLiteral("\nCancel writes nothing.")
                : QStringLiteral("\nCancel writes nothing; to keep both, save under another name.");
    return text;
}

} // namespace files
