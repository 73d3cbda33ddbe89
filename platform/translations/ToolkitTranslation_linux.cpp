#include "ToolkitTranslation.h"

#include <QLibraryInfo>

QString ToolkitTranslation::folder()
{
    // Debian's qt6-translations-l10n, for the toolkit the program runs with.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
