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

// The state colours of the windows.
enum class State { Active, Locked, Open, Closed, Normal };
QColor stateColour(State s);
// Paints a control's background in a state colour (Normal restores the style's own).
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
