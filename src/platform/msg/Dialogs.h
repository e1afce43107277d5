#pragma once
// The one way the program asks and tells the user: every message box, input box, file, folder
// and printer choice goes through here. Core code calls these; who answers is installed once:
// the windows answer with Qt dialogs (ui::installQtDialogs), tests with a script, and a batch job
// (nothing installed) with each question's default answer, written to the log.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tj::msg {

// The design's message-box flags and answers.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

enum class DialogKind { Message, Input, OpenFile, SaveFile, Folder, Printer };

// What a dialog asked: shown to the responder and recorded by tests.
struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString text;  // prompt or caption
    QString title;
    int buttons = 0;      // message-box flags
    QString defaultText;  // input default, or the start path of a file dialog
    QString filter;       // file dialogs: "Text (*.txt);;All (*)"
    bool masked = false;
};

struct DialogAnswer {
    int button = vbOK;  // message boxes; vbCancel cancels an input or file dialog
    QString text;       // input text or chosen path ("" = cancelled)
};

// Answers every request. Without one installed, the batch answer is given: a message box its
// default button, an input, file or printer dialog cancelled; each is passed to the batch log.
using Responder = std::function<DialogAnswer(const DialogRequest &)>;
void setResponder(Responder r);
bool hasResponder();
// Where the batch answers write what they were asked (the activity log, once start-up sets it).
void setBatchLog(std::function<void(const QString &)> log);
DialogAnswer batchAnswer(const DialogRequest &req);

int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = {});
// Returns "" when cancelled (as the design's InputBox does); `cancelled` tells the two apart.
QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {}, bool masked = false,
                 bool *cancelled = nullptr);

QString OpenFileName(const QString &title, const QString &startPath = {}, const QString &filter = {});
QString SaveFileName(const QString &title, const QString &startPath = {}, const QString &filter = {});
QString ExistingFolder(const QString &title, const QString &startPath = {});
// The printer dialog: chooses the program's printer and the number of copies; false when
// cancelled. The answer gives the copies as its text ("" = 1).
bool PrinterDialog(int &copies, const QString &title = {});

// The progress of a long job with a cancel button. The windows answer with a progress dialog
// that keeps them alive; without one installed (tests, batch) nothing is shown.
class Fremdriftsvisning {
public:
    virtual ~Fremdriftsvisning() = default;
    // Shows the counts (total 0: not known yet); false once the user has cancelled.
    virtual bool vis(qint64 ferdig, qint64 totalt) = 0;
};
using Fremdriftsfabrikk = std::function<std::unique_ptr<Fremdriftsvisning>(const QString &tekst)>;
void setFremdriftsfabrikk(Fremdriftsfabrikk f);

// One job's progress display, shown while it lives; call it with the counts.
class Fremdrift {
public:
    explicit Fremdrift(const QString &tekst);
    ~Fremdrift();
    Fremdrift(const Fremdrift &) = delete;
    Fremdrift &operator=(const Fremdrift &) = delete;
    bool operator()(qint64 ferdig, qint64 totalt);

private:
    std::unique_ptr<Fremdriftsvisning> m_visning;
};

}  // namespace tj::msg
