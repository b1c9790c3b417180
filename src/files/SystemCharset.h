// The system's 8-bit character set: the locale's on Linux, the ANSI code page on Windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

class SystemCharset {
public:
    // The set's name as the system gives it ("UTF-8", "ISO-8859-1", "CP1252").
    static QString name();

    // The text in the set's bytes; nothing, with *error naming the first character the set cannot hold.
    static std::optional<QByteArray> encode(const QString& text, QString* error);

    // The bytes as text; nothing, with *error naming the first byte that is not a character of the set.
    static std::optional<QString> decode(const QByteArray& bytes, QString* error);

private:
    static QString cannotHold(char32_t character);
    static std::nullopt_t firstRefused(const QString& text, QString* error);
};

} // namespace files
