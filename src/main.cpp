#include "app/Frm_Hmeny.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Applikasjon.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

int main(int argc, char **argv)
{
    tj::ui::Applikasjon app(argc, argv);
    tj::ui::Applikasjon::setFeilhandterer([](const std::exception *e) {
        if (e)
            tj::VisStandardFeil(*e, 0);
        else
            tj::VisStandardFeil(QString(), 5, QStringLiteral("Ukjent feil"), 0);
    });
    QApplication::setApplicationName(QStringLiteral("Tjeldbok"));
    QApplication::setApplicationVersion(QStringLiteral(TJ_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tjeldbok - ringmerkingsdata"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dirOption(
        QStringLiteral("dir"), QStringLiteral("Program folder (default $TJELDBOK_DIR or ~/.local/share/Tjeldbok)."),
        QStringLiteral("PATH"));
    parser.addOption(dirOption);
    parser.process(app);

    const QString folder = tj::app::finnProgrammappe(parser.value(dirOption));
    tj::ui::installQtDialogs(folder);
    try {
        tj::app::lagProgrammappe(folder);
    } catch (const std::exception &e) {
        tj::VisStandardFeil(e, 10);
        return 1;
    }
    tj::AppPath = folder;

    tj::Frm_Hmeny hmeny;
    if (!hmeny.Last() || hmeny.TilkoblingFeilet())
        return 1;
    hmeny.show();
    return app.exec();
}
