#pragma once
// One shared instance per window, made on first use and unloaded by its opener, so the next use
// starts from a fresh window.
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <map>
#include <typeindex>

namespace tj::ui {

class Forms {
public:
    template <typename T> static T *get()
    {
        QPointer<QWidget> &p = instances()[std::type_index(typeid(T))];
        if (!p)
            p = new T();
        return static_cast<T *>(p.data());
    }
    template <typename T> static bool isLoaded()
    {
        const auto it = instances().find(std::type_index(typeid(T)));
        return it != instances().end() && it->second;
    }
    template <typename T> static void unload()
    {
        const auto it = instances().find(std::type_index(typeid(T)));
        if (it != instances().end()) {
            // Often called from the window's own handler: delete once the handler has returned.
            if (QWidget *w = it->second.data()) {
                w->hide();
                w->deleteLater();
            }
            instances().erase(it);
        }
    }
    // Unloads the window if it is the shared instance of its kind; other windows are left alone.
    static void unload(QWidget *w)
    {
        for (auto it = instances().begin(); it != instances().end(); ++it) {
            if (it->second.data() == w) {
                w->hide();
                w->deleteLater();
                instances().erase(it);
                return;
            }
        }
    }
    static void unloadAll()
    {
        for (auto &[k, p] : instances())
            delete p.data();
        instances().clear();
    }

private:
    static std::map<std::type_index, QPointer<QWidget>> &instances();
};

// The state colours of the windows: Active yellow (active mode, chosen entry, fields to fill),
// Locked light red, Open green (open catch place, chosen entry of a record shown), Closed red,
// Stored light green (something stored behind a button), Waiting light grey (a list that waits),
// Blank white (a field at rest).
enum class State { Active, Locked, Open, Closed, Stored, Waiting, Blank, Normal };
QColor stateColour(State s);
// The text colour that reads on a background: black on a light one, white on a dark one.
QColor textColourOn(const QColor &background);
// Paints a control's background in a state colour with a text colour that reads on it (Normal
// restores the style's own). The one painter of state colours: a window keeps its state
// elsewhere and never reads the colour back.
void setStateColour(QWidget *w, State s);

// The hourglass pointer while a job runs.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// Lets pending events through inside a long loop, so the window stays alive.
void DoEvents();

}  // namespace tj::ui
