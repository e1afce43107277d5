#pragma once
// dBase tables over shapelib: made from a list of fields, or opened for appending rows. Every
// write says whether the value went in whole; a number is written with a point as its decimal
// sign whatever the locale the program runs under. A value the disk refused is told apart from
// one cut to its field (skrivefeil()), with shapelib's message and the system's cause in feil().
#include <QByteArray>
#include <QList>
#include <QString>

namespace tj::dbf {

struct Felt {
    const char *navn;  // at most ten characters
    char type;         // 'N' number, 'C' text
    int bredde;
    int desimaler = 0;
};

// The header's language mark for Windows-1252 ("ANSI").
inline constexpr int SprakAnsi = 0x57;

class Tabell {
public:
    Tabell() = default;
    ~Tabell();
    Tabell(const Tabell &) = delete;
    Tabell &operator=(const Tabell &) = delete;

    // Makes an empty table at `path` with these fields and the ANSI language mark; false with
    // feil() set when it cannot.
    bool Lag(const QString &path, const QList<Felt> &felter);
    // Opens an existing table for reading and appending.
    bool Apne(const QString &path);
    // Closes the table; false (feil() set) when a row or the header did not reach the disk.
    bool Lukk();
    bool erApen() const { return m_h != nullptr; }

    int antallFelt() const;
    int antallRader() const;
    // The field's place, letter case ignored; -1 when the table has none.
    int felt(const char *navn) const;

    // The number of a new row after the last; it is appended by its first value.
    int NyRad();
    // Text as bytes (the caller's encoding); false when it was cut to the field or refused.
    bool SkrivTekst(int rad, int felt, const QByteArray &tekst);
    // False when the number does not fit the field.
    bool SkrivTall(int rad, int felt, double tall);

    QString feil() const { return m_feil; }
    // The last failed write was the disk's refusal, not a value too wide for its field.
    bool skrivefeil() const { return m_skrivefeil; }

private:
    bool sjekk(bool ok);
    void *m_h = nullptr;  // shapelib's DBFHandle (its type cannot be declared ahead)
    QString m_feil;
    bool m_skrivefeil = false;
    QString m_path, m_arbeid;  // the table's name and the one it is worked on under
};

}  // namespace tj::dbf
