#pragma once
// The rules of the board window without the window: its geometry, the click that chooses a move,
// the pieces on the board and in the parking column, the labels, the turn stone and the chances
// box.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

#include "model/spieltypen.h"

// A Delphi colour $BBGGRR (blue in the high byte).
inline QColor DelphiFarbe(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline uint32_t DelphiWert(const QColor& farbe) {
    return static_cast<uint32_t>(farbe.red()) | static_cast<uint32_t>(farbe.green()) << 8 |
           static_cast<uint32_t>(farbe.blue()) << 16;
}

// One of the person's choosable moves.
struct BrettZugEintrag {
    int16_t Von = 0;
    int16_t Nach = 0;  // 0 ends the list
    uint16_t Status = 0;
    QColor Farbe;  // the to-square's colour before it was marked as a target
};

// A marked square and the colour it had before.
struct FeldMarke {
    int16_t Feld = 0;  // 0 = empty
    QColor Farbe;
};

namespace Brett {

constexpr int Feldgroesse = 64;
constexpr int Links = 40;  // left edge of the board in the window
constexpr int Oben = 32;   // top edge of the board
constexpr int Breite = 702;
constexpr int Hoehe = 589;

inline const QColor Hell = QColor(Qt::white);
inline const QColor Dunkel = DelphiFarbe(0xC0C0C0);  // clSilver
inline const QColor Schachfarbe = DelphiFarbe(0x8888FF);

// The 64 x 64 area of a display square.
QRect FeldRechteck(int feld);
// r + c even: dark (the top-left square is light in both orientations).
bool FeldDunkel(int feld);
QColor Grundfarbe(int feld);
// The display square under a point of the window; 0 off the 64 squares.
int FeldBeiPunkt(int x, int y);

// The labels of column 0..7 (left to right) and of row 0..7 (top to bottom).
QString SpaltenText(int spalte, bool weissUnten);
QString ReihenText(int reihe, bool weissUnten);

// The colour a square takes when it is marked with farbe while it shows bisher: a dark square in
// its base colour gets a darker shade, so it stays darker than the light ones.
QColor Markierfarbe(const QColor& bisher, const QColor& farbe);

// The chances box colour of a value 1..9; other values keep bisher.
QColor SituationFarbe(int wert, const QColor& bisher);

// The turn stone.
struct Stein {
    bool Sichtbar = false;
    int Top = 0;
    QString Text;
    bool Schwarz = false;  // black with a white letter
};
// obenAmZug: the top side is to move; gegnerName: the correspondence opponent's name.
Stein ZugStein(bool obenAmZug, bool spielEnde, int spieltGegen, bool weissUnten, const QString& nameMensch,
               const QString& gegnerName);

// Piece pictures: kind 0 pawn, 1 knight, 2 bishop, 3 rook, 4 queen, 5 king; white or black.
enum Bildart { BildBauer, BildPferd, BildLaeufer, BildTurm, BildDame, BildKoenig };
int BildartVon(int figur);
// The colour the piece code shows in the orientation.
bool FigurWeiss(int figur, bool weissUnten);
// Index 0..11 into the twelve pictures: the white kinds, then the black ones.
inline int BildIndex(int art, bool weiss) {
    return art + (weiss ? 0 : 6);
}

struct FigurBild {
    int Bild = 0;   // BildIndex
    QPoint Ort;     // top left corner in the window
    QRect Bereich;  // where the picture is drawn: on a square its 64 x 64, when parked smaller
};
// Every piece of the position on its square, in square order.
std::vector<FigurBild> FigurenAufBrett(const Stellung& stellung, bool weissUnten);
// The pieces of a full set (queen, 2 rooks, 2 bishops, 2 knights, 8 pawns) that the position
// lacks, at their parking places, white first; in drawing order. Ort is the designed place; the
// pictures are drawn smaller (Bereich) so that none covers another, the frame of the board or
// the chances box, and all stay inside the window.
std::vector<FigurBild> ParkplatzFiguren(const Stellung& stellung, bool weissUnten);

// Where the list ends: the index of its first entry whose Nach is 0, or its size.
int ListenEnde(const std::vector<BrettZugEintrag>& liste);
// The index names a move of the list.
bool ZugIndexGueltig(const std::vector<BrettZugEintrag>& liste, int index);

// What a click on a square does while the board takes moves.
struct Klick {
    enum Art {
        Nichts,     // nothing happens
        Auswahl,    // the square holds a piece that can move: it becomes the selection
        Unerlaubt,  // not a target of the selected piece: the warning
        Zug,        // the move Index is chosen
    };
    Art Ergebnis = Nichts;
    int Index = -1;
};
Klick KlickAuswerten(const std::vector<BrettZugEintrag>& liste, int feldStart, int feld);

}  // namespace Brett
