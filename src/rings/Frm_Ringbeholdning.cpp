#include "rings/Frm_Ringbeholdning.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "rings/Ringbeholdning.h"
#include "rings/frm_Fjern_Ringer.h"
#include "rings/frm_Nye_Ringer.h"
#include "rings/frm_Overforing_Av_ringer.h"
#include "rings/frm_RingDetaljer.h"
#include "rings/frm_Ringlister.h"
#include "common/ui/OversettSkjema.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// The pointer of one window or control while a job of its own runs.
class Ventepeker {
public:
    explicit Ventepeker(QWidget *w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    ~Ventepeker() { m_w->unsetCursor(); }

private:
    QWidget *m_w;
};

// A sorted combo box: the entry takes its place in the alphabet.
void leggTilSortert(QComboBox *c, const QString &tekst)
{
    int i = 0;
    while (i < c->count() && QString::compare(c->itemText(i), tekst, Qt::CaseInsensitive) <= 0)
        ++i;
    c->insertItem(i, tekst);
}

}  // namespace

Frm_Ringbeholdning::Frm_Ringbeholdning()
{
    setObjectName(QStringLiteral("Frm_Ringbeholdning"));
    setWindowTitle(QStringLiteral(" "));

    Frame1 = new QGroupBox(QStringLiteral("Ringbeholdning"), this);
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(true);
    Label1 = new QLabel(QStringLiteral("Antall ringer"), Frame1);
    Label3 = new QLabel(Frame1);
    Label2 = new QLabel(QStringLiteral("Antall ringserier"), Frame1);
    Label4 = new QLabel(Frame1);
    for (QLabel *l : {Label3, Label4})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *l1 = new QVBoxLayout(Frame1);
    l1->addWidget(List1, 1);
    auto *tall = new QGridLayout;
    tall->addWidget(Label1, 0, 0);
    tall->addWidget(Label3, 0, 1);
    tall->addWidget(Label2, 1, 0);
    tall->addWidget(Label4, 1, 1);
    l1->addLayout(tall);

    Frame2 = new QGroupBox(QStringLiteral("Filtre"), this);
    Frame3 = new QGroupBox(QStringLiteral("Ringmerkere"), Frame2);
    Combo2 = new QComboBox(Frame3);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    (new QVBoxLayout(Frame3))->addWidget(Combo2);
    Frame4 = new QGroupBox(QStringLiteral("Ringserier"), Frame2);
    Combo3 = new QComboBox(Frame4);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    (new QVBoxLayout(Frame4))->addWidget(Combo3);
    Frame5 = new QGroupBox(QStringLiteral("Registrert dato"), Frame2);
    auto *l5 = new QVBoxLayout(Frame5);
    const QStringList datoer{QStringLiteral("Ikke valgt"), QStringLiteral("I dag"),
                             QStringLiteral("I løpet av siste uke"), QStringLiteral("I løpet av siste måned"),
                             QStringLiteral("I løpet av det siste året"), QStringLiteral("Mer enn ett år")};
    Option.resize(7);
    for (int i = 1; i <= 6; ++i) {
        Option[i] = new QRadioButton(datoer[i - 1], Frame5);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        l5->addWidget(Option[i]);
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
    }
    Option[1]->setChecked(true);
    auto *l2 = new QVBoxLayout(Frame2);
    l2->addWidget(Frame3);
    l2->addWidget(Frame4);
    l2->addWidget(Frame5);
    l2->addStretch();

    Frame6 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    auto *l6 = new QVBoxLayout(Frame6);
    auto knapp = [&](const char *navn, const QString &tekst) {
        auto *b = new QPushButton(tekst, Frame6);
        b->setObjectName(QLatin1String(navn));
        b->setAutoDefault(false);
        l6->addWidget(b);
        return b;
    };
    Command2 = knapp("Command2", QStringLiteral("&Nye ringer"));
    Command4 = knapp("Command4", QStringLiteral("&Ringspesifikasjon"));
    Command1 = knapp("Command1", QStringLiteral("&Stryke ringer"));
    Command3 = knapp("Command3", QStringLiteral("&Overføre ringer"));
    Command5 = knapp("Command5", QStringLiteral("Sø&k etter ringnummer"));
    Command6 = knapp("Command6", QStringLiteral("&Avslutt ringbeholdning"));
    l6->addStretch();

    auto *top = new QHBoxLayout(this);
    top->addWidget(Frame1, 3);
    top->addWidget(Frame2, 2);
    top->addWidget(Frame6, 1);
    resize(860, 480);

    connect(Combo2, &QComboBox::activated, this, &Frm_Ringbeholdning::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &Frm_Ringbeholdning::Combo3_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Frm_Ringbeholdning::List1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Frm_Ringbeholdning::Command6_Click);

    // The stock search window and the centre's transfer window are not part of this program yet.
    Command5->setEnabled(false);
    if (erSentralen() && Ordning != QLatin1String("ZUK"))
        Command3->setEnabled(false);

    // Loading: no condition, and in the centre's profile of the national edition an empty window.
    if (!(erSentralen() && erNasjonalUtgave())) {
        RingbeholdningSQL = AlleRingerSQL();
        RingbeholdningParametre.clear();
        ApneRingbeholdning();
        if (rsRingbeholdning.RecordCount() > 0) {
            List1->clear();
    List1->addItems(Ringintervaller(rsRingbeholdning));
            FyllFilterlister();
        }
        Label4->setText(QString::number(List1->count()));
        Label3->setText(QString::number(rsRingbeholdning.RecordCount()));
        rsRingbeholdning.MoveFirst();
    }
    if (erEnkeltmerker())
        Command3->setVisible(false);
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

QString Frm_Ringbeholdning::ValgtRingserie() const
{
    const auto valgt = List1->selectedItems();
    return valgt.isEmpty() ? QString() : valgt.first()->text();
}

QString Frm_Ringbeholdning::ValgtInnehaver() const { return KodeFraListetekst(Combo2->currentText()); }

void Frm_Ringbeholdning::OppdaterRingliste()
{
    QStringList vilkar;
    QVariantList verdier;
    for (const Vilkar *v : {&m_innehaver, &m_serie, &m_dato}) {
        if (v->sql.isEmpty())
            continue;
        vilkar << v->sql;
        verdier << v->verdier;
    }
    RingbeholdningSQL = QStringLiteral("Select * from rings");
    if (!vilkar.isEmpty())
        RingbeholdningSQL += QStringLiteral(" where ") + vilkar.join(QStringLiteral(" and "));
    RingbeholdningSQL += QStringLiteral(" order by NoInst, NoNumber");
    RingbeholdningParametre = verdier;
    ApneRingbeholdning();
    List1->clear();
    List1->addItems(Ringintervaller(rsRingbeholdning));
    tell();
    repaint();
}

void Frm_Ringbeholdning::FyllFilterlister()
{
    Combo2->clear();
    Combo3->clear();
    Combo2->addItem(T(QStringLiteral("Ingen valgte")));
    Combo3->addItem(T(QStringLiteral("Ingen valgte")));
    db::Recordset koder(cnRingdata, QStringLiteral("Select NoLicenseCode from rings group by NoLicenseCode"));
    for (; !koder.eof(); koder.MoveNext()) {
        const QString kode = koder.text(QStringLiteral("NoLicenseCode"));
        if (!kode.trimmed().isEmpty())
            leggTilSortert(Combo2, LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'));
    }
    db::Recordset serier(cnRingdata,
                         QStringLiteral("Select NoInst, NoSerie from rings group by NoInst, NoSerie order by NoInst, NoSerie"));
    for (; !serier.eof(); serier.MoveNext())
        Combo3->addItem(serier.text(QStringLiteral("NoInst")) + QLatin1Char(' ') + serier.text(QStringLiteral("NoSerie")));
    Combo2->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    if (serier.RecordCount() == 0)
        return;
    ApneRingbeholdning();
}

void Frm_Ringbeholdning::tell()
{
    Label4->setText(QString::number(List1->count()));
    Label3->setText(QString::number(rsRingbeholdning.RecordCount()));
}

void Frm_Ringbeholdning::Combo2_Click()
{
    Ventepeker v(this);
    const QString valgt = Combo2->currentText();
    if (valgt == T(QStringLiteral("Ingen valgte")))
        m_innehaver = {};
    else
        m_innehaver = {QStringLiteral("NoLicenseCode = ?"), {KodeFraListetekst(valgt)}};
    OppdaterRingliste();
}

void Frm_Ringbeholdning::Combo3_Click()
{
    const QString valgt = Combo3->currentText();
    if (OversettTilNorsk(valgt, Spraak) == QLatin1String("Ingen valgte"))
        m_serie = {};
    else
        // The whole series from the fifth character: a series may have more than two letters.
        m_serie = {QStringLiteral("NoInst = ? and NoSerie = ?"), {valgt.left(3).trimmed(), valgt.mid(4)}};
    OppdaterRingliste();
}

void Frm_Ringbeholdning::Option_Click(int index)
{
    Ventepeker v(this);
    static const int dager[] = {0, 0, 0, 7, 30, 365, 365};
    static const char *operator_[] = {"", "", "=", ">", ">", ">=", "<"};
    if (index <= 1 || index > 6) {
        m_dato = {};
    } else {
        const QString d = QDate::currentDate().addDays(-dager[index]).toString(QStringLiteral("yyyyMMdd"));
        const QString op = QLatin1String(operator_[index]);
        // A ring exactly a year old counts as within the last year, so that it shows in one of
        // the two year filters.
        if (SqlServerModus)
            m_dato = {QStringLiteral("format(NoDate, 'yyyymmdd') ") + op + QStringLiteral(" ?"), {d}};
        else
            m_dato = {QStringLiteral("val(format(NoDate, 'yyyymmdd')) ") + op + QStringLiteral(" ?"), {d.toLongLong()}};
    }
    OppdaterRingliste();
}

void Frm_Ringbeholdning::List1_DblClick()
{
    const Ringserielinje run = DelRingserielinje(ValgtRingserie());
    if (!run.gyldig())
        return;
    QStringList linjer;
    {
        Ventepeker v(List1);
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select * from rings where NoInst = ? and NoNumber >= ? and NoNumber <= ? "
                                        "order by NoNumber"),
                         {run.inst, EURINGRingnummer(run.forste), EURINGRingnummer(run.siste)});
        QList<Beholdningsrad> rader;
        for (; !rs.eof(); rs.MoveNext())
            rader.append({rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoSerie")),
                          rs.text(QStringLiteral("NoNumber")), rs.text(QStringLiteral("NoLicenseCode"))});
        linjer = Ringspesifikasjon(run.inst, rader, RingMetall, LisensTekst, T(QStringLiteral("Innehaver")));
    }
    auto *d = ui::Forms::get<frm_RingDetaljer>();
    d->List1->addItems(linjer);
    d->exec();
    ui::Forms::unload<frm_RingDetaljer>();
}

void Frm_Ringbeholdning::Command2_Click()
{
    {
        Ventepeker v(this);
        db::Recordset rs(cnProfil, QStringLiteral("Select * from profiltabell where len(lisenskode) > 0"));
        if (rs.eof()) {
            msg::MsgBox(T(QStringLiteral("Du må sette opp ringmerkere (deg selv?) og merkingsgrupper (din gruppe?) før "
                                        "du kan legge inn nye ringer. Gå til 'Brukerprofil' i hovedmenyen.")),
                       msg::vbInformation);
            return;
        }
        ui::Forms::get<frm_Nye_Ringer>()->exec();
        ui::Forms::unload<frm_Nye_Ringer>();
    }
    if (!erSentralen()) {
        FyllFilterlister();
        tell();
        repaint();
    }
}

void Frm_Ringbeholdning::Command4_Click()
{
    if (erSentralen())
        return;
    Ventepeker v(Command4);
    ui::Forms::get<frm_Ringlister>()->exec();
    ui::Forms::unload<frm_Ringlister>();
}

void Frm_Ringbeholdning::Command1_Click()
{
    if (erSentralen() && erNasjonalUtgave()) {
        msg::MsgBox(QStringLiteral("Ikke mulig med denne profilen."), msg::vbInformation);
        return;
    }
    if (ValgtRingserie().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en ringserie.")), msg::vbInformation);
        return;
    }
    ui::Forms::get<frm_Fjern_Ringer>()->exec();
    ui::Forms::unload<frm_Fjern_Ringer>();
    List1->clear();
    List1->addItems(Ringintervaller(rsRingbeholdning));
    FyllFilterlister();
    tell();
}

void Frm_Ringbeholdning::Command3_Click()
{
    // The centre of the national edition has a transfer window of its own (not built yet; the
    // button is disabled for it).
    if (erSentralen() && Ordning != QLatin1String("ZUK"))
        return;
    if (ValgtRingserie().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Velg først ringserien som skal overføres.")), msg::vbInformation);
        return;
    }
    ui::Forms::get<frm_Overforing_Av_ringer>()->exec();
    ui::Forms::unload<frm_Overforing_Av_ringer>();
    OppdaterRingliste();
    List1->clear();
    List1->addItems(Ringintervaller(rsRingbeholdning));
    FyllFilterlister();
    tell();
    repaint();
}

void Frm_Ringbeholdning::Command5_Click()
{
    // The stock search window comes with the ring look-up; the button waits for it.
}

void Frm_Ringbeholdning::Command6_Click() { ui::Forms::unload<Frm_Ringbeholdning>(); }

void Frm_Ringbeholdning::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<Frm_Ringbeholdning>();
}

}  // namespace tj
