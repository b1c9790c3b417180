#include "shell/LayoutFont.h"

namespace shell {

QFont LayoutFont::font()
{
    QFont font;
#ifdef Q_OS_WIN
    // Windows's own dialog font (every version since Windows 2000), a little below its usual 8 pt:
    // at 8 pt it is wider than the Helvetica-metric faces the layouts were drawn for.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")});
    font.setPointSizeF(7.5);
#else
    // The layouts were drawn for a small Helvetica-metric sans; wider faces clip their captions.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setPointSize(8);
#endif
    return font;
}

} // namespace shell
