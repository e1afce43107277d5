/*
 * Starts the program, runs its main window and closes the data connections at the end. The command
 * line is read twice: first without a window system, to answer help, version and errors, then by
 * the real application. After that the order matters: the program folder is found and created,
 * AppPath is set to it, and only then is the main window built and loaded.
 */
#include "app/Frm_Hmeny.h"
#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Applikasjon.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// One shared object, made on first use, so that registering the option and reading its value refer
// to the same definition.
const QCommandLineOption &dirOption()
{
    static const QCommandLineOption o(
        QStringLiteral("dir"), QStringLiteral("Program folder (default $TJELDBOK_DIR or ~/.local/share/Tjeldbok)."),
        QStringLiteral("PATH"));
    return o;
}

// Used for all three parsers, so that the early check and the real run accept the same options.
void settOpp(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tjeldbok"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TJ_VERSION));
    parser.setApplicationDescription(QStringLiteral("Tjeldbok - ringmerkingsdata"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dirOption());
}

}  // namespace

int main(int argc, char **argv)
{
    // --help, --version and a bad command line answer on the terminal: no window system is
    // started for them, so they work without a display.
    {
        QStringList argumenter;
        for (int i = 0; i < argc; ++i)
            argumenter << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser parser;
        settOpp(parser);
        // Unlike process, parse only reports failure and does not end the program, so a normal
        // start can continue below.
        if (!parser.parse(argumenter) || parser.isSet(QStringLiteral("help")) ||
            parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version"))) {
            QCoreApplication app(argc, argv);
            QCommandLineParser svar;
            settOpp(svar);
            svar.process(app);  // prints and ends the program
            return 0;
        }
    }

    tj::ui::Applikasjon app(argc, argv);
    // Set before the rest of the start-up. A null pointer means there is no standard exception to
    // describe, so a general text is shown.
    tj::ui::Applikasjon::setFeilhandterer([](const std::exception *e) {
        if (e)
            tj::VisStandardFeil(*e, 0);
        else
            tj::VisStandardFeil(QString(), 5, QStringLiteral("Ukjent feil"), 0);
    });
    QCommandLineParser parser;
    settOpp(parser);
    parser.process(app);

    const QString folder = tj::app::finnProgrammappe(parser.value(dirOption()));
    tj::ui::installQtDialogs(folder);
    try {
        tj::app::lagProgrammappe(folder);
    } catch (const std::exception &e) {
        tj::VisStandardFeil(e, 10);
        return 1;
    }
    // Set only once the folder has been made without an exception.
    tj::AppPath = folder;

    tj::Frm_Hmeny hmeny;
    // TilkoblingFeilet is asked only if Last succeeded; either failure ends with exit code 1
    // before the event loop starts.
    if (!hmeny.Last() || hmeny.TilkoblingFeilet())
        return 1;
    hmeny.show();
    const int svar = app.exec();
    // The data leaves the -wal files for the .db files, which a ringer may copy alone.
    tj::app::avsluttForbindelser();
    return svar;
}
