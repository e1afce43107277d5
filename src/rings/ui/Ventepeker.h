#pragma once
// The wait pointer over one window or control while a job of its own runs.
#include <QWidget>

namespace tj {

class Ventepeker {
public:
    explicit Ventepeker(QWidget *w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    ~Ventepeker() { m_w->unsetCursor(); }
    Ventepeker(const Ventepeker &) = delete;
    Ventepeker &operator=(const Ventepeker &) = delete;

private:
    QWidget *m_w;
};

}  // namespace tj
