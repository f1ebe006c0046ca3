#pragma once
// The command pgn: the games of a PGN file, and one game replayed.

#include <QString>

int befehlPgnListe(const QString& pfad);
int befehlPgnPartie(const QString& pfad, const QString& nummer);
