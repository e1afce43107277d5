/*
 * Turns each question into a DialogRequest and hands it to one installed responder, or to
 * batchAnswer() when none is set. The public calls differ only in the fields they fill and in how
 * they read the answer: a message box uses the button, the others the text unless the button is
 * vbCancel. The responder, the batch log and the progress factory are process-wide, so an
 * installation holds for every later call.
 */
#include "platform/msg/Dialogs.h"

#include <QDebug>

namespace tj::msg {

namespace {

// Held in a function so that it is built on first use, even by code that runs before main(); an
// empty one means batch mode.
Responder &responder()
{
    static Responder r;
    return r;
}

std::function<void(const QString &)> &batchLog()
{
    static std::function<void(const QString &)> log;
    return log;
}

DialogAnswer ask(const DialogRequest &req) { return responder() ? responder()(req) : batchAnswer(req); }

}  // namespace

void setResponder(Responder r) { responder() = std::move(r); }
bool hasResponder() { return static_cast<bool>(responder()); }
void setBatchLog(std::function<void(const QString &)> log) { batchLog() = std::move(log); }

DialogAnswer batchAnswer(const DialogRequest &req)
{
    DialogAnswer a;
    if (req.kind == DialogKind::Message) {
        static const QList<QList<int>> buttons{
            {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
            {vbYes, vbNo}, {vbRetry, vbCancel}};
        // The low three bits choose the button set and the 0x300 bits the default within it.
        // vbYesNo + vbDefaultButton2 is 260: 260 & 7 = 4 gives Yes/No, 256 >> 8 = 1 gives vbNo.
        // Sets 6 and 7 fall back to OK, and a default past the end to the first button.
        const QList<int> &list = buttons.value(req.buttons & 0x7, buttons.first());
        a.button = list.value((req.buttons & 0x300) >> 8, list.first());
    } else {
        a.button = vbCancel;
    }
    const QString line = QStringLiteral("[%1] %2").arg(req.title, req.text);
    if (batchLog())
        batchLog()(line);
    else
        qInfo().noquote() << line;
    return a;
}

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    DialogRequest req;
    req.kind = DialogKind::Message;
    req.text = prompt;
    req.title = title;
    req.buttons = buttons;
    return ask(req).button;
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText, bool masked, bool *cancelled)
{
    DialogRequest req;
    req.kind = DialogKind::Input;
    req.text = prompt;
    req.title = title;
    req.defaultText = defaultText;
    req.masked = masked;
    const DialogAnswer a = ask(req);
    if (cancelled)
        *cancelled = a.button == vbCancel;
    return a.button == vbCancel ? QString() : a.text;
}

namespace {

QString fileDialog(DialogKind kind, const QString &title, const QString &startPath, const QString &filter)
{
    DialogRequest req;
    req.kind = kind;
    req.text = title;
    req.defaultText = startPath;
    req.filter = filter;
    const DialogAnswer a = ask(req);
    return a.button == vbCancel ? QString() : a.text;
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

bool PrinterDialog(int &copies, const QString &title)
{
    // Set before asking, so a cancelled dialog leaves 1 behind.
    copies = 1;
    DialogRequest req;
    req.kind = DialogKind::Printer;
    req.text = title;
    const DialogAnswer a = ask(req);
    if (a.button == vbCancel)
        return false;
    // Text that is no number reads as 0 and is raised to 1, as are negative counts.
    copies = qMax(1, a.text.isEmpty() ? 1 : a.text.toInt());
    return true;
}

namespace {
Fremdriftsfabrikk &fremdriftsfabrikk()
{
    static Fremdriftsfabrikk f;
    return f;
}
}  // namespace

void setFremdriftsfabrikk(Fremdriftsfabrikk f) { fremdriftsfabrikk() = std::move(f); }

Fremdrift::Fremdrift(const QString &tekst)
{
    if (fremdriftsfabrikk())
        m_visning = fremdriftsfabrikk()(tekst);
}

Fremdrift::~Fremdrift() = default;

// Without a display the answer is true, so a batch job runs on uncancelled.
bool Fremdrift::operator()(qint64 ferdig, qint64 totalt) { return !m_visning || m_visning->vis(ferdig, totalt); }

}  // namespace tj::msg
