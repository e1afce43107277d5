-- Profil: the profile table. The first row (lowest ID_Nummer) carries the
-- profile kind and settings, every row may carry one licence code and one
-- chosen biometric variable.

CREATE TABLE Profiltabell (
    ID_Nummer COUNTER,
    lisenskode TEXT,
    Biometri TEXT,              -- list text of a variable, e.g. Vekt [VE]
    låsbokser TEXT,             -- locked fields of the entry form
    SisteVersjon TEXT,          -- char(10)
    MyeData TEXT,               -- char(3), Ja when the option is set
    Profiltype TEXT,            -- Enkeltmerker, Gruppeleder, Fuglestasjon or Sentralen
    Spraak TEXT                 -- interface language, NOR or ENG
);
