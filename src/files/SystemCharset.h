// The system's 8-bit character set: the locale's on Linux, the ANSI code page on Windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace files {

class SystemCharset {
public:
    // The set's name as the system gives it ("UTF-8", "ISO-8859-1", "CP1252").
    static QString name();

    // The text (UTF-8) in the set's bytes; nothing, with *error naming the first character the set cannot hold.
    static std::optional<QByteArray> encode(const std::string& text, QString* error);

    // The bytes as text (UTF-8); nothing, with *error naming the first byte that is not a character of the set.
    static std::optional<std::string> decode(const QByteArray& bytes, QString* error);

private:
    static bool isUtf8();
    static std::optional<QByteArray> encodeText(const QString& text, QString* error);
    static std::optional<QString> decodeText(const QByteArray& bytes, QString* error);
    static QString cannotHold(char32_t character);
    static std::nullopt_t firstRefused(const QString& text, QString* error);
};

} // namespace files
