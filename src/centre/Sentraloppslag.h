#pragma once
// Small look-ups of the centre's case work that the letters share: the country of a scheme, the
// town that tells a country's centres apart, the country whose centre handles a find place, and
// whether a ring has more than one encounter. They write nothing and a failing read is thrown.
#include <QString>

namespace tj {

// schemeco of the first scheme row with that SchemeID; "" when there is none.
QString HentLandForSkjema(const QString &skjema);
// The town fragment for schemes whose country has several centres ("Wilhelm" for DEW ...); ""
// for any other code, letter case counting. Reads no table.
QString HentSentralstedForSkjema(const QString &skjema);
// The country whose centre handles the place codes that begin with `prefiks` (two letters): a
// few territories by a fixed table, else Place of the country's row ("--" or "00"); "" for none.
QString SentralLandForStedkode(const QString &prefiks);
// Whether RingingData holds more than one control or recovery of the ring: the scheme (three
// characters) followed by the stored ring number.
bool HarFlereGjenfunn(const QString &ringnokkel);

// A place code at home: it begins with the edition's prefix (settings::Stedprefiks) or with two
// digits (a municipality number).
bool ErNasjonalStedkode(const QString &stedkode);
// A scheme of this installation: its first two letters are those of Ordning.
bool ErNasjonalOrdning(const QString &skjema);

// The country of the foreign centre that gets the report about a linked pair: the four tests in
// order, each that holds replacing the result before it (the ringing's scheme, the encounter's
// scheme, the ringing's place, the encounter's place); a place counts only when not at home.
QString UtenlandskSentralLand(const QString &skjemaMerking, const QString &skjemaGjenfunn, const QString &stedMerking,
                              const QString &stedGjenfunn);

}  // namespace tj
