#include "ProgramModule.h"

#include <QDir>
#include <QLatin1String>
#include <QLibrary>

QFunctionPointer ProgramModule::entry(const QString &folder, const QString &name,
                                      const char *entryName, QString &why)
{
    QLibrary module(QDir(folder).filePath(name));
    if (!module.load()) {
        why = module.errorString();
        return nullptr;
    }
    if (const QFunctionPointer found = module.resolve(entryName))
        return found;
    // The toolkit tells why a file does not load, but not that a symbol is missing.
    why = module.fileName() + QStringLiteral(" has no ") + QLatin1String(entryName);
    return nullptr;
}
