#pragma once
// A fresh program folder in a temporary directory, made by the program's own first-start code,
// on the backend that TJ_TEST_BACKEND names ("sqlite" or "pg"; the server from TJ_TEST_PG).
#include "common/Globals.h"
#include "platform/msg/Dialogs.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

namespace tj::test {

bool onServer();
// True when the backend asked for can be used; a PostgreSQL run without a server skips.
bool backendAvailable();

#define TJ_REQUIRE_BACKEND()                                                                                           \
    do {                                                                                                               \
        if (!tj::test::backendAvailable())                                                                             \
            QSKIP("TJ_TEST_PG is not set: no PostgreSQL server for this run");                                         \
    } while (0)

// Path of a file in tests/fixtures.
QString fixture(const QString &relativePath);
// Compares two text files line by line (bytes, no decoding); "" when equal, else a description
// naming the first line that differs. Use as QVERIFY2(r.isEmpty(), qPrintable(r)).
QString compareLines(const QString &actualFile, const QString &expectedFile);

// The text of each page of a PDF file as pdftotext reads it (layout kept); empty when unreadable.
QStringList pdfSider(const QString &pdf);
// All pages as one text.
QString pdfTekst(const QString &pdf);

// Runs `inne` once the modal window that `apne` opens is up, then closes that window if `inne`
// left it open (a failed check), so the test goes on.
void iDialog(const std::function<void()> &apne, const std::function<void()> &inne);

// A window made, loaded and shown, as its opener shows it but not modal.
template <typename T> std::unique_ptr<T> lastetVindu()
{
    auto w = std::make_unique<T>();
    QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
    w->show();
    return w;
}

// The modal window of a kind that is up (inside iDialog); null when another or none is.
template <typename T> T *modal() { return qobject_cast<T *>(QApplication::activeModalWidget()); }

// The bytes of a file ("" when it cannot be read), and the activity log of the program folder.
QByteArray lesFil(const QString &path);
// Writes `innhold` as the whole file at `path` (test data); returns the path.
QString skrivFil(const QString &path, const QByteArray &innhold);
QString loggtekst();

// A TBE line of a ringing as the writer writes it (48 values, each followed by ";"), with the
// values of some columns (numbered from 0) changed. Its ring is ZAN JA...12345, its record ID
// ZAN20200504123000, its date 04.05.2020.
QString tbeLinje(const QMap<int, QString> &endret = {});
// The lines as a TBE file (Windows-1252, CR LF) at `path`, its folder made; returns the path.
QString skrivTBEFil(const QString &path, const QStringList &linjer);

// A RingingData row with these columns (the others null); returns its ID.
qint64 leggInnRingingData(const QVariantMap &verdier);

// NOReported of every RingingData row in ID order ("null" for a null).
QStringList rapporteringsstatus();

// Rows of the licence register (`license`), code and holder's name, on the open connections.
void leggInnLisenser(const QList<std::pair<QString, QString>> &lisenser);

class ProgramFolder {
public:
    // `settings` are written into Tjeldbok.ini before the first start (key, value, key, value ...).
    explicit ProgramFolder(const QStringList &settings = {});
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    // The start-up globals and the connections, as start-up sets them (without the window).
    void openConnections();
    void closeConnections();

private:
    QTemporaryDir m_dir;
    QStringList m_serverDatabases;
};

// The start of a window test: a fresh program folder with its connections open, the Norwegian
// interface, the profile kind, the licence register's rows (code, holder) and the profile's
// licence codes (the first in the first Profiltabell row, each other in a row of its own; a null
// QString gives a row without a code).
struct Vindusoppsett {
    explicit Vindusoppsett(const QList<std::pair<QString, QString>> &lisenser = {}, const QStringList &profilkoder = {},
                           Profil profil = Profil::Enkeltmerker);
    ProgramFolder folder;
};

// Answers the program's dialogs in order and records each one shown. A dialog that the test did
// not script fails the test, naming its text (and gets the batch answer, so the code runs on).
class Dialogs {
public:
    Dialogs();
    ~Dialogs();
    // Queues the answer to the next dialog: a button (vbYes ...) and, for input and file dialogs, a text.
    Dialogs &answer(int button, const QString &text = {});
    Dialogs &input(const QString &text) { return answer(msg::vbOK, text); }
    // Queues the answer to the next dialog, which must show exactly `text`.
    Dialogs &expect(const QString &text, int button = msg::vbOK, const QString &answerText = {});
    QList<msg::DialogRequest> shown;
    QStringList texts() const;
    int pending() const { return m_answers.size(); }

private:
    struct Svar {
        msg::DialogAnswer svar;
        QString tekst;  // null: any text
    };
    QList<Svar> m_answers;
};

}  // namespace tj::test
