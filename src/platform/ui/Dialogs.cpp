/*
 * Asks the user through message, input, file and printer dialogs, or lets an installed responder
 * answer instead. A dialog call first looks at the one process-wide responder: when it is set, the
 * arguments are packed into a DialogRequest, the DialogAnswer is turned into the return value, and
 * no window opens. Otherwise a modal Qt dialog runs over the active window. On that path an
 * accepted printer choice may also be stored in the shared printer object.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/print/Printer.h"

namespace tj::ui {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget *parentWindow() { return QApplication::activeWindow(); }

}  // namespace

// Replaces the responder for all later dialogs; an empty one brings the Qt dialogs back.
void setResponder(Responder r) { responder() = std::move(r); }
bool hasResponder() { return static_cast<bool>(responder()); }

// One number carries three choices: the low three bits pick the button set, 0x70 the icon and
// 0x300 the default button. 0x124, for example, gives set 4, icon 0x20 and default index 1, the
// second button.
int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    if (responder()) {
        DialogRequest req;
        req.kind = DialogKind::Message;
        req.text = prompt;
        req.title = title;
        req.buttons = buttons;
        return responder()(req).button;
    }
    QMessageBox box(parentWindow());
    box.setText(prompt);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // The default index counts in the order of this list, not in the order on screen, which Qt
    // arranges by platform.
    struct B { QMessageBox::StandardButton std; int answer; };
    QList<B> list;
    switch (buttons & 0x7) {
    case vbOKCancel: list = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        list = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: list = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: list = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B &b : list)
        all |= b.std;
    box.setStandardButtons(all);
    const int def = (buttons & 0x300) >> 8;
    // An index past the set, such as 2 with two buttons, leaves the default to Qt.
    if (def < list.size())
        box.setDefaultButton(list[def].std);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B &b : list)
        if (b.std == chosen)
            return b.answer;
    // Reached only when exec returns a button outside the list.
    return list.size() == 1 ? vbOK : vbCancel;
}

// A cancel and an empty text accepted with OK both return an empty string; cancelled, which may be
// null, tells them apart.
QString InputBox(const QString &prompt, const QString &title, const QString &defaultText, bool masked, bool *cancelled)
{
    if (responder()) {
        DialogRequest req;
        req.kind = DialogKind::Input;
        req.text = prompt;
        req.title = title;
        req.defaultText = defaultText;
        req.masked = masked;
        const DialogAnswer a = responder()(req);
        if (cancelled)
            *cancelled = a.button == vbCancel;
        return a.button == vbCancel ? QString() : a.text;
    }
    bool ok = false;
    const QString t = QInputDialog::getText(parentWindow(), title.isEmpty() ? QApplication::applicationName() : title,
                                            prompt, masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    if (cancelled)
        *cancelled = !ok;
    return ok ? t : QString();
}

namespace {

// Shared by the three path questions below; a cancel comes back as an empty string.
QString fileDialog(DialogKind kind, const QString &title, const QString &startPath, const QString &filter)
{
    if (responder()) {
        DialogRequest req;
        req.kind = kind;
        req.text = title;
        req.defaultText = startPath;
        const DialogAnswer a = responder()(req);
        return a.button == vbCancel ? QString() : a.text;
    }
    switch (kind) {
    case DialogKind::OpenFile: return QFileDialog::getOpenFileName(parentWindow(), title, startPath, filter);
    case DialogKind::SaveFile: return QFileDialog::getSaveFileName(parentWindow(), title, startPath, filter);
    default: return QFileDialog::getExistingDirectory(parentWindow(), title, startPath);
    }
}

}  // namespace

QString OpenFileName(const QString &title, const QString &startPath, const QString &filter)
{
    return fileDialog(DialogKind::OpenFile, title, startPath, filter);
}

QString SaveFileName(const QString &title, const QString &startPath, const QString &filter)
{
    return fileDialog(DialogKind::SaveFile, title, startPath, filter);
}

QString ExistingFolder(const QString &title, const QString &startPath)
{
    return fileDialog(DialogKind::Folder, title, startPath, {});
}

// Copies is 1 after a cancel and at least 1 after an accept, so the caller can use it either way.
bool PrinterDialog(int &copies, const QString &title)
{
    copies = 1;
    if (responder()) {
        DialogRequest req;
        req.kind = DialogKind::Printer;
        req.text = title;
        const DialogAnswer a = responder()(req);
        if (a.button == vbCancel)
            return false;
        // Text that is empty, not a number, zero or negative gives one copy; "3" gives 3.
        copies = qMax(1, a.text.isEmpty() ? 1 : a.text.toInt());
        return true;
    }
    print::Printer &skriver = print::ThePrinter();
    QPrinter valg;
    // The dialog opens on the printer already in use, unless output is set to a PDF file.
    if (skriver.PdfOutput().isEmpty() && !skriver.DeviceName().isEmpty())
        valg.setPrinterName(skriver.DeviceName());
    QPrintDialog dialog(&valg, parentWindow());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copies = qMax(1, valg.copyCount());
    // While a PDF output is set, the selected printer stays as it was.
    if (skriver.PdfOutput().isEmpty())
        skriver.SelectPrinter(valg.printerName());
    return true;
}

}  // namespace tj::ui
