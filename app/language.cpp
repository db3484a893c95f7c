#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace language {

namespace {

QPointer<QTranslator> program;
QPointer<QTranslator> qt;

void remove(QPointer<QTranslator> &translator)
{
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The program's translation for one language ("de", "de_AT", "de-AT"), or failing that for
// its language alone, with Qt's own for the same.
bool installFor(QString name)
{
    // The name becomes part of a file's name: nothing but a language and a region.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})?$"));
    if (!form.match(name).hasMatch()) {
        return false;
    }
    name.replace(u'-', u'_');
    QStringList tried{name};
    if (name.contains(u'_')) {
        tried.append(name.section(u'_', 0, 0));
    }
    for (const QString &candidate : tried) {
        auto *ours = new QTranslator(QCoreApplication::instance());
        if (!ours->load(QStringLiteral(":/translations/vexilon_") + candidate)) {
            delete ours;
            continue;
        }
        // From the system's Qt translations, where they are installed; ours after them, so
        // that the key names Qt shows in menus are the ones the program's sheet uses.
        auto *theirs = new QTranslator(QCoreApplication::instance());
        if (theirs->load(QStringLiteral("qtbase_") + candidate,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qt = theirs;
            QCoreApplication::installTranslator(qt);
        } else {
            delete theirs;
        }
        program = ours;
        QCoreApplication::installTranslator(program);
        return true;
    }
    return false;
}

} // namespace

QStringList available()
{
    QStringList codes;
    for (const QString &file :
         QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("vexilon_*.qm")})) {
        codes.append(file.section(u'_', 1).section(u'.', 0, 0));
    }
    codes.sort();
    return codes;
}

void install(const QString &code)
{
    remove(program);
    remove(qt);
    if (!code.isEmpty()) {
        if (installFor(code)) {
            // Dates and sizes (the file dialog's) as the language asked for writes them; a
            // language taken from the system has its dates there already.
            QLocale::setDefault(QLocale(code));
            return;
        }
    } else {
        // In the user's order: English before a language we have is English.
        for (const QString &name : QLocale::system().uiLanguages()) {
            if (QLocale(name).language() == QLocale::English) {
                break;
            }
            if (installFor(name)) {
                return;
            }
        }
    }
    // English needs its plural forms only.
    installFor(QStringLiteral("en"));
}

} // namespace language
