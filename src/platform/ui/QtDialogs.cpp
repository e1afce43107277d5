/*
 * Answers the program's dialog requests with Qt windows, and supplies its progress display and its
 * real printers. installQtDialogs registers all three; after that a request reaches the responder,
 * is sent by its kind to one of the functions here, and returns as a button plus a text. The file
 * and printer dialogs share a remembered folder, which takes over from the start folder once a
 * path has been accepted. Printer choices go to the shared printer object, which gets its devices
 * from the backend registered here.
 */
#include "platform/ui/QtDialogs.h"

#include "platform/msg/Dialogs.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <algorithm>

namespace tj::ui {

namespace {

using namespace tj::msg;

QWidget *parentWindow() { return QApplication::activeWindow(); }

// Empty until the first accepted file dialog and kept for the life of the process; a cancelled
// dialog leaves it alone.
QString &lastFolder()
{
    static QString f;
    return f;
}

// Unpacks req.buttons by masks: 0x233, for example, gives button set 3, icon 0x30 and default
// index 2, the third button. The result is the answer code of the button pressed, not Qt's own
// value.
int messageBox(const DialogRequest &req)
{
    QMessageBox box(parentWindow());
    box.setText(req.text);
    box.setWindowTitle(req.title.isEmpty() ? QApplication::applicationName() : req.title);
    switch (req.buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Ties each Qt button to the code the caller expects. The order of the entries matters, since
    // the default index points into it.
    struct B {
        QMessageBox::StandardButton std;
        int answer;
    };
    QList<B> list;
    switch (req.buttons & 0x7) {
    case vbOKCancel: list = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        list = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: list = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: list = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B &b : list)
        all |= b.std;
    box.setStandardButtons(all);
    const int def = (req.buttons & 0x300) >> 8;
    // No set has more than three buttons, so index 3 never matches and Qt picks the default.
    if (def < list.size())
        box.setDefaultButton(list[def].std);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B &b : list)
        if (b.std == chosen)
            return b.answer;
    // A fallback for a result that is not in the list: vbOK when OK was the only button, otherwise
    // vbCancel.
    return list.size() == 1 ? vbOK : vbCancel;
}

// An empty text may be a real answer, so the button is what tells OK from cancel.
DialogAnswer inputBox(const DialogRequest &req)
{
    bool ok = false;
    const QString t =
        QInputDialog::getText(parentWindow(), req.title.isEmpty() ? QApplication::applicationName() : req.title,
                              req.text, req.masked ? QLineEdit::Password : QLineEdit::Normal, req.defaultText, &ok);
    return {ok ? vbOK : vbCancel, ok ? t : QString()};
}

// Icons and types from the name alone. Qt's own provider looks into each file for its type, and
// the close() of that look drops the process's locks on a database shown in the folder: another
// opener then takes the database as unused.
class Navneikoner : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    // Hands over to the inherited overload that takes an icon kind, which the using line keeps
    // visible beside this override.
    QIcon icon(const QFileInfo &info) const override { return icon(info.isDir() ? Folder : File); }
    // Looks the words up in the context of Qt's own provider, so that Qt's translations apply.
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? QCoreApplication::translate("QAbstractFileIconProvider", "Folder")
                            : QCoreApplication::translate("QAbstractFileIconProvider", "File");
    }
};

// Opens in the remembered folder, or in startFolder before there is one. A relative default is
// placed in that folder: "a.txt" with "/data" starts at "/data/a.txt". An absolute default is used
// as it is.
DialogAnswer fileDialog(const DialogRequest &req, const QString &startFolder)
{
    QString start = req.defaultText;
    const QString folder = lastFolder().isEmpty() ? startFolder : lastFolder();
    if (start.isEmpty())
        start = folder;
    else if (QFileInfo(start).isRelative())
        start = QDir(folder).filePath(start);

    // Declared before the dialog so that it is destroyed after it: the dialog uses the provider
    // without owning it.
    Navneikoner ikoner;
    QFileDialog d(parentWindow(), req.text, start);
    // Before the first listing arrives, which the event loop delivers.
    d.setIconProvider(&ikoner);
    // Qt's own dialog, so that the filter can ignore letter case on every platform.
    d.setOption(QFileDialog::DontUseNativeDialog);
    switch (req.kind) {
    case DialogKind::OpenFile: d.setFileMode(QFileDialog::ExistingFile); break;
    // The suffix is added when the user types a name without one, so with a filter that begins
    // with "*.txt", "list" becomes "list.txt".
    case DialogKind::SaveFile:
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(firstExtension(req.filter));
        break;
    default:
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!req.filter.isEmpty() && req.kind != DialogKind::Folder)
        d.setNameFilter(caseInsensitiveFilter(req.filter));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {vbCancel, {}};
    const QString chosen = d.selectedFiles().first();
    // A chosen folder is remembered itself, a chosen file by the folder it lies in.
    lastFolder() = req.kind == DialogKind::Folder ? chosen : QFileInfo(chosen).absolutePath();
    return {vbOK, chosen};
}

// Runs the print dialog on a temporary QPrinter that is filled from the shared printer object,
// then carries the choice back to it. The copy count travels as the text of the answer.
DialogAnswer printerDialog(const DialogRequest &req, const QString &startFolder)
{
    print::Printer &skriver = print::ThePrinter();
    QPrinter valg;
    const bool ingenSkriver = QPrinterInfo::availablePrinterNames().isEmpty();
    if (ingenSkriver || !skriver.PdfOutput().isEmpty()) {
        // No printer on the machine: printing to a PDF file is the choice offered first.
        valg.setOutputFormat(QPrinter::PdfFormat);
        // A PDF path already set is proposed again; otherwise a standard name in the remembered
        // folder, or in startFolder.
        valg.setOutputFileName(
            skriver.PdfOutput().isEmpty()
                ? QDir(lastFolder().isEmpty() ? startFolder : lastFolder()).filePath(QStringLiteral("utskrift.pdf"))
                : skriver.PdfOutput());
    } else if (!skriver.DeviceName().isEmpty()) {
        valg.setPrinterName(skriver.DeviceName());
    }
    QPrintDialog dialog(&valg, parentWindow());
    if (!req.text.isEmpty())
        dialog.setWindowTitle(req.text);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return {vbCancel, {}};
    // A file picked here applies to the next job only, so later jobs return to the output that was
    // set before.
    if (valg.outputFormat() == QPrinter::PdfFormat && !valg.outputFileName().isEmpty())
        skriver.SetPdfOutputForNextJob(valg.outputFileName());
    else if (skriver.PdfOutput().isEmpty())
        skriver.SelectPrinter(valg.printerName());
    return {vbOK, QString::number(qMax(1, valg.copyCount()))};
}

// The real printers as devices of the printer object.
class QtPrinters : public print::PrinterBackend {
public:
    QStringList printers() override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinter() override { return QPrinterInfo::defaultPrinterName(); }
    // The caller owns the device. An empty name leaves the QPrinter on the printer it selects by
    // default.
    std::unique_ptr<QPagedPaintDevice> device(const QString &name) override
    {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!name.isEmpty())
            p->setPrinterName(name);
        return p;
    }
    void abort(QPagedPaintDevice *device) override
    {
        // The cast gives null for a device that is not a QPrinter, and nothing is done then.
        if (auto *p = dynamic_cast<QPrinter *>(device))
            p->abort();
    }
};

}  // namespace

// Rewrites each extension as letter pairs, because Qt's wildcard match may depend on case: "*.mp3"
// becomes "*.[mM][pP]3". Digits, descriptions and patterns such as "*.*" pass through unchanged.
QString caseInsensitiveFilter(const QString &filter)
{
    static const QRegularExpression ext(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    QString out;
    qsizetype last = 0;
    for (auto it = ext.globalMatch(filter); it.hasNext();) {
        const auto m = it.next();
        // Copies the text between the previous match and this one, then the "*." that the match
        // consumed.
        out += filter.mid(last, m.capturedStart() - last) + QStringLiteral("*.");
        for (const QChar c : m.captured(1))
            out += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
        last = m.capturedEnd();
    }
    return out + filter.mid(last);
}

// Returns the extension without its dot, "txt" for "Text (*.txt *.csv)", or an empty string when
// the filter names none, as with "*.*".
QString firstExtension(const QString &filter)
{
    static const QRegularExpression ext(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    const auto m = ext.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

// A modal progress dialog: the windows behind it repaint but take no command, and its cancel
// button (Qt's own text, in the interface language) stops the job.
class Fremdriftsdialog : public Fremdriftsvisning {
public:
    // The range 0 to 0 makes a busy indicator until vis learns a total.
    explicit Fremdriftsdialog(const QString &tekst) : m_d(tekst, QString(), 0, 0, parentWindow())
    {
        m_d.setWindowModality(Qt::ApplicationModal);
        m_d.setMinimumDuration(0);
        // Without these two the dialog would reset and hide itself on reaching its maximum, while
        // the job may still be finishing.
        m_d.setAutoClose(false);
        m_d.setAutoReset(false);
        m_d.setObjectName(QStringLiteral("Fremdrift"));
        m_d.setCancelButtonText(QProgressDialog::tr("Cancel"));
        m_d.show();
        // Gives the window a chance to paint before the job takes over the thread.
        QCoreApplication::processEvents();
    }
    // The job must call this regularly: events are handled here, so this is where a press on
    // cancel is noticed. False means that the job should stop.
    bool vis(qint64 ferdig, qint64 totalt) override
    {
        if (totalt > 0) {
            m_d.setMaximum(1000);
            // Scaled to thousandths since the bar takes an int while the counts are 64-bit: 3 of 8
            // gives 375. The clamp holds a count beyond the total at 1000.
            m_d.setValue(int(std::clamp<qint64>(ferdig * 1000 / totalt, 0, 1000)));
        }
        QCoreApplication::processEvents();
        return !m_d.wasCanceled();
    }

private:
    QProgressDialog m_d;
};

}  // namespace

// Can be called by itself for a program that wants the progress window but not the dialogs.
void installQtProgress()
{
    msg::setFremdriftsfabrikk([](const QString &tekst) -> std::unique_ptr<Fremdriftsvisning> {
        return std::make_unique<Fremdriftsdialog>(tekst);
    });
}

void installQtDialogs(const QString &startFolder)
{
    installQtProgress();
    print::setPrinterBackend(std::make_unique<QtPrinters>());
    // The start folder is captured by value because the responder outlives this call.
    msg::setResponder([startFolder](const DialogRequest &req) -> DialogAnswer {
        switch (req.kind) {
        case DialogKind::Message: return {messageBox(req), {}};
        case DialogKind::Input: return inputBox(req);
        case DialogKind::Printer: return printerDialog(req, startFolder);
        default: return fileDialog(req, startFolder);
        }
    });
}

}  // namespace tj::ui
