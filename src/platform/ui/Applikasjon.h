#pragma once
// The program's QApplication: the last guard. An exception that leaves any event handler is
// caught here and handed to the error handler set by start-up (the standard error message),
// so nothing thrown in an event ends the program.
#include <QApplication>
#include <exception>
#include <functional>

namespace tj::ui {

class Applikasjon : public QApplication {
public:
    using Feilhandterer = std::function<void(const std::exception *)>;  // null: not a std::exception
    Applikasjon(int &argc, char **argv);
    // Returns the handler it replaces.
    static Feilhandterer setFeilhandterer(Feilhandterer h);
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace tj::ui
