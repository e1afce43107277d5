#include "platform/ui/Forms.h"

#include <QPalette>

namespace tj::ui {

std::map<std::type_index, QPointer<QWidget>> &Forms::instances()
{
    static std::map<std::type_index, QPointer<QWidget>> m;
    return m;
}

QColor stateColour(State s)
{
    switch (s) {
    case State::Active: return QColor(255, 255, 0);    // yellow: active mode, chosen ringer, fields to fill
    case State::Locked: return QColor(255, 192, 192);  // light red: locked field
    case State::Open: return QColor(0, 255, 0);        // green: open catch place
    case State::Closed: return QColor(255, 0, 0);      // red: closed catch place
    case State::Normal: break;
    }
    return {};
}

void setStateColour(QWidget *w, State s)
{
    if (!w)
        return;
    if (s == State::Normal) {
        w->setPalette(QPalette());
        w->setAutoFillBackground(false);
        return;
    }
    QPalette p = w->palette();
    const QColor c = stateColour(s);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

}  // namespace tj::ui
