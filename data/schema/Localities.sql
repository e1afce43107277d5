-- Localities: the user's register of places.

CREATE TABLE localities (
    ID COUNTER,
    NOPlace TEXT,               -- at most 50 characters
    EUCoordinates TEXT,         -- 15 characters
    EUAccCordinates TEXT,       -- 1 character, spelt without the second o
    EUPlaceCode TEXT            -- 4 characters
);
CREATE INDEX localities_Position ON localities (EUCoordinates, EUPlaceCode);
CREATE INDEX localities_NOPlace ON localities (NOPlace);
