#include "shell/LayoutFont.h"

namespace shell {

QFont LayoutFont::font()
{
    QFont font;
#ifdef Q_OS_WIN
    // Arial, which every Windows has, is the Helvetica-metric sans the layouts were drawn for; Windows's
    // dialog fonts (Tahoma, Segoe UI) are wider at 8 pt and clip the captions. Under Wine, which has no
    // Arial, its metric twin from Linux.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
#else
    // The layouts were drawn for a small Helvetica-metric sans; wider faces clip their captions.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
#endif
    font.setPointSize(8);
    return font;
}

} // namespace shell
