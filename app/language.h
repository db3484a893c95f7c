#pragma once

#include <QString>
#include <QStringList>

// Which language the program speaks: English as written, or a translation of its own,
// with Qt's dialogs and buttons in the same language.
namespace language {

// The codes of the languages the program speaks, English among them, in alphabetical order.
QStringList available();
// Speaks the language given, or for an empty code the first of the system's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) the program has; English, with its plural forms,
// where there is none, with nothing said. Replaces a language installed before; needs the
// application object.
void install(const QString &code);

} // namespace language
