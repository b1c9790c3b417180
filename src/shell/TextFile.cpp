#include "shell/TextFile.h"

#include "shell/MessageBox.h"

#include <QDir>
#include <QSaveFile>

namespace shell {

bool TextFile::write(const QString& path, const std::string& text, QString* error)
{
    QByteArray bytes = QString::fromStdString(text).toLocal8Bit();
    bytes.append("\r\n");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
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
