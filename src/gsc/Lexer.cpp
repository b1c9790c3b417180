#include "gsc/Lexer.h"

#include "gsc/SameName.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gsc {

namespace {

// What each byte can be, looked up once per byte: the loops below run over every byte of the file.
enum ByteClass : unsigned char {
    kLetter = 1, // a-z, A-Z, _
    kDigit = 2,  // 0-9
    kBlank = 4,  // space, tab, CR, LF, VT, FF
    kStop = 8,   // what ends a string's run of plain bytes: ", \ and LF
};

constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 'a'; c <= 'z'; ++c)
        classes[static_cast<std::size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[static_cast<std::size_t>(c)] = kLetter;
    classes['_'] = kLetter;
    for (int c = '0'; c <= '9'; ++c)
        classes[static_cast<std::size_t>(c)] = kDigit;
    for (unsigned char c : {' ', '\t', '\r', '\n', '\v', '\f'})
        classes[c] = kBlank;
    for (unsigned char c : {'"', '\\', '\n'})
        classes[c] |= kStop;
    return classes;
}();

unsigned char classOf(char c)
{
    return kByteClasses[static_cast<unsigned char>(c)];
}

bool isLetter(char c)
{
    return classOf(c) & kLetter;
}

bool isDigit(char c)
{
    return classOf(c) & kDigit;
}

bool isNameCharacter(char c)
{
    return classOf(c) & (kLetter | kDigit);
}

bool isBlank(char c)
{
    return classOf(c) & kBlank;
}

bool endsPlainRun(char c)
{
    return classOf(c) & kStop;
}

// A keyword's spelling begins with a letter; punctuation's never does.
constexpr bool isKeywordSpelling(const Spelling& s)
{
    return !s.text.empty() && s.text[0] >= 'a' && s.text[0] <= 'z';
}

constexpr bool isPunctuationSpelling(const Spelling& s)
{
    return !s.text.empty() && !isKeywordSpelling(s);
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The most keywords that begin with one letter.
constexpr std::size_t kMostByFirstLetter = [] {
    std::array<std::size_t, 26> count{};
    std::size_t most = 0;
    for (const Spelling& k : kSpellings)
        if (isKeywordSpelling(k))
            most = std::max(most, ++count[static_cast<std::size_t>(k.text[0] - 'a')]);
    return most;
}();

// The keywords that begin with each letter, as rows of kSpellings: the lexer looks at these few
// instead of every keyword.
struct Candidates {
    std::array<unsigned char, kMostByFirstLetter> index{};
    unsigned char count = 0;
};
static_assert(std::size(kSpellings) <= 256, "a keyword's row must fit in a Candidates index");

constexpr std::array<Candidates, 256> kKeywordsByFirst = [] {
    std::array<Candidates, 256> candidates{};
    for (std::size_t i = 0; i < std::size(kSpellings); ++i) {
        if (!isKeywordSpelling(kSpellings[i]))
            continue;
        Candidates& c = candidates[static_cast<unsigned char>(kSpellings[i].text[0])];
        c.index[c.count++] = static_cast<unsigned char>(i);
    }
    return candidates;
}();

// The punctuation each byte begins, by what follows it: every longer spelling is the byte with `=`
// after it (`+=`), the byte twice (`++`), or the byte twice and `=` (`<<=`).
struct Followers {
    Symbol alone = Symbol::None;
    Symbol withEquals = Symbol::None;
    Symbol doubled = Symbol::None;
    Symbol doubledWithEquals = Symbol::None;
};

constexpr std::array<Followers, 256> kFollowers = [] {
    std::array<Followers, 256> followers{};
    for (const Spelling& p : kSpellings) {
        if (!isPunctuationSpelling(p))
            continue;
        const std::string_view t = p.text;
        Followers& f = followers[static_cast<unsigned char>(t[0])];
        const bool doubled = t.size() > 1 && t[1] == t[0];
        if (t.size() == 1)
            f.alone = p.symbol;
        else if (t.size() == 2 && t[1] == '=')
            f.withEquals = p.symbol;
        else if (t.size() == 2 && doubled)
            f.doubled = p.symbol;
        else if (t.size() == 3 && doubled && t[2] == '=')
            f.doubledWithEquals = p.symbol;
        else
            throw "a spelling of another shape needs the lexer to look further";
    }
    return followers;
}();

// The symbol of each byte that is punctuation on its own and begins no longer token, such as `(` and
// `;`: most of a script's punctuation, cut without looking further. Not `.`, which begins `.5`.
constexpr std::array<Symbol, 256> kAlone = [] {
    std::array<Symbol, 256> alone{};
    for (std::size_t first = 0; first < 256; ++first) {
        const Followers& f = kFollowers[first];
        if (f.withEquals == Symbol::None && f.doubled == Symbol::None && first != '.')
            alone[first] = f.alone;
    }
    return alone;
}();
// For each length a keyword has, the first letters of the keywords of that length, one bit a letter:
// most names (`self`, `level`, `isdefined`) are told from every keyword by these two alone.
constexpr std::size_t kLongestKeyword = [] {
    std::size_t longest = 0;
    for (const Spelling& k : kSpellings)
        if (isKeywordSpelling(k))
            longest = std::max(longest, k.text.size());
    return longest;
}();
constexpr std::array<std::uint32_t, kLongestKeyword + 1> kKeywordFirstLetters = [] {
    std::array<std::uint32_t, kLongestKeyword + 1> letters{};
    for (const Spelling& k : kSpellings)
        if (isKeywordSpelling(k))
            letters[k.text.size()] |= 1u << (k.text[0] - 'a');
    return letters;
}();

Symbol keywordOf(std::string_view name)
{
    // `| 0x20` lowers a letter; `_` and digits land past 'z', on a bit no keyword sets.
    const unsigned letter = (static_cast<unsigned char>(name[0]) | 0x20u) - 'a';
    if (name.size() > kLongestKeyword || letter > 25 || !(kKeywordFirstLetters[name.size()] & (1u << letter)))
        return Symbol::None;
    const Candidates& c = kKeywordsByFirst[letter + 'a'];
    for (unsigned char i = 0; i < c.count; ++i)
        if (sameName(kSpellings[c.index[i]].text, name))
            return kSpellings[c.index[i]].symbol;
    return Symbol::None;
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

Position endOf(const Token& token)
{
    Position end = token.position;
    end.offset += token.text.size();
    const std::size_t lastBreak = token.text.rfind('\n');
    if (lastBreak == std::string_view::npos) {
        end.column += static_cast<int>(token.text.size());
        return end;
    }
    for (char c : token.text)
        end.line += c == '\n' ? 1 : 0;
    end.column = static_cast<int>(token.text.size() - lastBreak);
    return end;
}

Lexer::Lexer(std::string_view source) : source_(source)
{}

Position Lexer::here() const
{
    return {line_, static_cast<int>(offset_ - lineStart_) + 1, offset_};
}

void Lexer::advance(std::size_t length)
{
    const std::size_t end = offset_ + length;
    for (; offset_ < end; ++offset_) {
        if (source_[offset_] == '\n') {
            ++line_;
            lineStart_ = offset_ + 1;
        }
    }
}

void Lexer::cut(TokenKind kind, std::size_t length, TokenProblem problem, Symbol symbol)
{
    *into_ = {kind, problem, symbol, false, std::string_view(source_.data() + offset_, length), here()};
    // No token holds a line break (a string without its closing quote ends before one), so the line
    // stays as it is: only blanks and comments move to the next.
    offset_ += length;
}

// Past the blanks before a token; comments are passed in cutOther().
void Lexer::skipBlanks()
{
    const std::size_t size = source_.size();
    const char* const bytes = source_.data();
    std::size_t at = offset_;
    int line = line_;
    std::size_t lineStart = lineStart_;
    while (at < size && isBlank(bytes[at])) {
        if (bytes[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
        ++at;
    }
    offset_ = at;
    line_ = line;
    lineStart_ = lineStart;
}

// Whether a comment begins here.
bool Lexer::atComment() const
{
    return offset_ + 1 < source_.size() && source_[offset_] == '/'
           && (source_[offset_ + 1] == '/' || source_[offset_ + 1] == '*');
}

// Past the comment that begins here; a block comment that runs to the end of the file is then the
// token, and true.
bool Lexer::skipComment()
{
    if (source_[offset_ + 1] == '/') {
        const std::size_t end = source_.find('\n', offset_);
        offset_ = end == std::string_view::npos ? source_.size() : end;
        return false;
    }
    const std::size_t end = source_.find("*/", offset_ + 2);
    if (end != std::string_view::npos) {
        advance(end + 2 - offset_);
        return false;
    }
    *into_ = {TokenKind::Invalid, TokenProblem::UnclosedComment, Symbol::None, false, source_.substr(offset_), here()};
    advance(source_.size() - offset_);
    return true;
}

std::size_t Lexer::identifierLength(std::size_t from) const
{
    const std::size_t size = source_.size();
    const char* const bytes = source_.data();
    std::size_t end = from;
    while (end < size && isNameCharacter(bytes[end]))
        ++end;
    return end - from;
}

// `16`, `0x10`, `0.6`, `.5`, `5.`, `1e3`, `1.5e-3`.
std::size_t Lexer::numberLength(bool& isFloat) const
{
    std::size_t end = offset_;
    const auto digits = [&] {
        while (end < source_.size() && isDigit(source_[end]))
            ++end;
    };
    isFloat = false;
    if (source_[end] == '0' && end + 2 < source_.size() && lower(source_[end + 1]) == 'x'
        && isHexDigit(source_[end + 2])) {
        end += 2;
        while (end < source_.size() && isHexDigit(source_[end]))
            ++end;
        return end - offset_;
    }
    digits();
    if (end < source_.size() && source_[end] == '.') {
        isFloat = true;
        ++end;
        digits();
    }
    if (end < source_.size() && lower(source_[end]) == 'e') {
        std::size_t exponent = end + 1;
        if (exponent < source_.size() && (source_[exponent] == '+' || source_[exponent] == '-'))
            ++exponent;
        if (exponent < source_.size() && isDigit(source_[exponent])) {
            isFloat = true;
            end = exponent;
            digits();
        }
    }
    return end - offset_;
}

// The length from the opening quote at `from` through the closing one; when there is none, the
// length up to the end of the line (less a CR before its LF), and `closed` false.
std::size_t Lexer::stringLength(std::size_t from, bool& closed, bool& escaped) const
{
    const std::size_t size = source_.size();
    const char* const bytes = source_.data();
    std::size_t at = from + 1;
    escaped = false;
    while (true) {
        while (at < size && !endsPlainRun(bytes[at]))
            ++at;
        if (at == size || bytes[at] != '\\')
            break;
        escaped = true;
        at += at + 1 < size && bytes[at + 1] != '\n' ? 2 : 1;
    }
    closed = at < size && bytes[at] == '"';
    if (closed)
        return at + 1 - from;
    if (at > from + 1 && source_[at - 1] == '\r')
        --at;
    return at - from;
}

// The longest spelling first, so that `<<=` is never cut as `<<` and `=`, nor `+=` as `+` and `=`.
void Lexer::cutPunctuation()
{
    const std::size_t left = source_.size() - offset_;
    const char* const rest = source_.data() + offset_;
    const Followers& f = kFollowers[static_cast<unsigned char>(rest[0])];
    const char second = left > 1 ? rest[1] : '\0';
    if (second == '=' && f.withEquals != Symbol::None)
        return cut(TokenKind::Punctuation, 2, TokenProblem::None, f.withEquals);
    if (second == rest[0] && f.doubled != Symbol::None) {
        if (left > 2 && rest[2] == '=' && f.doubledWithEquals != Symbol::None)
            return cut(TokenKind::Punctuation, 3, TokenProblem::None, f.doubledWithEquals);
        return cut(TokenKind::Punctuation, 2, TokenProblem::None, f.doubled);
    }
    if (f.alone != Symbol::None)
        return cut(TokenKind::Punctuation, 1, TokenProblem::None, f.alone);
    cut(TokenKind::Invalid, 1, TokenProblem::StrayCharacter);
}

Token Lexer::next()
{
    Token token;
    next(token);
    return token;
}

// A name, a keyword or a script's path, which begins here with a letter.
void Lexer::cutName()
{
    const char* const bytes = source_.data();
    const std::size_t size = source_.size();
    const std::size_t at = offset_;
    const std::size_t end = at + identifierLength(at);
    if (end + 1 < size && bytes[end] == '\\' && isNameCharacter(bytes[end + 1]))
        return cutPath(end);
    const std::size_t length = end - at;
    cut(TokenKind::Identifier, length, TokenProblem::None, keywordOf(std::string_view(bytes + at, length)));
}

// A script's path, `maps\mp\_fx`, whose first name ends at `end`.
void Lexer::cutPath(std::size_t end)
{
    const char* const bytes = source_.data();
    const std::size_t size = source_.size();
    while (end + 1 < size && bytes[end] == '\\' && isNameCharacter(bytes[end + 1]))
        end += 1 + identifierLength(end + 1);
    cut(TokenKind::Path, end - offset_);
}

// The one-byte punctuation most of a script's punctuation is: cut at once, and true; false for any
// other byte.
bool Lexer::cutAlone()
{
    const char c = offset_ < source_.size() ? source_[offset_] : '\0';
    const Symbol alone = kAlone[static_cast<unsigned char>(c)];
    if (alone == Symbol::None)
        return false;
    cut(TokenKind::Punctuation, 1, TokenProblem::None, alone);
    return true;
}

// Every token passes here.
void Lexer::next(Token& into)
{
    into_ = &into;
    skipBlanks();
    if (cutAlone())
        return;
    if (offset_ < source_.size() && isLetter(source_[offset_]))
        return cutName();
    cutOther();
}

void Lexer::cutNumber()
{
    bool isFloat = false;
    const std::size_t length = numberLength(isFloat);
    cut(isFloat ? TokenKind::Float : TokenKind::Integer, length);
}

// A string whose opening quote is at `quote`, an ampersand before it for a localized one.
void Lexer::cutString(std::size_t quote, TokenKind kind)
{
    bool closed = false;
    bool escaped = false;
    const std::size_t length = quote - offset_ + stringLength(quote, closed, escaped);
    if (!closed)
        return cut(TokenKind::Invalid, length, TokenProblem::UnclosedString);
    cut(kind, length);
    into_->escaped = escaped;
}

// Comments, the end, numbers, strings, the # words, developer blocks and the punctuation of more than
// one byte.
void Lexer::cutOther()
{
    if (atComment()) {
        do {
            if (skipComment())
                return;
            skipBlanks();
        } while (atComment());
        // Past the comments, the token may be one next() cuts.
        if (cutAlone())
            return;
        if (offset_ < source_.size() && isLetter(source_[offset_]))
            return cutName();
    }
    if (offset_ >= source_.size()) {
        *into_ = {TokenKind::End, TokenProblem::None, Symbol::None, false, {}, here()};
        return;
    }
    const char c = source_[offset_];
    const std::string_view rest(source_.data() + offset_, source_.size() - offset_);
    const char after = rest.size() > 1 ? rest[1] : '\0';
    switch (c) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return cutNumber();
    case '.':
        if (isDigit(after))
            return cutNumber();
        break;
    case '"':
        return cutString(offset_, TokenKind::String);
    case '&':
        if (after == '"')
            return cutString(offset_ + 1, TokenKind::LocalizedString);
        break;
    case '#':
        for (auto [word, kind] : {std::pair{std::string_view("#include"), TokenKind::Include},
                                  std::pair{std::string_view("#using_animtree"), TokenKind::UsingAnimtree},
                                  std::pair{std::string_view("#animtree"), TokenKind::Animtree}}) {
            if (sameName(rest.substr(0, word.size()), word)
                && (rest.size() == word.size() || !isNameCharacter(rest[word.size()]))) {
                cut(kind, word.size());
                return;
            }
        }
        if (after == '/')
            return cut(TokenKind::DeveloperClose, 2);
        break;
    case '/':
        if (after == '#')
            return cut(TokenKind::DeveloperOpen, 2);
        break;
    default:
        break;
    }
    cutPunctuation();
}

} // namespace gsc
