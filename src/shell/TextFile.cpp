#include "shell/TextFile.h"

#include "shell/MessageBox.h"

#include <QDir>
#include <QSaveFile>

#include <utility>

namespace shell {

qint64& TextFile::writeLimit()
{
    static qint64 limit = -1;
    return limit;
}

void TextFile::failNextWriteAfter(qint64 bytes)
{
    writeLimit() = bytes;
}

bool TextFile::write(const QString& path, const std::string& text, QString* error)
{
    QByteArray bytes = QString::fromStdString(text).toLocal8Bit();
    bytes.append("\r\n");
    const qint64 limit = std::exchange(writeLimit(), -1);

    // The text goes to a temporary file beside the target, which replaces the target only when whole.
    // Unbuffered, so a full disk fails the write itself: a failure while flushing at commit would go
    // unnoticed and replace the target with a short file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (limit >= 0 && limit < bytes.size()) {
        file.write(bytes.constData(), limit);
        file.cancelWriting();
        *error = QStringLiteral("No space left on device");
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool TextFile::save(QWidget* parent, const QString& path, const std::string& text)
{
    QString reason;
    if (write(path, text, &reason))
        return true;
    MessageBox::error(parent, QStringLiteral("The file \"%1\" could not be saved: %2")
                                  .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

} // namespace shell
