#include "lsp/FileUri.h"

#include "text/Ascii.h"

namespace lsp {

namespace fs = std::filesystem;

namespace {

// Gives -1 for a byte that is no hex digit, by which pathOf knows a broken escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// `prefix` must be in lower case, since the text alone is lowered.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text::lower(text[i]) != prefix[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<fs::path> FileUri::pathOf(std::string_view uri)
{
    constexpr std::string_view kScheme = "file://";
    if (!startsWithIgnoringCase(uri, kScheme))
        return std::nullopt;
    uri.remove_prefix(kScheme.size());
    // An address may name its host: only this machine's ("" or "localhost") is a local file.
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && !startsWithIgnoringCase(host, "localhost"))
        return std::nullopt;
    uri.remove_prefix(slash);
    // Cut before decoding, so that an encoded `%3F` or `%23` stays part of the file's name.
    if (const std::size_t end = uri.find_first_of("?#"); end != std::string_view::npos)
        uri = uri.substr(0, end);
    std::string bytes;
    bytes.reserve(uri.size());
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // `%20` gives 2 * 16 + 0 = 32, a space. A `%` without two hex digits behind it is kept as
        // it stands.
        if (uri[i] == '%' && i + 2 < uri.size() && hexValue(uri[i + 1]) >= 0 && hexValue(uri[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hexValue(uri[i + 1]) * 16 + hexValue(uri[i + 2])));
            i += 2;
        } else {
            bytes.push_back(uri[i]);
        }
    }
    // A `%00` decodes to a zero byte, at which system calls would end the path early.
    if (bytes.find('\0') != std::string::npos)
        return std::nullopt;
#ifdef _WIN32
    // "/C:/maps/x.gsc" names C:\maps\x.gsc.
    if (bytes.size() >= 3 && bytes[0] == '/' && bytes[2] == ':')
        bytes.erase(0, 1);
    // Built from char8_t, so that the bytes are read as UTF-8 and not in the system's code page.
    const fs::path path(std::u8string(bytes.begin(), bytes.end()));
#else
    const fs::path path(bytes);
#endif
    if (!path.is_absolute())
        return std::nullopt;
    return path.lexically_normal();
}

std::string FileUri::of(const fs::path& path)
{
    const std::u8string generic = path.generic_u8string();
    std::string uri = "file://";
    // A path such as C:/maps has no leading slash; without this one its drive would stand where
    // the host belongs.
    if (!generic.starts_with(u8'/'))
        uri += '/';
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char8_t c8 : generic) {
        const auto c = static_cast<unsigned char>(c8);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                           || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri;
}

} // namespace lsp
