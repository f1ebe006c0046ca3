#pragma once
// Rules of saving and loading games as plain functions: which file names are PGN files, the Elo
// entry, the loaded game's protocol header and what the board does after a load.

#include <QString>
#include <QStringList>

#include <optional>

#include "model/partiekopf.h"

// A file of PGN games: the name ends in ".pgn" in any case.
bool IstPgnDateiname(const QString& pfad);

// An Elo rating typed into the tag dialog: a decimal number from 0 to 4000, else 0.
int EloAusEingabe(const QString& text);

// What the protocol shows of a loaded game's header.
struct KopfProtokoll {
    QString Pfad;
    int Partie = -1;  // the chosen game, from 0; -1 for none
    int MaxHistory = -1;
    bool Versetzt = false;  // the game starts from a set-up position
    QString RochadeOben;    // TTools::RochadeText of both sides
    QString RochadeUnten;
    QString ErgebnisText;  // the reader's description of the result token
};
// The header lines of a loaded game, from "Partie geladen:" to the closing empty line.
QStringList KopfProtokollZeilen(const Partiekopf& kopf, const KopfProtokoll& daten);

// What follows the replay of a loaded game on the board: the computer's countdown
// FStartComputerBerechnug set to 2 (it moves) or -1 (it does not), or left as it is; or one
// half-move shown.
struct NachDemLaden {
    std::optional<int> StartComputer;
    bool EinenZugVor = false;
};
// gedreht: the board was turned for the person to take black.
NachDemLaden NachDemLadenRegel(bool gedreht, int maxHistory, bool versetzt, uint16_t status);
