#include "TestMain.h"

#include "platform/msg/Dialogs.h"
#include "platform/print/Printer.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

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

private:
    QTemporaryDir m_dir;
};

TJ_TEST(TestQtDialogs)
#include "tst_qtdialogs.moc"
