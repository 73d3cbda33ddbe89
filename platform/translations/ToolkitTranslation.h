#pragma once

#include <QString>

// The toolkit's own texts, the buttons of the message boxes (Yes, No, OK)
// among them, in the language of the system's user interface, as the
// system's own boxes show them. The program's texts follow its language menu
// instead. Only the one file of that language is read, at the first box:
// most runs show none.
namespace ToolkitTranslation {

// Installs the translation into the application the first time; a system
// language without a translation keeps the toolkit's English.
void ensureLoaded();

// Where the toolkit's translation files are: the system's Qt's on Linux, the
// folder "translations" beside the program on Windows.
QString folder();

} // namespace ToolkitTranslation
