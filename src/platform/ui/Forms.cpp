#include "platform/ui/Forms.h"

#include <QPalette>
#include <cmath>

namespace tj::ui {

std::map<std::type_index, QPointer<QWidget>> &Forms::instances()
{
    static std::map<std::type_index, QPointer<QWidget>> m;
    return m;
}

QColor stateColour(State s)
{
    switch (s) {
    case State::Active: return QColor(255, 255, 0);
    case State::Locked: return QColor(255, 192, 192);
    case State::Open: return QColor(0, 255, 0);
    case State::Closed: return QColor(255, 0, 0);
    case State::Stored: return QColor(128, 255, 128);
    case State::Waiting: return QColor(192, 192, 192);
    case State::Blank: return QColor(255, 255, 255);
    case State::Normal: break;
    }
    return {};
}

QColor textColourOn(const QColor &background)
{
    // Relative luminance (WCAG); black and white give the same contrast at about 0.18.
    const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l =
        0.2126 * kanal(background.redF()) + 0.7152 * kanal(background.greenF()) + 0.0722 * kanal(background.blueF());
    return l > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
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
    const QColor tekst = textColourOn(c);
    for (auto rolle : {QPalette::Button, QPalette::Base, QPalette::Window})
        p.setColor(rolle, c);
    // The style's own text colour may be light (a dark theme, a disabled control): every group
    // gets one that reads, since a record shown has its chosen entries on disabled buttons.
    for (auto rolle : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        p.setColor(QPalette::All, rolle, tekst);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

}  // namespace tj::ui
