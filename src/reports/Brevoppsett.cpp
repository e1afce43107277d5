/*
 * Describes nine letter pages as data: each is a Brevoppsett, a size and a list of placed fields
 * with text, font and alignment. Bygger collects the fields row by row. Four pages have a function
 * of their own, while five go through lagEnkeltbrev, which lays out an Enkeltbrev table. The frm_
 * functions build their page at the first call and keep it unchanged for the rest of the run, and
 * Alle and Oppsett reach the same objects. Within a page a field is found by its name through
 * finn, so names must not repeat there.
 */
#include "reports/Brevoppsett.h"

namespace tj::brev {

namespace {

// These are the names of the design. Skriftfamilie at the end of the file turns both into
// Liberation Sans.
constexpr const char *kSans = "MS Sans Serif";
constexpr const char *kArial = "Arial";

// The starting font of a new field. Italic is not part of it and is set through Bygger::f.
struct Skrift {
    const char *navn;
    double punkt;
    bool fet;
};

// Writes a page row by row: a fixed text takes the page's font of fixed texts, a filled label
// the font of filled labels; the modifiers change the row written last.
class Bygger {
public:
    // `navn` becomes the page's name, which Oppsett searches by. The size is in the same unit as
    // the positions of the fields.
    Bygger(const char *navn, int bredde, int hoyde, Skrift fast, Skrift verdi) : m_fast(fast), m_verdi(verdi)
    {
        m_o.navn = QString::fromLatin1(navn);
        m_o.bredde = bredde;
        m_o.hoyde = hoyde;
    }

    // The arguments after the name are left, top, width and height, in that order throughout the
    // builder. The field is marked `fast`, which tells fixed text from a label with changing
    // content.
    Bygger &t(const char *navn, int l, int t, int b, int h, const QString &tekst)
    {
        legg(navn, l, t, b, h, m_fast).tekst = tekst;
        m_o.felt.last().fast = true;
        return *this;
    }
    // `fast` is left at its default here. A text given along is stored as the field's content;
    // without one the field is empty.
    Bygger &v(const char *navn, int l, int t, int b, int h, const QString &tekst = {})
    {
        legg(navn, l, t, b, h, m_verdi).tekst = tekst;
        return *this;
    }
    Bygger &bilde(const char *navn, int l, int t, int b, int h, const char *fil)
    {
        // The picture is named in `tekst`, so that member must be read together with `type`. The
        // font set by legg has no meaning for a picture.
        Felt &f = legg(navn, l, t, b, h, m_verdi);
        f.type = Felttype::Bilde;
        f.tekst = QString::fromLatin1(fil);
        return *this;
    }
    Bygger &linje(const char *navn, int fra, int til, int y, bool stiplet = false)
    {
        // Takes the two ends and stores left and width: from 240 to 11040 gives a width of 10800.
        // The height is 0, so the lines are horizontal.
        Felt &f = legg(navn, fra, y, til - fra, 0, m_verdi);
        f.type = Felttype::Linje;
        f.stiplet = stiplet;
        return *this;
    }
    // A fixed heading and its empty value label on one row.
    Bygger &rad(const char *hode, const QString &tekst, int l1, int b1, const char *verdi, int l2, int b2, int topp,
                int h = 255)
    {
        // `h` applies to the value, while the heading keeps 255. The value is added last, so a
        // modifier chained after rad changes the value and not the heading.
        t(hode, l1, topp, b1, 255, tekst);
        return v(verdi, l2, topp, b2, h);
    }
    Bygger &f(const char *navn, double punkt, bool fet = false, bool kursiv = false)
    {
        // Sets all four properties, not just the ones named in the call. On a fixed text that
        // starts bold, .f(kSans, 9.75) therefore also turns bold off. Like the other modifiers it
        // needs a field to be there already, since last() on an empty list is not valid.
        Felt &s = m_o.felt.last();
        s.skrift = QString::fromLatin1(navn);
        s.punkt = punkt;
        s.fet = fet;
        s.kursiv = kursiv;
        return *this;
    }
    Bygger &hoyre() { return just(Justering::Hoyre); }
    Bygger &senter() { return just(Justering::Senter); }
    Bygger &bryt()
    {
        // Lets a long text run over several lines inside its box. The box does not grow, so its
        // height must be chosen to fit.
        m_o.felt.last().bryt = true;
        return *this;
    }
    Bygger &hode(Brevhode h)
    {
        // Marks a field that belongs to the letterhead or the footer, so it can be told by its
        // kind and not by its name, which differs between pages.
        m_o.felt.last().hode = h;
        return *this;
    }
    // The letterhead of the older pages: emblem, institution name and "Merkesentralen" beside it.
    Bygger &brevhode(const char *navn, int l, int t, const char *merke, int l2, int t2)
    {
        // The parameter `t` hides the method of the same name, hence this->t.
        this->t(navn, l, t, 4335, 495, {}).f(kSans, 13.5, true).hode(Brevhode::Institusjon);
        // The institution name is no fixed text, though it was added as one. This must come before
        // the next row is added, because last() would then be the "Merkesentralen" label.
        m_o.felt.last().fast = false;
        return this->t(merke, l2, t2, 2535, 255, QStringLiteral("Merkesentralen")).f(kSans, 9.75);
    }
    Bygger &bunntekst(const char *navn, int l, int t, int b, Brevhode h = Brevhode::Bunntekst)
    {
        // Regular weight and italic. The kind can be changed because the reminder page has a
        // footer of its own.
        return v(navn, l, t, b, 255).f(kSans, 9.75, false, true).hode(h);
    }

    // Gives out a copy, so the finished page does not depend on the builder.
    Brevoppsett bygg() const { return m_o; }

private:
    // The returned reference is good until the next field is appended, as the list may then move
    // its elements. Type, alignment, wrapping, dashing and letterhead kind stay at the defaults of
    // Felt until a modifier sets them.
    Felt &legg(const char *navn, int l, int t, int b, int h, Skrift s)
    {
        Felt f;
        f.navn = QString::fromLatin1(navn);
        f.venstre = l;
        f.topp = t;
        f.bredde = b;
        f.hoyde = h;
        f.skrift = QString::fromLatin1(s.navn);
        f.punkt = s.punkt;
        f.fet = s.fet;
        m_o.felt << f;
        return m_o.felt.last();
    }
    Bygger &just(Justering j)
    {
        m_o.felt.last().justering = j;
        return *this;
    }

    Brevoppsett m_o;
    Skrift m_fast;
    Skrift m_verdi;
};

// The texts are UTF-8 in the source. The ø of "Kjønn" takes two bytes there and has to be decoded
// as one character.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

Brevoppsett lagUtskriftsskjema()
{
    // Headings start bold in MS Sans Serif and values regular in Arial. The calls to f below are
    // the exceptions.
    Bygger b("frm_Utskriftsskjema", 11370, 16665, {kSans, 9.75, true}, {kArial, 9.75, false});
    b.bilde("Image2", 360, 120, 1635, 1455, Logo);
    // The sender's four lines start at 2400, to the right of the logo, which ends at 360 + 1635 =
    // 1995.
    b.v("lbl_SentralNavn", 2400, 120, 6735, 375).f(kSans, 12);
    b.bilde("Image3", 9540, 120, 1545, 1500, Ringbilde);
    b.v("lbl_SentralAdresse", 2400, 525, 6855, 375).f(kSans, 12);
    b.v("lbl_SentralPoststed", 2400, 915, 6855, 375).f(kSans, 12);
    b.v("lbl_SentralLand", 2400, 1320, 4815, 375).f(kSans, 12);
    // The addressee's block on the left ends at 360 + 7935 = 8295 at most, clear of the date and
    // reference headings at 8520.
    b.v("lbl_Navn", 360, 1920, 7935, 255).f(kSans, 9.75, true);
    b.t("Label38", 8520, 2040, 615, 255, u("Dato")).f(kSans, 9.75);
    // Right-aligned to the same edge as the reference below: 9600 + 1455 and 9120 + 1935 both make
    // 11055.
    b.v("lbl_Dato", 9600, 2040, 1455, 255).hoyre();
    b.v("lbl_Adresse1", 360, 2160, 7815, 255).f(kSans, 9.75);
    b.v("lbl_Adresse2", 360, 2400, 7935, 255).f(kSans, 9.75);
    b.t("Label39", 8520, 2400, 735, 255, u("Ref.")).f(kSans, 9.75);
    b.v("lbl_Referanse", 9120, 2400, 1935, 255).hoyre();
    b.v("lbl_Poststed", 360, 2640, 7815, 255).f(kSans, 9.75);
    b.v("lbl_Land", 360, 3000, 7935, 255).f(kSans, 9.75);
    // This heading and the message below are added with t() and are marked `fast`, although their
    // names begin with lbl_ like those of the value labels.
    b.t("lbl_Overskrift", 240, 3480, 6735, 375, u("Gjenfunnsmelding")).f(kSans, 12, true);
    b.t("lbl_Melding", 240, 4080, 10815, 615, u("Melding til mottager")).f(kSans, 9.75);
    b.t("Label6", 240, 4920, 10815, 375, u("Merkingsdata")).f(kSans, 12);
    b.linje("Line1", 240, 11040, 5400);
    // The ringing section uses rows 360 apart, with headings at 240 and values at 3000. A heading
    // of 2535 ends at 2775 and leaves a gap. Wing and weight make a second pair of columns at 9000
    // and 10080.
    b.t("Label7", 240, 5520, 2535, 255, u("Ringnummer "));
    b.v("lbl_RingNummer", 3000, 5520, 1335, 255);
    b.t("Label25", 4560, 5520, 1215, 255, u("Fargekode"));
    b.v("lbl_FargeKode", 5880, 5520, 3015, 255);
    b.t("Label17", 9000, 5520, 855, 255, u("Vinge:"));
    b.v("lbl_Vinge", 10080, 5520, 855, 255).hoyre();
    b.t("Label8", 240, 5880, 2535, 255, u("Art"));
    b.v("lbl_Art", 3000, 5880, 5895, 255);
    b.t("Label18", 9000, 5880, 855, 255, u("Vekt:"));
    b.v("lbl_Vekt", 10080, 5880, 855, 255).hoyre();
    b.t("Label16", 240, 6240, 2535, 255, u("Alder/Kjønn"));
    b.v("lbl_Alder_Kjonn", 3000, 6240, 5055, 255);
    b.t("Label9", 240, 6600, 2535, 255, u("Merkingsdato"));
    // One row holds five fields from here: the date ends at 4455, the time heading runs from 4560
    // to 5655, the time from 5760 to 6495, and the accuracy takes the rest up to 11055.
    b.v("lbl_Dato_R", 3000, 6600, 1455, 255);
    b.t("Label19", 4560, 6600, 1095, 255, u("Tidspunkt"));
    b.v("lbl_Tid_Merking", 5760, 6600, 735, 255);
    b.v("lbl_Noyaktighet", 6720, 6600, 4335, 255);
    b.t("Label10", 240, 6960, 2535, 255, u("Merkelokalitet"));
    b.v("lbl_MerkePlass", 3000, 6960, 8055, 255);
    b.t("Label11", 240, 7320, 2535, 255, u("Koordinater"));
    b.v("lbl_Koordinater", 3000, 7320, 2415, 255);
    b.v("lbl_KoordNoyaktighet", 5640, 7320, 5415, 255);
    b.t("Label12", 240, 7680, 2535, 255, u("Status"));
    b.v("lbl_Status", 3000, 7680, 8055, 255);
    b.t("Label13", 240, 8040, 2535, 255, u("Fangstmetode"));
    b.v("lbl_FangstMetode", 3000, 8040, 8055, 255);
    b.t("Label14", 240, 8400, 2535, 255, u("Ringmerker/gruppe"));
    b.v("lbl_Ringmerker", 3000, 8400, 8055, 255);
    b.t("Label37", 240, 8760, 2535, 255, u("Kommentar"));
    // Higher than the other rows to hold two lines; it ends at 9255, before the next section's
    // heading at 9480.
    b.v("lbl_Kommentar_Merking", 3000, 8760, 8055, 495);
    b.t("Label15", 240, 9480, 10815, 375, u("Gjenfunnsdata")).f(kSans, 12);
    b.linje("Line2", 240, 11040, 9960);
    // The recovery section repeats the headings of the ringing section, with values at 2880
    // instead of 3000. Fields that occur in both carry other names here, such as lbl_Art2 beside
    // lbl_Art, since finn stops at the first match.
    b.t("Label1", 240, 10080, 2535, 255, u("Art"));
    b.v("lbl_Art2", 2880, 10080, 5655, 255);
    b.t("Label27", 9000, 10080, 855, 255, u("Vinge:"));
    b.v("lbl_Vinge2", 9960, 10080, 855, 255).hoyre();
    b.t("Label2", 240, 10440, 2295, 255, u("Alder/Kjønn"));
    b.v("lbl_alder_Kjonn2", 2880, 10440, 2055, 255);
    b.t("Label34", 5040, 10440, 1215, 255, u("Fargekode"));
    b.v("lbl_FargeKode2", 6360, 10440, 2415, 255);
    b.t("Label26", 9000, 10440, 855, 255, u("Vekt:"));
    b.v("lbl_Vekt2", 9960, 10440, 855, 255).hoyre();
    b.t("Label3", 240, 10800, 2535, 255, u("Gjenfunnsdato"));
    b.v("lbl_Dato_Gjenfunn", 2880, 10800, 1455, 255);
    b.t("Label35", 4560, 10800, 1095, 255, u("Tidspunkt"));
    b.v("lbl_Tidspunkt2", 5760, 10800, 855, 255);
    b.v("lbl_Noyaktighet_Gjenfunn", 6840, 10800, 2895, 255);
    b.t("Label20", 240, 11160, 2535, 255, u("Gjenfunnsplass"));
    b.v("lbl_GjenfunnsLokalitet", 2880, 11160, 8055, 255);
    b.t("Label21", 240, 11520, 2535, 255, u("Koordinater"));
    b.v("lbl_Koordinater2", 2880, 11520, 2415, 255);
    b.v("lbl_KoordinatNoy2", 5520, 11520, 5535, 255);
    b.t("Label22", 240, 11880, 2535, 255, u("Status"));
    b.v("lbl_Status2", 2880, 11880, 7335, 255);
    b.t("Label4", 240, 12240, 1215, 255, u("Forhold"));
    b.v("lbl_Forhold", 2880, 12240, 8055, 255);
    b.t("Label23", 240, 12600, 2535, 255, u("Omstendigheter"));
    // Two lines high: 12600 + 495 = 13095, so the next row can begin at 13200. A greater height
    // would need the rows below moved.
    b.v("lbl_Omstengigheter", 2880, 12600, 8055, 495);
    b.t("Label24", 240, 13200, 2535, 255, u("Finner"));
    b.v("lbl_Finner", 2880, 13200, 8055, 255);
    b.t("Label5", 240, 13560, 2535, 255, u("Ringmerker/gruppe"));
    b.v("lbl_Ringmerker_Gjenfunn", 2880, 13560, 8055, 255);
    b.t("Label41", 240, 14040, 2535, 255, u("Kommentar"));
    // Ends at 14040 + 615 = 14655, just above the dashed line at 14760.
    b.v("lbl_Kommentar_Gjenfunn", 2880, 14040, 8055, 615);
    // The two dashed lines, here and at 15480, frame the strip with distance, direction, time,
    // number of controls and the Euring code. The solid lines stand under the section headings.
    b.linje("Line3", 240, 11040, 14760, true);
    b.t("Label28", 240, 14880, 975, 255, u("Distanse: "));
    b.v("lbl_Distanse", 1320, 14880, 855, 255);
    b.t("Label29", 2280, 14880, 975, 255, u("Retning:"));
    b.v("lbl_Retning", 3240, 14880, 615, 255);
    b.t("Label30", 3960, 14880, 855, 255, u("Tid:"));
    b.v("lbl_Tid", 4800, 14880, 3975, 255);
    b.t("Label32", 9000, 14880, 1575, 255, u("Ant. kontroller:"));
    // Narrow on purpose of the layout: 10680 + 255 = 10935, the same right edge as the Euring code
    // below at 1560 + 9375.
    b.v("lbl_AntKontroller", 10680, 14880, 255, 255).hoyre();
    b.t("Label31", 240, 15120, 1215, 255, u("Euringkode:")).f(kSans, 8.25, true);
    b.v("lbl_EuringKode", 1560, 15120, 9375, 255).f(kArial, 8.25).senter();
    b.linje("Line4", 240, 11040, 15480, true);
    // Holds a single space, not an empty text, and is centred in a box that ends at 16215, inside
    // the page height of 16665.
    b.v("Label33", 240, 15600, 10695, 615, u(" ")).f(kSans, 9.75).senter();
    return b.bygg();
}

Brevoppsett lagUtskriftSentral()
{
    // Headings and values share one font here and differ in weight alone.
    Bygger b("frm_Utskrift_Sentral", 10410, 15300, {kSans, 9.75, true}, {kSans, 9.75, false});
    b.bilde("Image3", 120, 240, 1095, 1335, Emblem);
    // Adds two fields under this page's own names: Label24 is the institution and Label23 the
    // "Merkesentralen" line.
    b.brevhode("Label24", 1440, 360, "Label23", 1440, 960);
    b.bilde("Image2", 6600, 480, 2655, 4935, Trekkbilde);
    b.v("lbl_Navn", 360, 2160, 5775, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12, true);
    b.v("lbl_Adresse", 360, 2520, 6495, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    b.v("lbl_Postnummer", 360, 2880, 6375, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    b.v("lbl_Land", 360, 3240, 6255, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    b.t("Label20", 360, 4200, 855, 255, u("Date"));
    b.v("lbl_Dato", 1680, 4200, 1695, 255);
    b.t("Label21", 360, 4560, 1095, 255, u("Reference"));
    b.v("lbl_Referanse", 1680, 4560, 1815, 255);
    b.t("Label1", 360, 5040, 6735, 495, u("Recovered bird ")).f(kSans, 13.5, true);
    b.t("Label2", 360, 5640, 1815, 375, u("Dear colleagues,"));
    // The text is wider than its box and needs bryt; the 735 of height must hold the wrapped
    // lines. The call to f takes away the bold that fixed texts start with.
    b.t("Label3", 360, 6000, 8895, 735,
        u("This is a recovery report of a bird concerning your scheme or country. Please inform us if If you notice "
          "any errors in the data."))
        .f(kSans, 9.75)
        .bryt();
    // The ringing rows lie 240 apart, with headings at 360 and values at 4080. A row that is put
    // in has to shift the tops of those below, as positions are absolute.
    b.rad("Label4", u("Ringnumber"), 360, 1935, "lbl_RingNummer", 4080, 1455, 6840);
    b.rad("Label28", u("Species"), 360, 1935, "lbl_Art", 4080, 5415, 7080);
    b.rad("Label5", u("Sex"), 360, 1935, "lbl_Kjonn", 4080, 1455, 7320);
    b.rad("Label6", u("Age"), 360, 1935, "lbl_Alder", 4080, 1455, 7560);
    b.rad("Label7", u("Date (ringing)"), 360, 1935, "lbl_Ring_dato", 4080, 1455, 7800);
    b.rad("Label8", u("Ringing locality"), 360, 1935, "lbl_ring_Lokalitet", 4080, 5655, 8040);
    b.rad("Label10", u("Country/county/municipality"), 360, 3015, "lbl_Ring_fylke", 4080, 3615, 8280);
    b.rad("Label11", u("Coordinates"), 360, 1935, "lbl_Ring_Koordinater", 4080, 4935, 8520);
    b.rad("Label9", u("Group/ringer"), 360, 1935, "lbl_Ringmerker", 4080, 2415, 8760);
    // The value is 495 high and ends at 9495, which leaves room above the dividing line at 9720.
    b.rad("Label27", u("Comments"), 360, 1935, "lbl_Merking_Kommentar", 4080, 5895, 9000, 495);
    b.linje("Line2", 360, 10080, 9720);
    b.rad("Label12", u("Date (recovery)"), 360, 1935, "lbl_Gjenfunn_dato", 4080, 1815, 9960);
    // Stands on the row of the recovery date, to the right of its value, which ends at 4080 + 1815
    // = 5895.
    b.v("lbl_Gjenfunn_DatoSikkerhet", 6240, 9960, 3975, 255);
    b.rad("Label13", u("Recovery locality"), 360, 1935, "lbl_Gjenfunn_Lokalitet", 4080, 5775, 10200);
    b.rad("Label14", u("Country/county/municipality"), 360, 3255, "lbl_Gjenfunn_Fylke", 4080, 6015, 10440);
    b.rad("Label30", u("Sex"), 360, 3255, "lbl_Gjenfunn_Kjønn", 4080, 5175, 10680);
    b.rad("Label31", u("Age"), 360, 3255, "lbl_Gjenfunn_Alder", 4080, 5055, 10920);
    b.rad("Label15", u("Coordinates"), 360, 1935, "lbl_Gjenfunn_Koordinater", 4080, 5055, 11160);
    b.rad("Label25", u("Condition"), 360, 2295, "lbl_Tilstand", 4080, 6015, 11400);
    // The value ends at 11760 + 495 = 12255, so the next row waits until 12480 instead of
    // following at 240.
    b.rad("Label22", u("Circumstances"), 360, 2295, "lbl_Funnomstendigheter", 4080, 5895, 11760, 495);
    b.rad("Label16", u("Distance from ringing site"), 360, 3255, "lbl_Avstand", 4080, 5655, 12480);
    b.rad("Label17", u("Direction from ringing site"), 360, 2655, "lbl_Retning", 4080, 5655, 12720);
    b.rad("Label18", u("Elapsed time"), 360, 3375, "lbl_Tid", 4080, 5775, 12960);
    // The largest box of the page: it ends at 13200 + 1095 = 14295, and the closing line is at
    // 14400.
    b.rad("Label26", u("Comments"), 360, 3375, "lbl_Kommentar", 4080, 5655, 13200, 1095);
    b.linje("Line1", 360, 10080, 14400);
    b.bunntekst("Label19", 480, 14520, 10215);
    return b.bygg();
}

Brevoppsett lagPurring()
{
    Bygger b("frm_Purring_merkedata", 10965, 13935, {kSans, 9.75, true}, {kSans, 9.75, false});
    // This page has a banner in place of the emblem, so brevhode() is not used. The
    // "Merkesentralen" label below lies within the banner's area, which spans 360 to 5235 across
    // and 240 to 1710 down.
    b.bilde("Image1", 360, 240, 4875, 1470, Banner);
    b.t("Label23", 1680, 960, 2535, 255, u("Merkesentralen")).f(kSans, 9.75);
    b.v("lbl_Navn", 360, 2040, 5775, 375, u("Ringmerkingsgruppe")).f(kSans, 12, true);
    b.v("lbl_Adresse", 360, 2400, 6495, 375, u("Postboks 1")).f(kSans, 12);
    b.v("lbl_Postnummer", 360, 2760, 6375, 375, u("0000 Sted")).f(kSans, 12);
    b.t("Label20", 7080, 2040, 1215, 255, u("Dato"));
    b.v("lbl_Dato", 8400, 2040, 1695, 255);
    b.t("Label21", 7080, 2400, 1215, 255, u("Referanse"));
    b.v("lbl_Referanse", 8400, 2400, 1695, 255);
    b.t("Label1", 360, 4440, 6735, 495, u("Manglende merkedata")).f(kSans, 13.5, true);
    // Wrapped in a box of 972, which ends at 6132; the rows begin at 6480.
    b.t("Label3", 360, 5160, 8892, 972,
        u("Det er rapportert et gjenfunn til merkesentralen hvor vi mangler merkedata. Ifølge vårt arkiv er ringen "
          "utlevert til deg/dere, og vi ber om at merkedataene snarest blir rapportert inn til sentralen. Nedenfor "
          "er det ført opp data angående gjenfunnet.    "))
        .f(kSans, 9.75)
        .bryt();
    // The value of the ring number is named Label4 here, and the circumstances further down
    // Label5. On other pages Label4 is the heading of the ring number, so a name has to be looked
    // up with its page in mind.
    b.rad("Label2", u("Ringnummer"), 360, 3495, "Label4", 4080, 3855, 6480);
    b.v("lbl_Land", 5280, 6840, 1455, 255);
    b.rad("Label12", u("Gjenfunnsdato"), 360, 3495, "lbl_Gjenfunn_dato", 4080, 3855, 6840);
    b.v("lbl_Funnomstendigheter", 4080, 7080, 1455, 255);
    b.rad("Label13", u("Gjenfunnslokalitet"), 360, 3495, "lbl_Gjenfunn_Lokalitet", 4080, 3855, 7200);
    b.rad("Label6", u("Tilstand"), 360, 3495, "lbl_Tilstand", 4080, 3855, 7560);
    b.rad("Label22", u("Funnomstendigheter"), 360, 3495, "Label5", 4080, 3855, 7920);
    b.rad("Label14", u("Fylke/land"), 360, 3495, "lbl_Gjenfunn_Fylke", 4080, 3855, 8280);
    b.rad("Label15", u("Koordinater"), 360, 3495, "lbl_Gjenfunn_Koordinater", 4080, 3855, 8640);
    b.v("lbl_Gjenfunn_DatoSikkerhet", 0, 0, 1455, 255);
    // Placed beside the rows: the values end at 4080 + 3855 = 7935 and the picture begins at 8040.
    b.bilde("Image2", 8040, 7920, 2055, 4815, Trekkbilde);
    b.linje("Line1", 360, 10080, 13320);
    // The one page whose footer has the kind BunntekstPurring; the rest take the default.
    b.bunntekst("Label19", 480, 13440, 9600, Brevhode::BunntekstPurring);
    return b.bygg();
}

Brevoppsett lagSentralGjenfunnsdata()
{
    // The page for a recovery whose ringing details are being asked for. It therefore has no rows
    // for ringing date, place or coordinates, nor for distance, direction and elapsed time.
    Bygger b("frm_Utskrift_Sentral_Gjenfunnsdata", 10920, 14025, {kSans, 9.75, true}, {kSans, 9.75, false});
    b.bilde("Image3", 240, 240, 1095, 1335, Emblem);
    b.brevhode("Label24", 1560, 360, "Label23", 1560, 840);
    b.bilde("Image2", 6720, 480, 2655, 4935, Trekkbilde);
    b.v("lbl_Navn", 480, 2160, 5775, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12, true);
    b.v("lbl_Adresse", 480, 2520, 6255, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    b.v("lbl_Postnummer", 480, 2880, 6255, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    b.v("lbl_Land", 480, 3240, 6255, 375, u("rrrrrrrrrrrrrrrrrrrr")).f(kSans, 12);
    // Date and reference go through rad as well, with narrower columns of their own: headings at
    // 480, values at 1800.
    b.rad("Label20", u("Date"), 480, 1215, "lbl_Dato", 1800, 1695, 4440);
    b.rad("Label21", u("Reference"), 480, 1215, "lbl_Referanse", 1800, 1815, 4800);
    b.t("Label1", 480, 6000, 6735, 495, u("Recovered bird ")).f(kSans, 13.5, true);
    b.t("Label2", 480, 6600, 1815, 375, u("Dear colleagues,"));
    b.t("Label3", 480, 6960, 8892, 732,
        u("This is a recovery report of a bird concerning your scheme or country. Please inform us about the ringing "
          "details as soon as possible."))
        .f(kSans, 9.75)
        .bryt();
    b.rad("Label4", u("Ringnumber"), 480, 3615, "lbl_RingNummer", 4200, 5655, 7800);
    b.rad("Label28", u("Species"), 480, 3615, "lbl_Art", 4200, 5655, 8160);
    b.rad("Label5", u("Sex"), 480, 3615, "lbl_Kjonn", 4200, 5655, 8520);
    b.rad("Label6", u("Age"), 480, 3615, "lbl_Alder", 4200, 5655, 8880);
    // A value without a heading, placed in the row between age at 8880 and recovery date at 9600.
    b.v("lbl_Ringmerker", 4200, 9240, 5655, 255);
    b.rad("Label12", u("Date (recovery)"), 480, 3615, "lbl_Gjenfunn_dato", 4200, 2055, 9600);
    // Shares the row of the recovery date, whose value was kept to 2055 for this: it ends at 6255
    // and the accuracy starts at 6360.
    b.v("lbl_Gjenfunn_DatoSikkerhet", 6360, 9600, 3855, 255);
    b.rad("Label13", u("Recovery locality"), 480, 3615, "lbl_Gjenfunn_Lokalitet", 4200, 5655, 9960);
    b.rad("Label14", u("Country/county/municipality"), 480, 3615, "lbl_Gjenfunn_Fylke", 4200, 5655, 10320);
    b.rad("Label15", u("Coordinates"), 480, 3615, "lbl_Gjenfunn_Koordinater", 4200, 5655, 10680);
    // From here the values have heights of their own, and each top follows from the row before:
    // 11160 + 375 = 11535, then 11640 + 615 = 12255, then 12360 + 615 = 12975, above the line at
    // 13080.
    b.rad("Label7", u("Condition"), 480, 3615, "lbl_Tilstand", 4200, 5655, 11160, 375);
    b.rad("Label22", u("Circumstances"), 480, 3615, "lbl_Funnomstendigheter", 4200, 5655, 11640, 615);
    b.rad("Label8", u("Comments"), 480, 3615, "lbl_Kommentar", 4200, 5655, 12360, 615);
    b.linje("Line2", 480, 10200, 13080);
    b.bunntekst("Label19", 480, 13200, 9720);
    return b.bygg();
}

// The five letters that share one arrangement and that nothing fills.
struct Rad {
    // Null makes the row a dividing line across the page; `tekst` is then not read.
    const char *hode;
    const char *tekst;
    // The name of the value field or, for a dividing line, the name of the line. It is needed in
    // both cases.
    const char *verdi;
    // Measured from the top of the page, not from the row before.
    int topp;
    // The height of the value; the heading stays at 255.
    int hoyde = 255;
};

struct Enkeltbrev {
    // The five letters fill this struct by position, without member names. A member that is added
    // or moved must be added or moved in all five lists, or the numbers after it land in the wrong
    // places.
    const char *navn;
    int bredde, hoyde;
    // The left edges of the headings and of the values. The widths are worked out from them in
    // lagEnkeltbrev.
    int kol1, kol2;
    // The names of the two letterhead fields. They vary because letters with ringing data use
    // Label5 and Label6 as row headings, and have Label24 and Label23 here instead.
    const char *institusjon, *merkesentralen;
    // Whether the letter has the empty field Label7. Where it is false, the two positions are
    // given as 0 and not read.
    bool tomLabel7;
    int label7Venstre, label7Topp;
    // Whether there is a second address line, which moves postcode and country down.
    bool adresse2;
    const char *dato, *referanse;
    // The left edge of the date and reference values, which have a column of their own.
    int verdiVenstre;
    const char *overskrift;
    const char *hilsen;  // null: no salutation
    int tekstBredde, tekstHoyde;
    const char *tekst;
    QList<Rad> rader;
    // Used on the row whose value is lbl_Gjenfunn_dato.
    int datoSikkerhet;  // left of the recovery date's accuracy
    // The top of the closing line. The footer hangs below it and needs 120 + 255 = 375 more within
    // the page height.
    int strek;
};

Brevoppsett lagEnkeltbrev(const Enkeltbrev &e)
{
    Bygger b(e.navn, e.bredde, e.hoyde, {kSans, 9.75, true}, {kSans, 9.75, false});
    // The common right edge for the picture, the values, the lines and the footer. A page of 12375
    // gives 11775.
    const int hoyreKant = e.bredde - 600;
    b.bilde("Image3", 120, 240, 1092, 1332, Emblem);
    b.brevhode(e.institusjon, 1440, 360, e.merkesentralen, 1440, 960);
    if (e.tomLabel7)
        b.v("Label7", e.label7Venstre, e.label7Topp, 3132, 612);
    // Placed from the right edge, so it follows the page width: 11775 - 2532 = 9243.
    b.bilde("Image2", hoyreKant - 2532, 480, 2532, 4752, Trekkbilde);
    b.v("lbl_Navn", e.kol1, 2160, 5775, 375).f(kSans, 12, true);
    b.v("lbl_Adresse", e.kol1, 2520, 6255, 375).f(kSans, 12);
    // Without a second address line the postcode is at 2880 and the country at 3240; with it they
    // are at 3240 and 3600.
    int topp = 2880;
    if (e.adresse2) {
        b.v("lbl_Adresse2", e.kol1, 2880, 6255, 495).f(kSans, 12);
        topp = 3240;
    }
    b.v("lbl_Postnummer", e.kol1, topp, 6255, 375).f(kSans, 12);
    b.v("lbl_Land", e.kol1, topp + 360, 6255, 375).f(kSans, 12);
    // The heading fills the space up to the value less a gap of 120: 2400 - 1080 - 120 = 1200.
    b.rad("Label20", u(e.dato), e.kol1, e.verdiVenstre - e.kol1 - 120, "lbl_Dato", e.verdiVenstre, 2055, 4200);
    b.rad("Label21", u(e.referanse), e.kol1, e.verdiVenstre - e.kol1 - 120, "lbl_Referanse", e.verdiVenstre, 2055,
          4560);
    b.t("Label1", e.kol1, 5040, 6735, 495, u(e.overskrift)).f(kSans, 13.5, true);
    // Without a salutation the letter's text moves up into its place at 5640; with one it begins
    // at 6000.
    int tekstTopp = 5640;
    if (e.hilsen) {
        b.t("Label2", e.kol1, 5640, 2535, 375, u(e.hilsen));
        tekstTopp = 6000;
    }
    b.t("Label3", e.kol1, tekstTopp, e.tekstBredde, e.tekstHoyde, u(e.tekst)).f(kSans, 9.75).bryt();
    // With columns at 1080 and 4800 and the right edge at 11775, headings become 3600 wide and
    // values 6975.
    const int hodeBredde = e.kol2 - e.kol1 - 120;
    const int verdiBredde = hoyreKant - e.kol2;
    for (const Rad &r : e.rader) {
        // Rows are laid down in the order of the list, but where they land is decided by `topp`
        // alone.
        if (r.hode)
            b.rad(r.hode, u(r.tekst), e.kol1, hodeBredde, r.verdi, e.kol2, verdiBredde, r.topp, r.hoyde);
        else
            b.linje(r.verdi, e.kol1, hoyreKant, r.topp);
        // The QByteArray makes this a comparison of the text. Two plain char pointers would be
        // compared by address. The accuracy gets no row of its own in the tables; it is added here
        // on the row of the date.
        if (QByteArray(r.verdi) == "lbl_Gjenfunn_dato")
            b.v("lbl_Gjenfunn_DatoSikkerhet", e.datoSikkerhet, r.topp, hoyreKant - e.datoSikkerhet, 255);
    }
    b.linje("Line1", e.kol1, hoyreKant, e.strek);
    // Moved in by 120 and made narrower by the same amount, so it still ends at the common right
    // edge.
    b.bunntekst("Label19", e.kol1 + 120, e.strek + 120, hoyreKant - e.kol1 - 120);
    return b.bygg();
}

Brevoppsett lagFinnerFDT()
{
    // The letter for a finder while the ringing data are missing: its rows cover the ring number
    // and the recovery alone. It is the one of the five with a second address line, which sets the
    // country at 3600.
    return lagEnkeltbrev(
        {"frm_Utskrift_Finner_FDT",
         12375,
         14025,
         1080,
         4800,
         "Label6",
         "Label5",
         true,
         2040,
         480,
         true,
         "Dato",
         "Referanse",
         2400,
         "Melding om ringmerket fugl",
         "Kjære finner,",
         8655,
         1335,
         "Vi er takknemlig for din tilbakemelding angående den ringmerkede fuglen. Sentralen har dessverre ennå ikke "
         "mottatt merkedataene fra ringmerkeren. Endelig tilbakemelding vil bli sendt så snart vi har mottatt disse. "
         "Hvis du oppdager feil i de oppgitte data, er vi takknemlig hvis du kontakter oss. Formålet med merkingen er "
         "å finne ut mer om fuglenes trekk og biologi.",
         {{"Label4", "Ringnummer", "lbl_RingNummer", 9480},
          {"Label12", "Gjenfunnsdato", "lbl_Gjenfunn_dato", 9840},
          {"Label13", "Gjenfunnslokalitet", "lbl_Gjenfunn_Lokalitet", 10200},
          {"Label14", "Fylke/land", "lbl_Gjenfunn_Fylke", 10560},
          {"Label15", "Koordinater", "lbl_Gjenfunn_Koordinater", 10920},
          {"Label8", "Tilstand", "lbl_Tilstand", 11280},
          {"Label22", "Funnomstendigheter", "lbl_Funnomstendigheter", 11760, 615}},
         6840,
         13560});
}

Brevoppsett lagFinnerFDTEngelsk()
{
    // The English counterpart of the letter above, with the same seven value fields. It has
    // columns further left, no second address line, and a last row of 1695 that ends at 12615,
    // above the closing line at 13440.
    return lagEnkeltbrev(
        {"frm_Utskrift_Finner_FDT_Engelsk",
         11805,
         14025,
         480,
         4200,
         "Label6",
         "Label5",
         true,
         1440,
         360,
         false,
         "Date",
         "Reference",
         1920,
         "Reported bird",
         "Dear finder,",
         8652,
         1332,
         "We are grateful for your report concerning the ringed bird. Unfortunately, the ringing centre has not yet "
         "received the ringing data from the ringer. As soon as we have got the data we will send you the ringing "
         "details. If you discover any errors in the recovery data we would be grateful if you send us a notice. The "
         "purpose of the bird ringing is to find out more about the migration and biology.",
         {{"Label4", "Ring Number", "lbl_RingNummer", 8760},
          {"Label12", "Recovery date", "lbl_Gjenfunn_dato", 9120},
          {"Label13", "Recovery locality", "lbl_Gjenfunn_Lokalitet", 9480},
          {"Label14", "County/Country", "lbl_Gjenfunn_Fylke", 9840},
          {"Label15", "Coordinates", "lbl_Gjenfunn_Koordinater", 10200},
          {"Label8", "Circumstances", "lbl_Tilstand", 10560},
          {"Label22", "Recovery conditions", "lbl_Funnomstendigheter", 10920, 1695}},
         6240,
         13440});
}

Brevoppsett lagFinnerRDT()
{
    // The letter for a finder once both sets of data are there: ringing rows, a dividing line at
    // 10000, then the recovery rows. The ringing comment ends at 9480 + 495 = 9975, so it has no
    // room to grow without moving the line. The last comment ends at 13935 and the closing line is
    // at 14040.
    return lagEnkeltbrev(
        {"frm_Utskrift_finner_RDT",
         11685,
         14895,
         960,
         4680,
         "Label24",
         "Label23",
         false,
         0,
         0,
         false,
         "Dato",
         "Referanse",
         2280,
         "Melding om ringmerket fugl",
         "Kjære finner,",
         8655,
         975,
         "Vi er takknemlig for din tilbakemelding angående den ringmerkede fuglen. Du vil finne mer informasjon "
         "angående merke- og gjenfunnsdata for fuglen i dette brevet. Hvis du oppdager feil i de oppgitte data, er "
         "vi takknemlig hvis du kontakter oss. Formålet med merkingen er å finne ut mer om fuglenes trekk og "
         "biologi.",
         {{"Label4", "Ringnummer", "lbl_RingNummer", 7200},
          {"Label28", "Art", "lbl_Art", 7440},
          {"Label5", "Kjønn", "lbl_Kjonn", 7680},
          {"Label6", "Alder", "lbl_Alder", 7920},
          {"Label7", "Merkingsdato", "lbl_Ring_dato", 8160},
          {"Label8", "Merkingsplass", "lbl_ring_Lokalitet", 8400},
          {"Label10", "Fylke/kommune", "lbl_Ring_fylke", 8640},
          {"Label11", "Koordinater", "lbl_Ring_Koordinater", 8880},
          {"Label9", "Gruppe/ringmerker", "lbl_Ringmerker", 9120},
          {"Label30", "Kommentar", "lbl_Ring_Kommentar", 9480, 495},
          {nullptr, nullptr, "Line2", 10000},
          {"Label12", "Gjenfunnsdato", "lbl_Gjenfunn_dato", 10200},
          {"Label13", "Gjenfunnslokalitet", "lbl_Gjenfunn_Lokalitet", 10440},
          {"Label14", "Fylke/land", "lbl_Gjenfunn_Fylke", 10680},
          {"Label15", "Koordinater", "lbl_Gjenfunn_Koordinater", 10920},
          {"Label27", "Kjønn", "lbl_Gjenfunn_Kjønn", 11160},
          {"Label29", "Alder", "lbl_Gjenfunn_Alder", 11400},
          {"Label25", "Tilstand", "lbl_Tilstand", 11640},
          {"Label22", "Funnomstendigheter", "lbl_Funnomstendigheter", 11880},
          {"Label16", "Avstand fra merkeplass", "lbl_Avstand", 12360},
          {"Label17", "Retning fra merkeplass", "lbl_Retning", 12600},
          {"Label18", "Tid mellom merking og gjenfunn", "lbl_Tid", 12840},
          {"Label26", "Kommentar", "lbl_Kommentar", 13080, 855}},
         6960,
         14040});
}

Brevoppsett lagFinnerRDTEngelsk()
{
    // Has fewer fields than the Norwegian letter: there is no ringing comment and no sex or age at
    // recovery. Code that handles both must expect finn to return null, for instance for
    // lbl_Ring_Kommentar.
    return lagEnkeltbrev(
        {"frm_Utskrift_Finner_RDT_Engelsk",
         11595,
         15000,
         720,
         4440,
         "Label24",
         "Label23",
         false,
         0,
         0,
         false,
         "Date",
         "Reference",
         2040,
         "Recovered ringed bird",
         "Dear reporter,",
         8892,
         972,
         "We are grateful for your report concerning the ringed bird. You will find more information about the "
         "ringing and recovery data in this letter. If you find any mistakes we would be very gratfeul if you give "
         "us a notice. The purpose of bird ringing is to get more information about the bird migration and the "
         "biology.",
         {{"Label4", "Ring number", "lbl_RingNummer", 7200},
          {"Label28", "Species", "lbl_Art", 7440},
          {"Label5", "Sex", "lbl_Kjonn", 7680},
          {"Label6", "Age", "lbl_Alder", 7920},
          {"Label7", "Ringing date", "lbl_Ring_dato", 8160},
          {"Label8", "Ringing locality", "lbl_ring_Lokalitet", 8400},
          {"Label10", "County/muncipality", "lbl_Ring_fylke", 8640},
          {"Label11", "Coordinates", "lbl_Ring_Koordinater", 8880},
          {"Label9", "Ringing group", "lbl_Ringmerker", 9120},
          {nullptr, nullptr, "Line2", 9480},
          {"Label12", "Recovery date", "lbl_Gjenfunn_dato", 9720},
          {"Label13", "Recovery locality", "lbl_Gjenfunn_Lokalitet", 9960},
          {"Label14", "Country/county", "lbl_Gjenfunn_Fylke", 10200},
          {"Label15", "Coordinates", "lbl_Gjenfunn_Koordinater", 10440},
          {"Label25", "Condition", "lbl_Tilstand", 10680, 615},
          {"Label22", "Circumstances", "lbl_Funnomstendigheter", 11400, 735},
          {"Label16", "Distance from ringing locality", "lbl_Avstand", 12240},
          {"Label17", "Direction from ringing locality", "lbl_Retning", 12480},
          {"Label18", "Elapsed time ringing -recovery", "lbl_Tid", 12720},
          {"Label26", "Comments", "lbl_Kommentar", 13200, 735}},
         6480,
         14160});
}

Brevoppsett lagMerkerRDT()
{
    // The letter for the ringer. The null in place of a salutation moves the text up to 5640; with
    // 612 of height it ends at 6252, which is why the rows can begin as early as 6360. Below the
    // comment it has a row for the finder, whose value is named Label27 and not lbl_ something.
    return lagEnkeltbrev({"frm_Utskrift_Merker_RDT",
                          11505,
                          15795,
                          720,
                          4440,
                          "Label24",
                          "Label23",
                          false,
                          0,
                          0,
                          false,
                          "Dato",
                          "Referanse",
                          2040,
                          "Melding om gjenfunn av ringmerket fugl",
                          nullptr,
                          8172,
                          612,
                          "Følgende gjenfunn er rapportert til Merkesentralen. Gi beskjed til sentralen om det er feil "
                          "i merke- og/eller "
                          "gjenfunnsdata.",
                          {{"Label4", "Ringnummer", "lbl_RingNummer", 6360},
                           {"Label28", "Art", "lbl_Art", 6600},
                           {"Label5", "Kjønn", "lbl_Kjonn", 6840},
                           {"Label6", "Alder", "lbl_Alder", 7200},
                           {"Label7", "Merkingsdato", "lbl_Ring_dato", 7440},
                           {"Label8", "Merkingsplass", "lbl_ring_Lokalitet", 7680},
                           {"Label10", "Fylke/kommune", "lbl_Ring_fylke", 7920},
                           {"Label11", "Koordinater", "lbl_Ring_Koordinater", 8280},
                           {"Label9", "Gruppe/ringmerker", "lbl_Ringmerker", 8520},
                           {"Label30", "Kommentar", "lbl_Ring_Kommentar", 8880, 495},
                           {nullptr, nullptr, "Line2", 9480},
                           {"Label12", "Gjenfunnsdato", "lbl_Gjenfunn_dato", 9600},
                           {"Label13", "Gjenfunnslokalitet", "lbl_Gjenfunn_Lokalitet", 9840},
                           {"Label14", "Fylke/land", "lbl_Gjenfunn_Fylke", 10080},
                           {"Label15", "Koordinater", "lbl_Gjenfunn_Koordinater", 10320},
                           {"Label31", "Kjønn", "lbl_Gjenfunn_Kjønn", 10560},
                           {"Label32", "Alder", "lbl_Gjenfunn_Alder", 10800},
                           {"Label25", "Tilstand", "lbl_Tilstand", 11040, 735},
                           {"Label22", "Funnomstendigheter", "lbl_Funnomstendigheter", 11880, 495},
                           {"Label16", "Avstand fra merkeplass", "lbl_Avstand", 12600},
                           {"Label17", "Retning fra merkeplass", "lbl_Retning", 12840},
                           {"Label18", "Tid mellom merking og gjenfunn", "lbl_Tid", 13080},
                           {"Label2", "Gruppe/ringmerker", "lbl_Merkingsgruppe", 13440},
                           {"Label29", "Kommentar", "lbl_Kommentar", 13800, 735},
                           {"Label26", "Finner", "Label27", 14760}},
                          6480,
                          15240});
}

}  // namespace

const Felt *Brevoppsett::finn(const QString &n) const
{
    // Compares the whole name with regard to letter case and gives the first match. The pointer
    // leads into the page's own list, so it is valid as long as the page is; null means the page
    // has no such field.
    for (const Felt &f : felt)
        if (f.navn == n)
            return &f;
    return nullptr;
}

const Brevoppsett &frm_Utskriftsskjema()
{
    // Built at the first call and kept until the program ends. The language makes the
    // initialisation of a local static happen once even with several threads, and the const keeps
    // callers from changing the shared page. The eight functions below work the same way.
    static const Brevoppsett o = lagUtskriftsskjema();
    return o;
}
const Brevoppsett &frm_Utskrift_Sentral()
{
    static const Brevoppsett o = lagUtskriftSentral();
    return o;
}
const Brevoppsett &frm_Purring_merkedata()
{
    static const Brevoppsett o = lagPurring();
    return o;
}
const Brevoppsett &frm_Utskrift_Sentral_Gjenfunnsdata()
{
    static const Brevoppsett o = lagSentralGjenfunnsdata();
    return o;
}
const Brevoppsett &frm_Utskrift_Finner_FDT()
{
    static const Brevoppsett o = lagFinnerFDT();
    return o;
}
const Brevoppsett &frm_Utskrift_Finner_FDT_Engelsk()
{
    static const Brevoppsett o = lagFinnerFDTEngelsk();
    return o;
}
// The small f in "finner" is also in the page's name, and Oppsett tells letter case apart.
const Brevoppsett &frm_Utskrift_finner_RDT()
{
    static const Brevoppsett o = lagFinnerRDT();
    return o;
}
const Brevoppsett &frm_Utskrift_Finner_RDT_Engelsk()
{
    static const Brevoppsett o = lagFinnerRDTEngelsk();
    return o;
}
const Brevoppsett &frm_Utskrift_Merker_RDT()
{
    static const Brevoppsett o = lagMerkerRDT();
    return o;
}

QList<const Brevoppsett *> Alle()
{
    // Builds whichever of the nine pages have not been asked for yet. The pointers lead to the
    // statics above, so they stay valid and must not be deleted. A new page has to be entered
    // here, or Oppsett will not find it.
    return {&frm_Utskriftsskjema(),     &frm_Utskrift_Sentral(),
            &frm_Purring_merkedata(),   &frm_Utskrift_Sentral_Gjenfunnsdata(),
            &frm_Utskrift_Finner_FDT(), &frm_Utskrift_Finner_FDT_Engelsk(),
            &frm_Utskrift_finner_RDT(), &frm_Utskrift_Finner_RDT_Engelsk(),
            &frm_Utskrift_Merker_RDT()};
}

const Brevoppsett *Oppsett(const QString &navn)
{
    // Goes through the short list one by one, which also builds all pages at the first search. An
    // unknown name gives null, so the caller has to test the result.
    for (const Brevoppsett *o : Alle())
        if (o->navn == navn)
            return o;
    return nullptr;
}

QString Skriftfamilie(const QString &designnavn)
{
    // Courier New, in any letter case, is the one name that gives the fixed-pitch family. The
    // other names, an empty one included, give the sans family. The Liberation fonts have the same
    // character widths as Courier New and Arial, so texts laid out for those keep their length.
    if (designnavn.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

}  // namespace tj::brev
