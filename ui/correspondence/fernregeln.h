#pragma once
// Rules of the correspondence window that need no window: the own name in mails, the poll
// interval from its field, the own-address check, text taken from a mail, and whether a
// received game may continue the game on the board.

#include <QString>

#include <vector>

#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace Fernregeln {

// The name this side uses in mails: the player name, unless it is the language's default name;
// then the first ten characters of the mail name, or of the SMTP user when that gives fewer
// than three, or the player name when that too gives fewer than three.
QString MeinName(const QString& nameMensch, const QString& standardName, const QString& mailName,
                 const QString& smtpUser);

// "POP iintervall" in milliseconds from the seconds typed; at least 5000. ok: the text was a
// decimal number.
int IntervallMs(const QString& sekunden, bool& ok);

// The opponent's address is the SMTP user or the own address (trimmed, any case).
bool IstEigeneAdresse(const QString& gegner, const QString& smtpUser, const QString& eigeneAdresse);

// Removes up to two line-end characters at the end.
void EntferneZeilenende(QString& text);

// The address part of the first address of a sender text ("Name <a@b.c>" gives "a@b.c"); empty
// when that is not one plain address (no blank, comma, angle bracket, quote or control
// character, one "@" with text on both sides).
QString AdressTeil(const QString& absender);

// Text from a mail made fit to show: control and format characters and ";" removed, at most
// laenge characters; any other character stays as it came.
QString TextAusMail(const QString& text, int laenge);
// The same for the Latin-1 configuration file: characters that it cannot hold become "?".
QString TextFuerKonfig(const QString& text);

// One half-move of a game, named with white at the bottom.
struct PartieZug {
    int Von = 0;
    int Nach = 0;
    int Wandlung = 0;  // the promotion piece (positive code), 0 without promotion
    bool operator==(const PartieZug&) const = default;
};

// The half-moves of a history (up to its last valid entry, before a closing entry) recorded
// with the orientation weissUnten.
std::vector<PartieZug> PartieZuege(const typ_history& history, int maxHistory, bool weissUnten);

// Why a received game does not continue the game here.
enum class EmpfangsUrteil {
    Angenommen,      // the game here (less the pairs taken back) and one move of the opponent
    Unvollstaendig,  // its movetext could not be replayed to its end
    Rueckschritt,    // shorter than the game here allows: an old or rewound game
    ZuVieleZuege,    // more than one new half-move
    NichtAmZug,      // the new half-move is this side's, not the opponent's
    Abweichung,      // its earlier moves differ from the game here
};

// The received game against the game here. back: the Back count of the mail (pairs of half-moves
// the opponent took back, 0 or more). ichHabeWeiss: the local player's colour.
EmpfangsUrteil PruefeEmpfangenePartie(const std::vector<PartieZug>& hier,
                                      const std::vector<PartieZug>& empfangen, int back, bool ichHabeWeiss);

// The game variables that a trial replay changes (position, history, orientation, castling
// rights, promotion piece), restored when the object goes.
class SpielSicherung {
public:
    SpielSicherung();
    ~SpielSicherung();
    SpielSicherung(const SpielSicherung&) = delete;
    SpielSicherung& operator=(const SpielSicherung&) = delete;

private:
    Stellung m_stellung;
    typ_history m_history;
    int m_max;
    uint16_t m_zaehler;
    bool m_weissUnten;
    TTools::CastlingState m_rechte;
    TTools::CastlingState m_startRechte;
    int m_wandlung;
};

}  // namespace Fernregeln
