#pragma once
// "Bilde/illustrasjon": one documentation picture large, zoomed and panned, stepping through the
// entries of the documentation window's list. Positions and sizes are in twips and, in the box,
// in its logical units, as the box is zoomed by changing how many units it spans.
#include "common/ui/Vindu.h"
#include "places/Artsdokumentasjon.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace tj {

// Screen pixels of a size in twips (15 to the pixel, as the windows are laid out).
int Piksler(double twips);

// The picture of an entry's file; a file that cannot be read as a picture (a Windows metafile,
// a broken file) gives a placeholder picture that says so.
QImage LesDokumentasjonsbilde(const QString &sti);

// A picture box that keeps what is drawn in it; drawing positions are logical units, the box
// spanning SW by SH of them.
class Bildeboks : public QWidget {
public:
    explicit Bildeboks(QWidget *parent = nullptr);
    // The box's size in twips; what was drawn stays at the top left.
    void SettStorrelse(int bredde, int hoyde);
    int W() const { return m_w; }
    int H() const { return m_h; }
    double SW = 0, SH = 0;
    // Draws the picture stretched to the rectangle (logical units), over what the box shows.
    void Tegn(const QImage &bilde, double x, double y, double bredde, double hoyde);
    const QImage &Lerret() const { return m_lerret; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_w = 0, m_h = 0;
    QImage m_lerret;
};

class frm_Bilde : public Skjema {
    Q_OBJECT
public:
    // The entries of the documentation list with the one selected, and how the viewer moves the
    // selection there when it steps.
    explicit frm_Bilde(const QString &art = {}, const QList<Dokumentasjonsoppforing> &liste = {}, int valgt = -1,
                       std::function<void(int)> velg = {}, QWidget *parent = nullptr);

    Bildeboks *Picture1;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QPushButton *Command4;  // "1 : 1"
    QPushButton *Command6;  // zoom out
    QPushButton *Command5;  // zoom in
    QLabel *Label1;         // "3/7"
    QPushButton *Command3;  // "<-------"
    QPushButton *Command2;  // "------->"
    QPushButton *Command1;  // "&Lukk"

    // Loads the entry's picture; an entry without a picture file leaves the viewer as it is.
    void VisDokumentasjonsbilde(const Dokumentasjonsoppforing &o);
    void ZoomPicture(double z);
    void VisBildeposisjon();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command2_Click();
    void Command3_Click();
    void HScroll1_Change();
    void VScroll1_Change();

    qint16 XKord = 0, YKord = 0;
    bool Forste = true;

protected:
    void Form_Load() override;

private:
    void settSidesteg(int steg);
    void tegnForskjovet();
    void steg(int til);

    QString m_art;
    QList<Dokumentasjonsoppforing> m_liste;
    int m_valgt;
    std::function<void(int)> m_velg;
    QImage m_bilde;
};

}  // namespace tj
