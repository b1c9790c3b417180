#include "files/SystemCharset.h"

#include <QByteArrayView>
#include <QList>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#endif

namespace files {

QString SystemCharset::cannotHold(char32_t character)
{
    return QStringLiteral("the character \"%1\" (U+%2) cannot be written in the system's character set, %3")
        .arg(QString::fromUcs4(&character, 1),
             QStringLiteral("%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper(), name());
}

// A UTF-8 set takes the text's own bytes, checked as strictly as the system's converter checks them:
// converting 16 MiB there and back costs many times more.
std::optional<QByteArray> SystemCharset::encode(const std::string& text, QString* error)
{
    if (isUtf8() && QByteArrayView(text).isValidUtf8()) {
        QByteArray bytes;
        // Room for the line break the file ends with.
        bytes.reserve(qsizetype(text.size()) + 2);
        bytes.append(text.data(), qsizetype(text.size()));
        return bytes;
    }
    return encodeText(QString::fromStdString(text), error);
}

std::optional<std::string> SystemCharset::decode(const QByteArray& bytes, QString* error)
{
    if (isUtf8() && bytes.isValidUtf8())
        return bytes.toStdString();
    const std::optional<QString> text = decodeText(bytes, error);
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

#ifdef _WIN32

bool SystemCharset::isUtf8()
{
    return GetACP() == CP_UTF8;
}

QString SystemCharset::name()
{
    return QStringLiteral("CP%1").arg(GetACP());
}

std::optional<QByteArray> SystemCharset::encodeText(const QString& text, QString* error)
{
    if (text.isEmpty())
        return QByteArray();
    const UINT page = GetACP();
    // The UTF-8 page takes no flags and has no default character; every other page must not
    // put a look-alike ("best fit") or '?' in place of a character it lacks.
    const bool utf8 = page == CP_UTF8;
    const std::wstring units = text.toStdWString();
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units.data(), int(units.size()),
                                           nullptr, 0, nullptr, utf8 ? nullptr : &usedDefault);
    if (length <= 0 || usedDefault)
        return firstRefused(text, error);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units.data(), int(units.size()), bytes.data(), length,
                        nullptr, nullptr);
    return bytes;
}

// Goes one character at a time to name the first one the page cannot hold.
std::nullopt_t SystemCharset::firstRefused(const QString& text, QString* error)
{
    const UINT page = GetACP();
    const bool utf8 = page == CP_UTF8;
    for (const char32_t character : text.toUcs4()) {
        wchar_t units[2] = {wchar_t(character), 0};
        int count = 1;
        if (QChar::requiresSurrogates(character)) {
            units[0] = wchar_t(QChar::highSurrogate(character));
            units[1] = wchar_t(QChar::lowSurrogate(character));
            count = 2;
        }
        char out[8];
        BOOL usedDefault = FALSE;
        const int length = WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units, count, out, sizeof out,
                                               nullptr, utf8 ? nullptr : &usedDefault);
        if (length <= 0 || usedDefault) {
            *error = cannotHold(character);
            return std::nullopt;
        }
    }
    *error = QStringLiteral("the text cannot be written in the system's character set, %1").arg(name());
    return std::nullopt;
}

std::optional<QString> SystemCharset::decodeText(const QByteArray& bytes, QString* error)
{
    if (bytes.isEmpty())
        return QString();
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()), nullptr,
                                           0);
    if (length <= 0) {
        *error = QStringLiteral("the file holds bytes that are not characters of the system's character set, %1")
                     .arg(name());
        return std::nullopt;
    }
    std::wstring text(size_t(length), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()), text.data(), length);
    return QString::fromStdWString(text);
}

#else

namespace {

// Characters go in and come out as 32-bit code points in the machine's byte order.
constexpr const char* codePoints = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";

// The locale the environment names for characters, in the order setlocale() looks.
QByteArray namedLocale()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const QByteArray value = qgetenv(variable); !value.isEmpty())
            return value;
    return QByteArray();
}

// The character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG), as setlocale(LC_ALL, "")
// chooses it. Read from the environment rather than from the running locale, so that nothing the toolkit
// does to the running locale can change it. A named locale that is not installed (common in containers)
// would leave the C locale's ASCII: the set its name gives ("en_US.UTF-8") is taken instead, and UTF-8
// when the name gives none the converter knows.
struct Codeset {
    QByteArray name;
    QByteArray missingLocale;
};

Codeset localeCodeset()
{
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr))) {
        Codeset codeset{nl_langinfo_l(CODESET, locale), {}};
        freelocale(locale);
        return codeset;
    }
    const QByteArray named = namedLocale();
    const qsizetype dot = named.indexOf('.');
    QByteArray fromName = dot < 0 ? QByteArray() : named.mid(dot + 1);
    fromName.truncate(fromName.indexOf('@') < 0 ? fromName.size() : fromName.indexOf('@'));
    if (fromName.isEmpty())
        return {"UTF-8", named};
    const iconv_t probe = iconv_open(fromName.constData(), "UTF-8");
    if (probe == iconv_t(-1))
        return {"UTF-8", named};
    iconv_close(probe);
    return {fromName, named};
}

class Converter {
public:
    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle != iconv_t(-1); }
    operator iconv_t() const { return handle; }

private:
    iconv_t handle;
};

QString unknownSet()
{
    return QStringLiteral("the system's character set, %1, is not known to the system's converter")
        .arg(SystemCharset::name());
}

} // namespace

QString SystemCharset::name()
{
    const Codeset codeset = localeCodeset();
    if (codeset.missingLocale.isEmpty())
        return QString::fromLatin1(codeset.name);
    return QStringLiteral("%1 (taken from the name of the locale %2, which is not installed)")
        .arg(QString::fromLatin1(codeset.name), QString::fromLocal8Bit(codeset.missingLocale));
}

bool SystemCharset::isUtf8()
{
    const QByteArray codeset = localeCodeset().name;
    return codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 || codeset.compare("UTF8", Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> SystemCharset::encodeText(const QString& text, QString* error)
{
    const QByteArray codeset = localeCodeset().name;
    const Converter converter(codeset.constData(), codePoints);
    if (!converter.valid()) {
        *error = unknownSet();
        return std::nullopt;
    }
    // The whole text at once; a conversion the converter counts as inexact (a look-alike in its place)
    // is refused too.
    std::u32string characters = text.toStdU32String();
    QByteArray bytes(qsizetype(characters.size()) * 4 + 16, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(characters.data());
    size_t inLeft = characters.size() * sizeof(char32_t);
    char* out = bytes.data();
    size_t outLeft = size_t(bytes.size());
    while (inLeft > 0) {
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        if (result == size_t(-1) && errno == E2BIG) {
            const qsizetype done = out - bytes.data();
            bytes.resize(bytes.size() * 2);
            out = bytes.data() + done;
            outLeft = size_t(bytes.size() - done);
            continue;
        }
        if (result != 0)
            return firstRefused(text, error);
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

// Goes one character at a time to name the first one the set cannot hold.
std::nullopt_t SystemCharset::firstRefused(const QString& text, QString* error)
{
    const Converter converter(localeCodeset().name.constData(), codePoints);
    char out[32];
    for (char32_t character : text.toUcs4()) {
        char* in = reinterpret_cast<char*>(&character);
        size_t inLeft = sizeof character;
        char* next = out;
        size_t outLeft = sizeof out;
        if (iconv(converter, &in, &inLeft, &next, &outLeft) != 0) {
            *error = cannotHold(character);
            return std::nullopt;
        }
    }
    *error = QStringLiteral("the text cannot be written in the system's character set, %1").arg(name());
    return std::nullopt;
}

std::optional<QString> SystemCharset::decodeText(const QByteArray& bytes, QString* error)
{
    const Converter converter(codePoints, localeCodeset().name.constData());
    if (!converter.valid()) {
        *error = unknownSet();
        return std::nullopt;
    }
    std::u32string text(size_t(bytes.size()) + 1, U'\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    size_t done = 0;
    while (inLeft > 0) {
        char* next = reinterpret_cast<char*>(text.data() + done);
        size_t outLeft = (text.size() - done) * sizeof(char32_t);
        const size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
        done = size_t(next - reinterpret_cast<char*>(text.data())) / sizeof(char32_t);
        if (result != size_t(-1))
            break;
        if (errno == E2BIG) {
            text.resize(text.size() * 2);
            continue;
        }
        const qsizetype offset = bytes.size() - qsizetype(inLeft);
        *error = QStringLiteral("the byte 0x%1 at offset %2 is not a character of the system's character set, %3")
                     .arg(QStringLiteral("%1").arg(uchar(bytes[offset]), 2, 16, QLatin1Char('0')).toUpper())
                     .arg(offset)
                     .arg(name());
        return std::nullopt;
    }
    return QString::fromUcs4(text.data(), qsizetype(done));
}

#endif

} // namespace files
