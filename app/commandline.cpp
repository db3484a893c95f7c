/*
 * Turns the argument list into a CommandLine: the options are declared, the list is parsed, and
 * flags, values and the first free argument are copied out. Nothing is printed or acted on here.
 */
#include "app/commandline.h"

#include <QCommandLineParser>

namespace startup {

CommandLine CommandLine::read(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -reverse): never letters run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption reset(QStringLiteral("reset-settings"));
    const QCommandLineOption language(QStringLiteral("language"), QString(),
                                      QStringLiteral("CODE"));
    // Declared with a value so that the parser takes the next word along with it. Otherwise
    // "-platform offscreen" would leave "offscreen" as a free argument, to be mistaken for the
    // export file.
    const QCommandLineOption platform(QStringLiteral("platform"), QString(),
                                      QStringLiteral("NAME"));
    const QCommandLineOption verilog(QStringLiteral("export-verilog"), QString(),
                                     QStringLiteral("WINDOW"));
    const QCommandLineOption vcd(QStringLiteral("export-vcd"), QString(), QStringLiteral("WINDOW"));
    parser.addOptions({help, version, reset, language, platform, verilog, vcd});
    // Options it does not know are Qt's or nobody's; the program ignores them.
    parser.parse(arguments);
    CommandLine line;
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    line.resetSettings = parser.isSet(reset);
    line.platformGiven = parser.isSet(platform);
    // An option not given yields an empty string, and one given twice its last value.
    line.language = parser.value(language);
    line.exportVerilog = parser.value(verilog);
    line.exportVcd = parser.value(vcd);
    // Empty where there is no free argument; further ones are ignored.
    line.exportFile = parser.positionalArguments().value(0);
    return line;
}

} // namespace startup
