#pragma once
// The readable search expression of the toolbox ("(Kjønn =  'Hann [M]' og År > '[2005]' ") and
// its one road to SQL. The expression is read into elements by the builder's own grammar; the
// columns come only from the fixed parameter map, the operators from the six, the connectives
// are "and" and "or", and every value is bound. What cannot be read refuses the search.
#include "common/Utvalg.h"

#include <QList>
#include <QString>
#include <optional>

namespace tj {

enum class Elementtype { Startparentes, Sluttparentes, Parameter, Operator, Verdi, Bindeord };

struct Element {
    Elementtype type;
    int start;  // 0-based position in the text
    int lengde;
    QString tekst;
    int slutt() const { return start + lengde; }
};

struct Elementlesning {
    QList<Element> elementer;
    int ulest = -1;  // where the reading stopped, -1 when the whole text was read
};

// The elements of an expression, whole or in the making. A parameter is one of the list's names
// (in the interface language or in Norwegian, so a name of several words is one element) or,
// failing that, a word up to the next blank. A value runs from its apostrophe to the
// first "]'" followed by a blank, ")" or the end, so an apostrophe inside a code stays data.
// `streng` false: a value without such an end closes at the next apostrophe or the end of the
// text (the builder's undo reads what it wrote); true: reading stops there, and at a value whose
// first "]'" is followed by anything else.
Elementlesning LesElementer(const QString &tekst, bool streng);

// The 39 parameters by their Norwegian names, in the design's order (the list shows them sorted).
const QStringList &Parameternavn();
// A parameter as the list shows it in the interface language (without access keys).
QString VistParameter(const QString &norsk);
// The Norwegian name of a parameter as shown (in either language); other texts through
// OversettTilNorsk.
QString NorskParameternavn(const QString &vist);

// The six operators as the buttons show them (index 0 to 5) and as the expression holds them.
const QStringList &Operatorer();
// The connectives in either language: "og", "eller", "and", "or" and their translations.
bool ErBindeord(const QString &ord);
// "and" or "or" for a connective.
QString SqlBindeord(const QString &ord);

// How a parameter's value is taken: quoted text (compared by `like` for "="), a free text
// (the same, letter case ignored), a number or a date of the form YYYYMMDD.
enum class Verdiform { Kode, Fritekst, Tall, Dato };
struct Sokefelt {
    QString kolonne;
    Verdiform form;
};
// The parameter map by the Norwegian name; nothing for a name it lacks.
std::optional<Sokefelt> SokefeltFor(const QString &norskNavn);
// The column text of a shown parameter name (trimmed, translated back to Norwegian); the name
// and " ikke_Funnet" for one the map lacks.
QString SøkefeltForVariabel(const QString &navn);

// The record kinds ticked as a condition: "Val(EUMetalRi) < 4 " and the two encounter kinds,
// the codes read as numbers as Val reads them (the split of PostartAv: an empty or a letter code
// is a ringing).
QString Artsvilkar(bool merkinger, bool kontroller, bool gjenfunn);

// The captions of the two bracket buttons for the balance of the expression's brackets.
struct Parentestekster {
    QString start, slutt;
    bool apen() const { return slutt.contains(QLatin1Char('-')); }  // a "(" is still open
};
Parentestekster VisParentesbalanse(const QString &tekst);

// Whether the expression, without trailing blanks, ends as a search must (a value or ")").
bool SlutterSomSok(const QString &tekst);

struct Sokeoversettelse {
    bool ok = false;
    QString melding;  // the refusal, translated
    int ikon = 0;
    Utvalg utvalg;  // ok: the statement with its values, the kinds and the expression
};
// Translates the expression for the kinds ticked. Refusals: "Ugyldig søkestreng!" (followed by
// what could not be read), the kinds message and "Ubalanse i bruk av parenteser.".
Sokeoversettelse OversettSok(const QString &uttrykk, bool merkinger, bool kontroller, bool gjenfunn);

// Reads the rows of a translated selection in the search's order (one query of their IDs).
// A statement the database refuses throws db::DbError.
Utvalgsref LesUtvalg(Utvalg utvalg);

}  // namespace tj
