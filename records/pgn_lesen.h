#pragma once
// Reading PGN files: the games of a file with their tag sections, and loading one of them into
// the game.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "model/partiekopf.h"

// The game that a loaded PGN game replaces; the main window implements it.
class PgnSpiel {
public:
    virtual ~PgnSpiel() = default;
    // TFormMain::StellungNeu: the board to the start position (with true) and the game
    // variables reset; the history stays.
    virtual void StellungNeu(bool grundstellung) = 0;
    // TFormMain::SpielInitialisieren: the game state of the window for the game on the board,
    // whose half-moves stand in the history as the redo tail.
    virtual void SpielInitialisieren() = 0;
};

// A game without a window (the developer tool, tests): StellungNeu sets the board and the
// game variables as the main window does; SpielInitialisieren has nothing to show.
class PgnSpielOhneFenster : public PgnSpiel {
public:
    void StellungNeu(bool grundstellung) override;
    void SpielInitialisieren() override {}
};

namespace TTools {

// One tag line into the header. Returns false when the line ends the tag section (an empty line
// or a line that is no tag line). fehler: a Date or Elo value that cannot be converted; the
// fields read before stay. Values may hold \" and \\.
bool PgnTagLesen(const QString& zeile, Partiekopf& kopf, bool& fehler);

// n = -1 lists the file's games into partieliste (their headers as read) and replays nothing.
// n >= 0 loads game n (counted from 0): entry n of partieliste becomes its header, and the game
// is replayed through the legal moves into the history, which then holds its half-moves as the
// redo tail while the board shows its start position (white at the bottom). ergebnisText: the
// description of the movetext's result token. fehlerText: a missing file, a tag value of game
// n that cannot be converted, a move that cannot be read (the half-moves before it stay; also
// reported as code 160). Returns false when the file is missing or cannot be read, or game n
// cannot be loaded (no such game, neither moves nor FEN, a bad FEN; reported as code 170 and
// kept in gv_cfg.Fehlermeldung): the game then stays as it was.
bool PgnLaden(const QString& pfad, QString& ergebnisText, int n, QString& fehlerText,
              std::vector<Partiekopf>& partieliste, PgnSpiel& spiel);

}  // namespace TTools

// The text of a PGN file: UTF-8 when it starts with a byte-order mark or is valid UTF-8 with
// non-ASCII bytes, else Latin-1; characters that Latin-1 cannot hold become "?".
QString decodePgn(const QByteArray& daten);

// One game of a file as read, before any replay.
struct PgnPartie {
    Partiekopf Kopf;
    QString Zugtext;          // its lines joined by line ends, comments and all
    int KopfFehlerZeile = 0;  // line number (from 1) of a tag value that cannot be converted
};

// The games of a file's lines, up to game `bis` (all for -1).
std::vector<PgnPartie> splitPgnGames(const QStringList& zeilen, int bis = -1);
// The same from a file (LF, CR LF or CR line ends). False with the system's message when the
// file cannot be read.
bool readPgnFile(const QString& pfad, int bis, std::vector<PgnPartie>& partien, QString& meldung);
