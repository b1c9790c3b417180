/*
 * Filters Qt's messages by their opening words and chains to the handler it replaced.
 */
#include "QuietOffscreen.h"

#include <QString>
#include <QtGlobal>

namespace bench {

namespace {

QtMessageHandler printed = nullptr;

void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    printed(type, context, message);
}

} // namespace

void quietOffscreenNotices()
{
    // Call this once: a second call would leave dropNotices forwarding to itself endlessly.
    printed = qInstallMessageHandler(dropNotices);
}

} // namespace bench
