/*
 * Shows the pictures of a list one at a time in a box that can be zoomed and scrolled. Bildeboks
 * keeps a pixel canvas with a coordinate system of SW by SH units laid over it; the form zooms by
 * changing these two and pans by drawing m_bilde at the offsets XKord and YKord. Stepping goes
 * through steg(), which reports the new index, loads the picture and updates the counter.
 * Form_Load loads no picture: the plain one from the constructor stays until
 * VisDokumentasjonsbilde has found a file.
 */
#include "places/frm_Bilde.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace tj {

namespace {

// The paging step while the whole picture shows, and while it is magnified.
constexpr int HeleBildet = 32500;
constexpr int Forstorret = 200;

QImage plassholder()
{
    QImage p(320, 240, QImage::Format_RGB32);
    p.fill(QColor(230, 230, 230));
    QPainter m(&p);
    m.setPen(Qt::darkGray);
    m.drawRect(p.rect().adjusted(0, 0, -1, -1));
    m.drawText(p.rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
               T(QStringLiteral("Bildet kan ikke vises")));
    return p;
}

// The nearest integer, a half to the even neighbour, as a 16-bit offset.
qint16 kord(double v) { return static_cast<qint16>(std::nearbyint(v)); }

}  // namespace

// Fifteen twips to the pixel means 96 pixels to the inch, whatever the screen has: 9132 twips give
// 608.8, rounded to 609.
int Piksler(double twips) { return qRound(twips / 15.0); }

QImage LesDokumentasjonsbilde(const QString &sti)
{
    const QImage bilde(sti);
    return bilde.isNull() ? plassholder() : bilde;
}

Bildeboks::Bildeboks(QWidget *parent) : QWidget(parent) {}

void Bildeboks::SettStorrelse(int bredde, int hoyde)
{
    m_w = bredde;
    m_h = hoyde;
    // The old drawing is copied unscaled to the top left corner, and what no longer fits is cut
    // off. SW and SH are left alone, so the caller sets them when the units should follow the new
    // size.
    QImage nytt(Piksler(bredde), Piksler(hoyde), QImage::Format_RGB32);
    nytt.fill(Qt::white);
    if (!m_lerret.isNull())
        QPainter(&nytt).drawImage(0, 0, m_lerret);
    m_lerret = nytt;
    resize(m_lerret.size());
    update();
}

void Bildeboks::Tegn(const QImage &bilde, double x, double y, double bredde, double hoyde)
{
    // SW by SH units span the whole canvas, so smaller values enlarge: on a canvas 913 pixels
    // wide, a width of 13692 fills it at SW = 13692 and takes about 1014 pixels at SW = 12322.8.
    // Neither may be 0.
    const double sx = m_lerret.width() / SW, sy = m_lerret.height() / SH;
    QPainter p(&m_lerret);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x * sx, y * sy, bredde * sx, hoyde * sy), bilde);
    update();
}

void Bildeboks::paintEvent(QPaintEvent *) { QPainter(this).drawImage(0, 0, m_lerret); }

frm_Bilde::frm_Bilde(const QString &art, const QList<Dokumentasjonsoppforing> &liste, int valgt,
                     std::function<void(int)> velg, QWidget *parent)
        : Skjema(parent), m_art(art), m_liste(liste), m_valgt(valgt), m_velg(std::move(velg))
{
    setObjectName(QStringLiteral("frm_Bilde"));
    setWindowTitle(QStringLiteral("Bilde/illustrasjon"));
    setFixedSize(Piksler(14340), Piksler(10425));

    Picture1 = new Bildeboks(this);
    Picture1->move(Piksler(120), Piksler(120));
    Picture1->SettStorrelse(13572, 9132);
    Picture1->SW = Picture1->W();
    Picture1->SH = Picture1->H();
    // Until a picture is loaded the box shows a plain one.
    m_bilde = QImage(4, 3, QImage::Format_RGB32);
    m_bilde.fill(QColor(200, 200, 200));
    Picture1->Tegn(m_bilde, 0, 0, Picture1->SW, Picture1->SH);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(Piksler(120), Piksler(120 + 9132), Piksler(13692), Piksler(255));
    HScroll1->setRange(0, 100);
    HScroll1->setSingleStep(1);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(Piksler(120 + 13692), Piksler(120), Piksler(255), Piksler(9132));
    VScroll1->setRange(0, 100);
    VScroll1->setSingleStep(2);

    Command4 = new QPushButton(QStringLiteral("1 : 1"), this);
    Command6 = new QPushButton(QStringLiteral("-"), this);
    Command5 = new QPushButton(QStringLiteral("+"), this);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(12);
    Label1->setFont(f);
    Command3 = new QPushButton(QStringLiteral("<-------"), this);
    Command2 = new QPushButton(QStringLiteral("------->"), this);
    Command1 = new QPushButton(QStringLiteral("&Lukk"), this);
    int x = Piksler(120);
    const int y = Piksler(120 + 9132 + 255 + 150);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Command4, Command6, Command5, Label1, Command3, Command2, Command1}) {
        const int b = w == Label1 ? Piksler(2400) : Piksler(1500);
        w->setGeometry(x, y, b, Piksler(495));
        x += b + Piksler(120);
        if (auto *k = qobject_cast<QPushButton *>(w))
            k->setAutoDefault(false);
    }
    Navngi({{Picture1, "Picture1"},
            {HScroll1, "HScroll1"},
            {VScroll1, "VScroll1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command5, "Command5"},
            {Command6, "Command6"},
            {Label1, "Label1"}});

    Koble(Command1, &QPushButton::clicked, [this] { close(); });
    Koble(Command2, &QPushButton::clicked, &frm_Bilde::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Bilde::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Bilde::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Bilde::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Bilde::Command6_Click);
    Koble(HScroll1, &QScrollBar::valueChanged, &frm_Bilde::HScroll1_Change);
    Koble(VScroll1, &QScrollBar::valueChanged, &frm_Bilde::VScroll1_Change);
}

void frm_Bilde::Form_Load()
{
    XKord = 0;
    YKord = 0;
    VisBildeposisjon();
    settSidesteg(HeleBildet);
    Forste = true;
}

void frm_Bilde::VisDokumentasjonsbilde(const Dokumentasjonsoppforing &o)
{
    // A missing row is passed over in silence, a missing file gives a message; either way the
    // picture shown before stays.
    const Bildefil fil = FinnBildefil(m_art, o);
    if (fil.funn == Bildefil::Borte)
        msg::MsgBox(BorteMelding(), msg::vbInformation);
    if (fil.funn == Bildefil::IngenRad || fil.funn == Bildefil::Borte)
        return;
    m_bilde = LesDokumentasjonsbilde(fil.sti);
    // Square pictures get the narrow box too, and the picture is stretched to the box whatever its
    // proportions. Drawing with the old SW and SH still fills the new canvas, as extent and units
    // are equal; setting them afterwards ends any zoom.
    Picture1->SettStorrelse(m_bilde.width() > m_bilde.height() ? 13692 : 6092, 9132);
    Picture1->Tegn(m_bilde, 0, 0, Picture1->SW, Picture1->SH);
    Picture1->SW = Picture1->W();
    Picture1->SH = Picture1->H();
}

void frm_Bilde::VisBildeposisjon()
{
    const int n = m_liste.size();
    Command3->setEnabled(m_valgt != 0);
    Command2->setEnabled(m_valgt != n - 1);
    Label1->setText(QString::number(m_valgt + 1) + QLatin1Char('/') + QString::number(n));
}

// Both steps exceed the bars' range of 0-100, so one page click runs to the end. What differs is
// the handle, whose share is about step / (100 + step): nearly the whole bar for 32500, two thirds
// for 200.
void frm_Bilde::settSidesteg(int steg)
{
    HScroll1->setPageStep(steg);
    VScroll1->setPageStep(steg);
}

void frm_Bilde::tegnForskjovet() { Picture1->Tegn(m_bilde, XKord, YKord, Picture1->W(), Picture1->H()); }

void frm_Bilde::Command4_Click()
{
    Picture1->Tegn(m_bilde, 0, 0, Picture1->SW, Picture1->SH);
    Picture1->SW = Picture1->W();
    Picture1->SH = Picture1->H();
    settSidesteg(HeleBildet);
    XKord = 0;
    YKord = 0;
}

void frm_Bilde::Command5_Click()
{
    // The first magnification after Form_Load starts from the whole picture with the offsets at 0;
    // later ones go on from the current zoom and offsets.
    if (Forste) {
        Command4_Click();
        Forste = false;
    }
    ZoomPicture(0.9);
    settSidesteg(Forstorret);
}

void frm_Bilde::Command6_Click() { ZoomPicture(1.1); }

// A factor below 1 magnifies, as fewer units then span the box. One "+" and two "-" from a height
// of 9132 give 8218.8, 9040.7 and 9944.7; the last is no longer below 9132, so Command4_Click
// brings the whole picture back.
void frm_Bilde::ZoomPicture(double z)
{
    Picture1->SW *= z;
    Picture1->SH *= z;
    if (Picture1->SH < Picture1->H()) {
        settSidesteg(Forstorret);
        tegnForskjovet();
        return;
    }
    Command4_Click();
}

void frm_Bilde::HScroll1_Change()
{
    // Moving the bar right shifts the picture left, hence the minus: at 50 with a width of 13692
    // the offset is -6846. It is in the units of Tegn, so the shift in pixels grows with the zoom.
    XKord = kord(-(HScroll1->value() / 100.0 * Picture1->W()));
    tegnForskjovet();
}

void frm_Bilde::VScroll1_Change()
{
    YKord = kord(-(VScroll1->value() / 100.0 * Picture1->H()));
    tegnForskjovet();
}

// `til` must be an index of m_liste, which both callers test first. m_velg may be empty, and
// calling an empty std::function throws.
void frm_Bilde::steg(int til)
{
    m_valgt = til;
    if (m_velg)
        m_velg(til);
    VisDokumentasjonsbilde(m_liste.at(til));
    VisBildeposisjon();
}

void frm_Bilde::Command2_Click()
{
    if (m_valgt + 1 < m_liste.size())
        steg(m_valgt + 1);
    else
        QApplication::beep();
}

void frm_Bilde::Command3_Click()
{
    if (m_valgt <= 0)
        QApplication::beep();
    else
        steg(m_valgt - 1);
}

}  // namespace tj
