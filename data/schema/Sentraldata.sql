-- Sentraldata: the centre's registers of ringers, groups, foreign centres
-- and finders, and the last case reference issued.

CREATE TABLE ringmerkere (
    ID COUNTER,
    Fornavn TEXT,
    Etternavn TEXT,
    Adresse TEXT,
    Poststed TEXT,
    Land TEXT,
    e_mail TEXT,
    lisenskode TEXT
);
CREATE INDEX ringmerkere_lisenskode ON ringmerkere (lisenskode);

CREATE TABLE grupper (
    ID COUNTER,
    Navn TEXT,
    Adresse TEXT,
    Poststed TEXT,
    e_mail TEXT,
    lisenskode TEXT
);
CREATE INDEX grupper_lisenskode ON grupper (lisenskode);

CREATE TABLE sentraler (
    ID COUNTER,
    Navn TEXT,
    Adresse TEXT,
    Poststed TEXT,
    Land TEXT,
    e_mail TEXT
);

-- One row per finder, that is per case.
CREATE TABLE finnere (
    ID COUNTER,
    Fornavn TEXT,
    Etternavn TEXT,
    Adresse TEXT,               -- at most 100 characters
    Poststed TEXT,
    Land TEXT,
    Telefon TEXT,
    Mobil TEXT,
    e_mail TEXT,
    Dato_Rapportert TEXT,       -- date, YYYY-MM-DD
    Referanse TEXT,             -- 10 characters, YYYY-NNNNN
    Følges_Opp INTEGER,         -- yes/no
    Sak_Avsluttet INTEGER,      -- yes/no
    Gruppe TEXT,
    Ringmerker TEXT
);
CREATE INDEX finnere_Referanse ON finnere (Referanse);

-- One row: the last case reference issued.
CREATE TABLE Referanse (
    SisteReferanse TEXT         -- YYYY-NNNNN
);
