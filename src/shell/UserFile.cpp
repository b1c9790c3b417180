#include "shell/UserFile.h"

#include "files/TextFile.h"
#include "shell/MessageBox.h"

#include <QDir>

namespace shell {

namespace {

QString message(const char* failed, const QString& path, const QString& why)
{
    // This arg() overload fills all three places in one pass, so a "%2" inside a file name stays
    // as it is.
    return QStringLiteral("The file \"%1\" could not be %2: %3")
        .arg(QDir::toNativeSeparators(path), QLatin1String(failed), why);
}

} // namespace

bool UserFile::save(QWidget* parent, const QString& path, const std::string& text, files::TextFile::Ending ending,
                    std::optional<files::KnownFile>* written, files::TextFile::Charset charset)
{
    QString why;
    if (files::TextFile::write(path, text, &why, ending, written, charset))
        return true;
    MessageBox::error(parent, message("saved", path, why));
    return false;
}

ReplaceQuestion::Answer UserFile::beforeReplacing(QWidget* parent, const files::KnownFile& known,
                                                  const files::KnownFile::Words& words)
{
    const files::KnownFile::Found found = known.now();
    if (found.change == files::KnownFile::Change::None)
        return ReplaceQuestion::Answer::Replace;
    return ReplaceQuestion::ask(parent, known.question(found, words), files::KnownFile::mayReload(found.change));
}

std::optional<std::string> UserFile::load(QWidget* parent, const QString& path, files::TextFile::Charset* charset)
{
    QString why;
    std::optional<std::string> text = files::TextFile::read(path, &why, charset);
    if (!text)
        MessageBox::error(parent, message("opened", path, why));
    return text;
}

} // namespace shell
