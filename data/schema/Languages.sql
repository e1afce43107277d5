-- Languages: the translation table. Norwegian is the look-up key, stored
-- without the accelerator ampersand and without apostrophes.

CREATE TABLE Langu (
    Norwegian TEXT,
    English TEXT,
    Sjekket INTEGER             -- yes/no, set by the translation-table builder
);
CREATE INDEX Langu_Norwegian ON Langu (Norwegian);
