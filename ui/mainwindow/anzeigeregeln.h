#pragma once
// Which menu items and tool buttons of the main window can be used, the check marks, the draw
// hint and the status panels: the rules of KomponentenSetzen as a plain function of the state.

#include <QString>

#include <array>
#include <optional>

// Play modes (PspieltGegen).
namespace Spielmodus {
constexpr int EigeneEngine = 0;
constexpr int EngineGegenUci = 1;
constexpr int MenschGegenUci = 2;
constexpr int Fernschach = 3;
constexpr int MenschGegenMensch = 4;
}  // namespace Spielmodus

struct AnzeigeStand {
    bool MenschAmZug = true;
    int SpieltGegen = Spielmodus::EigeneEngine;
    bool AutoLauf = false;  // an automatic run back or forward is under way
    bool SpielEnde = false;
    bool PartieGesichert = true;
    bool FigurenVersetzt = false;
    bool Eroeffnung = true;  // gv_cfg.Eroeffnung
    int Schwierigkeit = 3;
    bool FremdePartie = false;  // a loaded game is being replayed
    bool Schnappschuss = false;
    bool RemisMoeglich = false;
    int RemisHinweisZug = 0;
    bool VorschlagWartet = false;       // vVorschlagText is not empty
    bool VorschlagSetzen = false;       // FvorschlagSetzen
    int Zaehler = 0;                    // gv_zaehler_history
    int MaxHistory = -1;                // gv_max_history
    bool LetzterHalbzugBuch = false;    // the half-move before the current point is a book move
    bool EinzigerHalbzugUnten = false;  // the first half-move was made by the bottom side
    QString BuchEcoFortsetzung;         // the book's second ECO slot; empty when the book lacks it
    bool FenStart = false;              // the game header holds a start position
    bool MenschMenschAn = true;         // MI_MenschMensch is enabled now
    int UciZeit = 1000;
    int BerechneteZuege = 0;  // PBerechneteZuege, in thousands
    int Rechenzeit = 0;       // the argument: ms of the computer's move, 0 clear, -1 leave
};

struct AnzeigeZustand {
    bool FortschrittSichtbar = false;
    int StufeHaken = 0;          // level item with the check mark, 0 none
    int FigurentauschText = 74;  // text id of MI_Figurentausch's caption
    bool Speichern = false;
    bool Start = true;  // Start1 (menu item, tool button and F2): not in a correspondence game
    bool EroeffnungAnsehen = false;
    bool Figurentausch = false;
    bool SetzeFiguren = false;
    bool Stufen = false;
    bool Optimieren = false;
    bool Fernschach = false;
    bool WerFaengtAn = false;
    bool MenschMensch = false;
    bool MenschUci = false;
    bool Stop = false;
    bool Vor = false;           // ToolButton_ZugVor
    bool BisEnde = false;       // ToolButton_Ende, AndasEnde1, MI_AndasEnde1
    bool Zurueck = false;       // ToolButton_ZugZurueck, ToolButton_Anfang, AndenAnfang1, MI_AndenAnfang1
    bool Vorschlag = false;     // ToolButton_Vorschlag
    bool Remis = false;         // MI_RemisVorschlag, ToolButton_Remis
    bool RemisHinweis = false;  // show the draw hint now and remember the half-move count
    // Status panels; a panel without value is left as it is.
    std::array<std::optional<QString>, 5> Panels;
};

AnzeigeZustand AnzeigeRegeln(const AnzeigeStand& stand);

// The chances mark of the board from the average evaluation m: 0 when m is 0, else
// round((m + 50) x 0.08) + 1 with halves to the even neighbour.
int SituationAusBewertung(int mittel);
