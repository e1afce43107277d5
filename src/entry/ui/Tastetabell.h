#pragma once
// The keys of an entry form that lead to one of its fields or press one of its buttons (Ctrl and a
// letter while a record is entered). Each form gives its own table; a control takes its key only
// while it is visible and enabled.
#include <QHash>

class QPushButton;
class QWidget;

namespace tj {

class Tastetabell {
public:
    Tastetabell() = default;
    Tastetabell(QWidget *skjema, QHash<int, QWidget *> felt, QHash<int, QPushButton *> knapper)
            : m_skjema(skjema), m_felt(std::move(felt)), m_knapper(std::move(knapper))
    {
    }

    // Whether the key is in the table; its field then gets the focus and its button is pressed,
    // when the control can take them.
    bool Bruk(int tast) const;

    bool Kan(const QWidget *w) const;
    // The focus to the button, then its click (so a focus-out of the field left runs first).
    static void Trykk(QPushButton *b);
    // The focus to the field, with its text selected.
    static void Fokus(QWidget *w);

private:
    QWidget *m_skjema = nullptr;
    QHash<int, QWidget *> m_felt;
    QHash<int, QPushButton *> m_knapper;
};

}  // namespace tj
