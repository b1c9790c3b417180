// A composed text cut at its fields into fixed pieces, and the reading of the fields back from a text.
#pragma once

#include "diagnostic/Diagnostic.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace readback {

class TextTemplate {
public:
    // Makes the text of given field texts, one text per field in the caller's order.
    using Compose = std::function<std::string(const std::vector<std::string>& fields)>;

    // Learns the fixed pieces from `compose` itself, by composing it with a marker in each field and
    // cutting at the markers, so the pieces follow the composition whatever it becomes.
    // Throws std::invalid_argument when the text could not be read back unambiguously: a field that
    // does not stand in the text exactly once, or is not copied into it unchanged; two fields with no
    // fixed text between them; a CR or LF of the fixed text that is not part of a CR LF pair.
    TextTemplate(std::size_t fieldCount, const Compose& compose);

    // Reads the fields back from a text of the template's form: the composed text as saved (with one
    // CR LF after it) or without that last line break, with CR LF or with LF alone between lines.
    // A field takes the text up to the first occurrence of the fixed piece that follows it; a last
    // field with no fixed text after it takes the rest of its line. A field holds no CR or LF, but
    // in a text whose own line breaks are CR LF, as the tool writes them, a field that does not fit
    // on its line may hold any line break, and the last field then takes the rest of the text.
    // Gives the field texts in the caller's order, or an OtherLayout diagnostic at the first line that
    // differs, the template's text that starts that line its expected text.
    // Linear in the text's length, times the length of the longest fixed piece.
    std::variant<std::vector<std::string>, diagnostic::Diagnostic> read(std::string_view text) const;

    // Where each field stands in the text composed of fields of these lengths, in the caller's order:
    // the offset of its first byte and the one just past its last.
    struct Span {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Span> spans(const std::vector<std::size_t>& lengths) const;

private:
    void cutAtMarkers(std::string_view marked, char mark, std::size_t fieldCount);
    void checkPieces(std::string_view fixedText) const;
    // What each line of the template begins with, for telling which line of a text went wrong.
    void learnLineStarts();
    std::variant<std::vector<std::string>, diagnostic::Diagnostic> readLines(std::string_view text) const;
    std::variant<std::vector<std::string>, diagnostic::Diagnostic> readCrLf(std::string_view text) const;
    std::variant<std::vector<std::string>, diagnostic::Diagnostic> readSpanning(std::string_view text) const;
    diagnostic::Diagnostic mismatchAt(std::string_view text, std::size_t at, char expected) const;
    diagnostic::Diagnostic mismatchOnLineOf(std::string_view text, std::size_t at) const;
    diagnostic::Diagnostic mismatchOnLine(std::string_view text, std::size_t line) const;

    // pieces_[0] comes before the first field of the text, pieces_[k] after its k-th field.
    std::vector<std::string> pieces_;
    // The caller's index of the text's k-th field.
    std::vector<std::size_t> order_;
    // Each line of the template, from its start up to its first field.
    std::vector<std::string> lineStarts_;
};

} // namespace readback
