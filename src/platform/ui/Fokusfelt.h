#pragma once
// A text box that tells when it gets the focus, after its own focus handling (selection) is done.
#include <QFocusEvent>
#include <QLineEdit>

namespace tj {

class Fokusfelt : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void gotFocus(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        emit gotFocus(e->reason());
    }
};

}  // namespace tj
