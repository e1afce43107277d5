/*
 * Wraps Qt's event delivery so that an exception leaving a handler is reported through one
 * process-wide error handler and the event counts as not handled.
 */
#include "platform/ui/Applikasjon.h"

#include <QDebug>
#include <utility>

namespace tj::ui {

namespace {

// Empty until setFeilhandterer is called; meld then logs a warning instead.
Applikasjon::Feilhandterer &handterer()
{
    static Applikasjon::Feilhandterer h;
    return h;
}

void meld(const std::exception *e)
{
    // The handler shows a message: an exception out of it must not come back here.
    try {
        if (handterer())
            handterer()(e);
        else
            qWarning() << "Unhandled exception:" << (e ? e->what() : "unknown");
    } catch (...) {
        qWarning() << "Exception in the error handler";
    }
}

}  // namespace

Applikasjon::Applikasjon(int &argc, char **argv) : QApplication(argc, argv) {}

// The returned handler lets a caller put the old one back later.
Applikasjon::Feilhandterer Applikasjon::setFeilhandterer(Feilhandterer h)
{
    return std::exchange(handterer(), std::move(h));
}

bool Applikasjon::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        meld(&e);
    } catch (...) {
        meld(nullptr);
    }
    return false;
}

}  // namespace tj::ui
