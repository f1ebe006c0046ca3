#pragma once
// The board window: the position with the piece pictures, the coordinates, the marked squares,
// the parking column of the missing pieces, whose turn it is and the computer's chances; the
// person's clicks choose a move of the list that the main window hands it.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <array>
#include <vector>

#include "ui/board/brettregeln.h"

class QLabel;
class QLineEdit;
class QTimer;

// One of the two small last-move marks: where it stands and whether it is shown.
struct LetzterZugMarke {
    int Feld = 0;
    bool Sichtbar = false;
    QPoint Ort;
};

class TFormBrett : public QWidget {
    Q_OBJECT
public:
    explicit TFormBrett(QWidget* eltern = nullptr);
    ~TFormBrett() override;

    // 21 and above: the set-up dialog runs and this square is selected there.
    int SetzeFigurFeld = 0;
    // The square of the selected piece, 0 none.
    int FeldStart = 0;
    // The board takes the choice of a move.
    bool PBrettMausAktiv = false;
    // Index in ErlaubteZuege of the chosen move.
    int ZugMensch = 0;
    QColor FarbeMarkierung = DelphiFarbe(0xBBFFBB);
    // The computer's chances 1 (bad) to 9 (good), 0 none.
    int SituationBalken = 0;
    // The person's choosable moves, ended by an entry whose Nach is 0. It holds every legal
    // move, however many.
    std::vector<BrettZugEintrag> ErlaubteZuege{BrettZugEintrag{}};
    FeldMarke MarkLetzterZugVon, MarkLetzterZugNach, MarkAuswahl, MarkComputerVon, MarkComputerNach,
        MarkSchach;
    LetzterZugMarke IM_MarkStart, IM_MarkEnde;

    std::array<QLabel*, 32> Label{};  // Label1 .. Label32
    QLineEdit* EditStein;
    QLineEdit* EditSituation;

    // Writes the 32 coordinate labels for the orientation.
    void Koordinaten();
    // Draws gv_Stellung, parks the missing pieces and hides both last-move marks.
    void FigurenSetzen();
    // Moves the two last-move marks onto the squares (0: stays where it was) and hides them.
    void LetzterZugMarken(int von, int nach);
    // Shows the two last-move marks.
    void LetzteZugMarkenZeigen();
    // The turn stone and the chances box.
    void ZugAnzeigen(bool obenAmZug);
    // Marks a and makes b blink n times (200 ms on, 200 ms off), on a timer.
    void FeldBlinken(int a, int b, int n);
    bool Blinkt() const { return m_blinken.Aktiv; }
    // Colours the move's squares and sets the main window's square-colour countdown to ticks.
    void LetztenZugFaerben(int von, int nach, int ticks);
    // Restores every marked square; the selection itself stays.
    void MarkierungenLoeschen();
    // Marks the selected piece and its targets.
    void ZielfelderFaerben();
    // Colours one square; alt := the colour it had (not written for a square off the board).
    void FeldFaerben(int feld, const QColor& farbe, QColor& alt);
    // Every square gets its base colour; the mark slots stay.
    void FarbenZurueck();
    void FigurenBilderLaden();
    // Places the window from the configuration and shows it.
    void FormShow();

    // A click at (x, y) of the window, any mouse button.
    void FormMouseUp(int x, int y);

    // The colour a square shows now.
    QColor Feldfarbe(int feld) const;

protected:
    // The board has no close of its own: the program ends through the main window.
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    struct Blinken {
        bool Aktiv = false;
        int A = 0;
        int B = 0;
        int Rest = 0;
        bool BGefaerbt = false;
        QColor AltA;
        QColor AltB;
    };

    void BlinkSchritt();
    // Ends a running blink at once, its squares restored.
    void BlinkenAbschliessen();
    // The blink lies over the other marks: it is lifted off before they change and laid on
    // again afterwards, keeping the colours they left.
    void BlinkAbheben();
    void BlinkAuflegen();
    void StopKnopfMarkieren(bool an);
    bool MarkenLoeschenAnstehend() const;
    void FarbenZurueckCountdown(int ticks);

    std::array<QColor, 120> m_farben;
    std::array<QPixmap, 12> m_bilder;  // white pawn .. king, then black
    std::vector<Brett::FigurBild> m_figuren;
    std::vector<Brett::FigurBild> m_geparkt;
    QPixmap m_markStart;
    QPixmap m_markEnde;
    QTimer* m_blinkUhr;
    Blinken m_blinken;
    bool m_bilderGeladen = false;
};

// The board window of the running program (none before it is created).
extern TFormBrett* FormBrett;
