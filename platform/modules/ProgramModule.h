#pragma once

#include <QString>
#include <QtGlobal>

// The program's own modules (the sound, the idle sources, the control pipe on
// Windows) are loaded from the folder they are kept in when first needed, so
// that what they link costs the start nothing.
namespace ProgramModule {

// The entry of that name of the module name in folder, the module loaded
// now and kept; null, and in why the reason, when the file cannot be loaded
// or has no such entry.
QFunctionPointer entry(const QString &folder, const QString &name, const char *entryName,
                       QString &why);

} // namespace ProgramModule
