#pragma once
// The openers of windows that lie in a later folder than the window that opens them. The main
// window fills the table at start; a window of an earlier folder opens such a window through
// it, so every window lives in its own feature folder and no file includes upwards. An entry
// left empty opens nothing: its caller offers nothing then (a test, or a start without it).
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace tj {

struct Apnere {
    std::function<void()> DagensLoggfil;  // the view of today's lines of the activity log
    std::function<void()> Hurtigmeny;     // the year quick menu (F2)
    // The record display: the rows' IDs in order and the index to start at; gives the index shown last.
    std::function<int(QWidget *opener, const QList<qint64> &ider, int start)> VisPoster;
    // The report window with a heading and its lines, shown modally.
    std::function<void(const QString &overskrift, const QStringList &linjer)> VisRapport;
    // The finder of the control or recovery just saved at the centre (its key), shown modally.
    std::function<void(QWidget *opener, qint64 postId)> FinnerInformasjon;
    // The dead-bird register, shown modally.
    std::function<void()> DodeFugler;
};

// The program's one table.
Apnere &Apnertabell();

// Opens through an entry of the table under the asking window's wait cursor; nothing when the
// entry is empty.
void Apne(const std::function<void()> &apner, QWidget *vindu);

}  // namespace tj
