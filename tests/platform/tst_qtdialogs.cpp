#include "TestMain.h"

#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"
#include "platform/print/Printer.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace tj;

namespace {

// Runs `inne` on the first modal dialog of type T that comes up.
template <typename T> void naarOppe(std::function<void(T *)> inne)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inne] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            inne(d);
        }
    });
    timer->start();
}

// This process's lines of /proc/locks on `file`, without their changing ordinal.
QStringList egneLaaser(const QString &file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {QStringLiteral("(no file)")};
    const QString id = QStringLiteral("%1:%2:%3")
                           .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(quint64(st.st_ino));
    const QString pid = QString::number(::getpid());
    QFile f(QStringLiteral("/proc/locks"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList ut;
    for (const QString &linje : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList felt = linje.simplified().split(QLatin1Char(' '));
        const qsizetype i = felt.indexOf(id);
        if (i > 0 && felt.at(i - 1) == pid) {
            felt.removeFirst();
            ut << felt.join(QLatin1Char(' '));
        }
    }
    ut.sort();
    // A lock is held or not: the same range listed twice (seen under load) is one lock.
    ut.removeDuplicates();
    return ut;
}

}  // namespace

// The Qt dialogs that answer the program's questions in the real program.
class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        ui::installQtDialogs(m_dir.path());
    }
    void cleanup() { msg::setResponder({}); }

    void messageBoxGivesTheButtonChosen()
    {
        naarOppe<QMessageBox>([](QMessageBox *b) {
            QCOMPARE(b->text(), QStringLiteral("Slette serien?"));
            b->button(QMessageBox::No)->click();
        });
        QCOMPARE(msg::MsgBox(QStringLiteral("Slette serien?"), msg::vbYesNo | msg::vbQuestion), int(msg::vbNo));
    }

    // A name without extension gets the filter's, in the program folder.
    void saveDialogOpensInTheProgramFolderAndAddsTheExtension()
    {
        naarOppe<QFileDialog>([](QFileDialog *d) {
            auto *navn = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(navn);
            navn->setText(QStringLiteral("ringliste"));
            QMetaObject::invokeMethod(d, "accept");
        });
        const QString valgt = msg::SaveFileName(QStringLiteral("Lagre"), {}, QStringLiteral("Tekstfiler (*.txt)"));
        QCOMPARE(valgt, QDir(m_dir.path()).filePath(QStringLiteral("ringliste.txt")));
    }

    // Without a printer on the machine the dialog offers a PDF file in the program folder, and
    // that file takes the next job only.
    void printDialogOffersAPdfFile()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has a printer");
        QString fil;
        naarOppe<QPrintDialog>([&](QPrintDialog *d) {
            QCOMPARE(d->printer()->outputFormat(), QPrinter::PdfFormat);
            fil = d->printer()->outputFileName();
            QMetaObject::invokeMethod(d, "accept");
        });
        int kopier = 0;
        QVERIFY(msg::PrinterDialog(kopier));
        QCOMPARE(kopier, 1);
        QCOMPARE(QFileInfo(fil).absolutePath(), QDir(m_dir.path()).absolutePath());
        print::Printer &p = print::ThePrinter();
        QCOMPARE(p.DeviceName(), QStringLiteral("PDF"));
        p.Print(QStringLiteral("Ringliste"));
        QVERIFY(p.EndDoc());
        QVERIFY(QFileInfo(fil).size() > 0);
        QVERIFY(p.DeviceName() != QStringLiteral("PDF"));
    }

    void fileDialogsKeepTheDatabaseLocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("save") << int(msg::DialogKind::SaveFile);
        QTest::newRow("open") << int(msg::DialogKind::OpenFile);
        QTest::newRow("folder") << int(msg::DialogKind::Folder);
    }
    // The locks are the process's: a close() of any descriptor of the file, such as a look into
    // its contents for its type or icon, drops them all and others take the database as unused.
    void fileDialogsKeepTheDatabaseLocks()
    {
        QFETCH(int, kind);
        if (!QFileInfo(QStringLiteral("/proc/locks")).isReadable())
            QSKIP("no /proc/locks");
        const QDir mappe(m_dir.path());
        QVERIFY(mappe.mkpath(QStringLiteral("bilder")));
        const QString fil = mappe.filePath(QStringLiteral("Ringdata.db"));
        db::Connection cn = db::Connection::openSqlite(fil, QStringLiteral("tst_laaser"));
        cn.Execute(QStringLiteral("Create table if not exists t (a INTEGER)"));
        cn.Execute(QStringLiteral("Insert into t (a) values (1)"));
        const QStringList filer{fil, fil + QStringLiteral("-shm")};
        QList<QStringList> foer;
        for (const QString &f : filer)
            foer << egneLaaser(f);
        QVERIFY2(!foer.first().isEmpty(), "the open database holds no lock");
        QVERIFY(QFileInfo::exists(fil + QStringLiteral("-wal")));

        QList<QStringList> under;
        bool listet = false;
        naarOppe<QFileDialog>([&](QFileDialog *d) {
            // Each entry's type is filled in when the listing arrives: wait for that.
            if (auto *modell = d->findChild<QFileSystemModel *>()) {
                listet = QTest::qWaitFor(
                    [&] {
                        const QModelIndex a = modell->index(mappe.filePath(QStringLiteral("bilder")));
                        const QModelIndex b = modell->index(fil);
                        return a.isValid() && !modell->type(a).isEmpty() &&
                               (!b.isValid() || !modell->type(b).isEmpty());
                    },
                    10000);
            }
            for (const QString &f : filer)
                under << egneLaaser(f);
            d->reject();
        });
        const QString tittel = QStringLiteral("Velg");
        switch (msg::DialogKind(kind)) {
        case msg::DialogKind::SaveFile: msg::SaveFileName(tittel, {}, QStringLiteral("Tekstfiler (*.txt)")); break;
        case msg::DialogKind::OpenFile: msg::OpenFileName(tittel); break;
        default: msg::ExistingFolder(tittel); break;
        }
        QList<QStringList> etter;
        for (const QString &f : filer)
            etter << egneLaaser(f);
        const bool logg = QFileInfo::exists(fil + QStringLiteral("-wal"));
        cn.Close();
        QVERIFY(listet);
        QCOMPARE(under, foer);
        QCOMPARE(etter, foer);
        QVERIFY(logg);
    }

private:
    QTemporaryDir m_dir;
};

TJ_TEST(TestQtDialogs)
#include "tst_qtdialogs.moc"
