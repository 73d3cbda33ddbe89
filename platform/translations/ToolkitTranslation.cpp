#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace ToolkitTranslation {

void ensureLoaded()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Owned by the application, which removes it when it ends.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The first of the system's languages that has a file, and that one only.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         folder()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace ToolkitTranslation
