#pragma once
// Controls whose text is set while their window is open keep the width of their design text:
// a longer text is drawn cut with "…" and shows whole as the tooltip, so no run-time text widens
// its window. Code lists show each entry whole when they open and their whole current text as
// the tooltip.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class QComboBox;

namespace tj::ui {

// `mal`: the text the control is sized for, in the interface language too.
class Tekstetikett : public QLabel {
public:
    Tekstetikett(const QString &tekst, QWidget *eier, const QString &mal);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool avkortet() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    QString m_mal;
};

class Tekstknapp : public QPushButton {
public:
    Tekstknapp(const QString &tekst, QWidget *eier, const QString &mal);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool avkortet() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    QRect tekstflate() const;
    QString m_mal;
};

class Tekstramme : public QGroupBox {
public:
    Tekstramme(const QString &tittel, QWidget *eier, const QString &mal);
    QSize minimumSizeHint() const override;
    bool avkortet() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    int tittelrom() const;
    QString m_mal;
};

// True when `w` is one of the controls above and its text is cut.
bool ErAvkortet(const QWidget *w);
// What the tooltip of `w` shows now: the whole text of a cut control or the current text of a
// code list, with the control's own tip below it; else its own tip.
QString Visningstips(const QWidget *w);

// A code list's popup as wide as its longest entry (within the screen), and its current text as
// its tooltip.
void VisHeleOppforinger(QComboBox *c);

}  // namespace tj::ui
