// tjeldbok-norgestabell: writes the national ringing table from the centre's records, for the
// centre to publish on its update server.
#include "centre/Norgestabell.h"
#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// Returns the exit code 1, so that main can report and leave in one statement.
int feil(const QString &tekst)
{
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tjeldbok-norgestabell"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Skriver Norgestabellen (Norge.TBN) fra sentralens merkedata."));
    parser.addHelpOption();
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Programmappa."), QStringLiteral("PATH"));
    const QCommandLineOption dag(QStringLiteral("dag"), QStringLiteral("Dagen tabellen lages for (DD.MM.YYYY)."),
                                 QStringLiteral("DD.MM.YYYY"));
    parser.addOption(dir);
    parser.addOption(dag);
    parser.addPositionalArgument(QStringLiteral("fil"),
                                 QStringLiteral("Tabellen som skrives (Norge.TBN i programmappa)."));
    // Ends the program itself on the help option or an unknown one; nothing has been opened by
    // then.
    parser.process(app);

    QDate idag = QDate::currentDate();
    if (parser.isSet(dag)) {
        // An impossible day such as 31.02.2024 gives an invalid date and is refused, not moved to
        // another day.
        idag = QDate::fromString(parser.value(dag), QStringLiteral("dd.MM.yyyy"));
        if (!idag.isValid())
            return feil(QStringLiteral("Ugyldig dag: ") + parser.value(dag));
    }
    const QString mappe = tj::app::finnProgrammappe(parser.value(dir));
    // Made only by the program itself: a mistyped folder is no new installation.
    if (!QFileInfo(mappe).isDir())
        return feil(QStringLiteral("Programmappa finnes ikke: ") + mappe);
    const QStringList filer = parser.positionalArguments();
    if (filer.size() > 1)
        return feil(QStringLiteral("Bare én fil kan oppgis."));
    const QString fil = filer.isEmpty() ? QDir(mappe).filePath(QStringLiteral("Norge.TBN")) : filer.first();

    // Declared outside the try block because the counts are printed after the connections are
    // closed.
    tj::Norgestabellresultat r;
    try {
        // The order matters: the settings are opened from AppPath, and both are in place before
        // the connections are opened.
        tj::AppPath = mappe;
        tj::settings::open(tj::AppPath);
        tj::app::settOppstartsverdier();
        tj::app::velgLagringsmate();
        tj::app::apneForbindelser();
        r = tj::SkrivNorgestabell(fil, idag);
        tj::app::avsluttForbindelser();
    } catch (const std::exception &e) {
        // An exception can come from any step above, also before the connections are open, and
        // skips the normal ending.
        tj::app::lukkForbindelser();
        return feil(QString::fromUtf8(e.what()));
    }
    // A table that was not written reports 0 lines, whatever r.linjer holds; the omitted records
    // are counted either way.
    std::printf("Linjer skrevet: %lld\nPoster utelatt: %lld\n", static_cast<long long>(r.utfall ? r.linjer : 0),
                static_cast<long long>(r.utelatt.size()));
    // A refusal comes back in the result, not as an exception, so the counts are printed before
    // the exit code 1.
    if (!r.utfall)
        return feil(r.utfall.tekst);
    return 0;
}
