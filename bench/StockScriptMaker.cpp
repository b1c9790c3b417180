/*
 * Writes random but well-shaped script functions until the next one would pass the size asked for.
 * A small generator class holds one random state, and each choice of word, number or statement
 * advances it, so adding or dropping a draw changes the text after it. A function is built from
 * statements, and some statements open blocks that hold further statements, down to a fixed depth.
 * The finished functions are joined behind a single include line.
 */
#include "StockScriptMaker.h"

#include <array>
#include <string_view>

namespace bench {

namespace {

// Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "(" + text at -O3.
template <typename... Pieces> std::string cat(const Pieces&... pieces)
{
    // The fold over the comma appends the pieces strictly from left to right.
    std::string text;
    ((text += pieces), ...);
    return text;
}

class Maker {
public:
    // Zero is replaced because shifts and exclusive ors of zero stay zero for ever; seeds 0 and 1
    // thus give the same text.
    explicit Maker(std::uint32_t seed) : state_(seed ? seed : 1) {}

    std::string function(int number)
    {
        std::string text;
        if (pick(3) == 0)
            text += cat("// ", word(), " the ", word(), " for each ", word(), "\n");
        // Number 0 is main(); the others end in their number, as in spawn_3, so no two functions
        // of a text share a name.
        const bool main = number == 0;
        text += main ? std::string("main()\n{\n")
                     : cat(word(), "_", std::to_string(number), "(", parameters(), ")\n{\n");
        // From 4 to 17 statements at the top level; those inside blocks come on top.
        const int statements = 4 + pick(14);
        for (int i = 0; i < statements; ++i)
            statement(text, 1, number);
        text += "}\n\n";
        return text;
    }

private:
    // A 32-bit xorshift step, which never turns a nonzero state into zero. From state 1 the first
    // result is 270369.
    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to n - 1, and n must be above zero. The remainder is taken unsigned, so it cannot be
    // negative. With seed 1 the first pick(3) is 270369 % 3 = 0, so main() gets a comment line
    // above it.
    int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

    std::string word()
    {
        static constexpr std::array<std::string_view, 16> kWords = {
            "player", "spawn",  "origin", "team", "flag", "trigger", "ent",   "target",
            "health", "weapon", "sound",  "fx",   "door", "timer",   "score", "angles",
        };
        return std::string(kWords[static_cast<std::size_t>(pick(static_cast<int>(kWords.size())))]);
    }

    std::string parameters()
    {
        static constexpr std::array<std::string_view, 4> kLists = {"", "ent", "player, team", "a, b, c"};
        return std::string(kLists[static_cast<std::size_t>(pick(4))]);
    }

    std::string numeral()
    {
        // About one numeral in three has a decimal point, such as 7.42; the rest are whole numbers
        // from 0 to 4095.
        return pick(3) == 0 ? std::to_string(pick(100)) + "." + std::to_string(pick(100)) : std::to_string(pick(4096));
    }

    std::string vector()
    {
        // The first two parts run from -2000 to 1999 and the third from 0 to 599, so minus signs
        // appear only in the first two.
        return cat("(", std::to_string(pick(4000) - 2000), ", ", std::to_string(pick(4000) - 2000), ", ",
                   std::to_string(pick(600)), ")");
    }

    std::string value()
    {
        switch (pick(7)) {
        case 0:
            return numeral();
        case 1:
            return cat("\"", word(), "_", word(), "\"");
        case 2:
            return vector();
        case 3:
            return cat("self.", word());
        case 4:
            // The index is the bare name i, the counter of the for loops written by statement(),
            // though this value may also land outside such a loop.
            return cat("level.", word(), "s[i]");
        case 5:
            return cat("getent(\"", word(), "\", \"targetname\")");
        default:
            return cat(word(), " + ", numeral(), " * 2");
        }
    }

    std::string condition()
    {
        switch (pick(4)) {
        case 0:
            return cat("isdefined(self.", word(), ")");
        case 1:
            return cat("getcvar(\"g_gametype\") == \"", word(), "\"");
        case 2:
            return cat("self.", word(), " > ", numeral(), " && !isdefined(level.", word(), ")");
        default:
            return cat("level.", word(), "s.size != 0");
        }
    }

    void line(std::string& text, int depth, const std::string& body)
    {
        text.append(static_cast<std::size_t>(depth), '\t');
        text += body;
        text += '\n';
    }

    // Braces stand at the depth of the statement that opened them, and the contents one tab
    // deeper. There is at least one statement, so no block is empty.
    void block(std::string& text, int depth, int number)
    {
        line(text, depth, "{");
        const int statements = 1 + pick(4);
        for (int i = 0; i < statements; ++i)
            statement(text, depth + 1, number);
        line(text, depth, "}");
    }

    // Effects are named with the same few words they are loaded with, so that few calls play one never loaded.
    void statement(std::string& text, int depth, int number)
    {
        // Ends the recursion between statement() and block(). Bodies start at depth 1 and each
        // block adds one, so at most three blocks lie within one another; at depth 4 only cases 0
        // to 6 can be drawn, and none of them opens a block.
        const bool nested = depth < 4;
        switch (pick(nested ? 12 : 7)) {
        case 0:
            line(text, depth, cat("level._effect[\"", word(), "\"] = loadfx(\"fx/", word(), "/", word(), ".efx\");"));
            break;
        case 1:
            line(text, depth, cat("maps\\mp\\_fx::loopfx(\"", word(), "\", ", vector(), ", ", numeral(), ");"));
            break;
        case 2:
            line(text, depth, cat("self.", word(), " = ", value(), ";"));
            break;
        case 3:
            // The function's number is part of the name, so different functions look up different
            // entities.
            line(text, depth, cat("ent = getent(\"", word(), "_", std::to_string(number), "\", \"targetname\");"));
            break;
        case 4:
            // A function of another file, as far as this one knows: none of its own is named so.
            line(text, depth, cat("self thread think_", word(), "_", std::to_string(number), "(", value(), ");"));
            break;
        case 5:
            line(text, depth, cat("wait ", numeral(), "; // ", word(), " ", word()));
            break;
        case 6:
            line(text, depth, cat("ambientPlay(\"ambient_", word(), "\");"));
            break;
        case 7:
            line(text, depth, cat("if (", condition(), ")"));
            block(text, depth, number);
            // Drawn only after the first block is written; about half of the conditions get an
            // else.
            if (pick(2) == 0) {
                line(text, depth, "else");
                block(text, depth, number);
            }
            break;
        case 8:
            line(text, depth, cat("for (i = 0; i < level.", word(), "s.size; i++)"));
            block(text, depth, number);
            break;
        case 9:
            line(text, depth, "while (isalive(self))");
            block(text, depth, number);
            break;
        case 10:
            line(text, depth, cat("/* ", word(), " and ", word(), ": ", word(), " */"));
            line(text, depth, cat("level.", word(), "s[level.", word(), "s.size] = ", value(), ";"));
            break;
        default:
            // The one branch without braces: its return is indented by hand instead of going
            // through block().
            line(text, depth, cat("if (!isdefined(self.", word(), "))"));
            line(text, depth + 1, "return;");
            break;
        }
    }

    // The only state carried from one function to the next, and never zero.
    std::uint32_t state_;
};

} // namespace

std::string StockScriptMaker::functions(std::size_t size, std::uint32_t seed)
{
    Maker maker(seed);
    // Counts towards the size. When not even main() fits, this line comes back alone.
    std::string text = "#include maps\\mp\\_utility;\n\n";
    for (int number = 0;; ++number) {
        const std::string next = maker.function(number);
        // A function that does not fit is dropped whole and ends the text, even if a shorter one
        // might have followed, so the text never stops inside a function.
        if (text.size() + next.size() > size)
            return text;
        text += next;
    }
}

} // namespace bench
