#include "shell/ShownText.h"

namespace shell {

namespace {

// A cut never splits a character made of two UTF-16 units.
qsizetype characterStart(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (const QChar unit : text)
        count += unit.isLowSurrogate() ? 0 : 1;
    return count;
}

} // namespace

QString ShownText::of(const QString& text)
{
    if (text.size() <= longestLine)
        return text;
    QString shown;
    qsizetype at = 0;
    while (at < text.size()) {
        if (shown.size() >= mostText) {
            const qsizetype left = QStringView(text).mid(at).count(QLatin1Char('\n')) + 1;
            shown += QStringLiteral("[%1 more %2 not shown here; Save writes them all]")
                         .arg(left)
                         .arg(left == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        if (end - at > longestLine) {
            const qsizetype cut = characterStart(text, at + longestLine);
            // A CR LF line break stays whole after the note.
            const bool crLf = text[end - 1] == QLatin1Char('\r');
            shown += QStringView(text).mid(at, cut - at);
            shown += QStringLiteral(" [%1 more characters of this line not shown here; Save writes them all]")
                         .arg(characterCount(QStringView(text).mid(cut, end - cut - (crLf ? 1 : 0))));
            if (crLf)
                shown += QLatin1Char('\r');
        } else {
            shown += QStringView(text).mid(at, end - at);
        }
        if (end < text.size())
            shown += QLatin1Char('\n');
        at = end + 1;
    }
    return shown;
}

} // namespace shell
