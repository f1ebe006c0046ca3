#pragma once
// The HTML pages of an analysis, in the data folder: the evaluation page (head with the summary
// and the search statistics, the term table and its legend, the search lines) and the hint page
// of a book move. Latin-1 text with CR LF line ends, made to be opened in a web browser.
//
// The writers are called in the order the page is built: SchreibeHTML_Kopf creates the file,
// SchreibeHTML_Zeilen_Werte and SchreibeHTML_Fuss_Wert append the term table and its legend,
// and SchreibeHTML_AnalyseSchlage appends one row per root move and closes the page after the
// last. A writer that fails sets gv_fehler_HTML_werte, closes the file and has the GUI thread
// show the failure without waiting for it; from then on no writer writes until the new game
// clears the flag.

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/bewertung.h"
#include "engine/bewertungsseite.h"
#include "engine/suchtypen.h"
#include "model/spieltypen.h"

class QFile;

inline constexpr char gc_HtmlBewertung[] = "Schach-Bewertung.html";         // the top side's moves
inline constexpr char gc_HtmlVorschlag[] = "Schach-Bewert-Vorschlag.html";  // the proposal

inline constexpr int HtmlSpaltenAnzahl = 32;

// A column of the term table.
struct HtmlSpalte {
    bool Sichtbar = false;
    bool RotKopf = false;  // header cell in red
    QString Titel;
    bool Gruen = false;  // non-zero values in green
};
using HtmlSpalten = std::array<HtmlSpalte, HtmlSpaltenAnzahl>;

// The columns as the program starts with them: titles and colours, all hidden.
const HtmlSpalten& SpaltenVorgabe();

// Columns without a term: always hidden.
inline constexpr int SpalteSturm0 = 16;
inline constexpr int SpalteGegKoeBedrae = 19;

// One row of the term table: a move's terms, or the baseline's (last row, empty move text).
struct HtmlWertZeile {
    HtmlWertZeile() = default;
    // The row of a term record: each column holds its term field.
    explicit HtmlWertZeile(const BewertungEintrag& eintrag);

    QString Zug;  // "E2-E4"
    uint16_t Status = 0;
    int32_t Wert = 0;                                  // "Summe": the score with the terms
    int32_t Schlage = 0;                               // the search score
    std::array<int32_t, HtmlSpaltenAnzahl> Spalten{};  // columns 1 to 32 at indices 0 to 31

    int32_t& Spalte(int nummer) { return Spalten[nummer - 1]; }
    int32_t Spalte(int nummer) const { return Spalten[nummer - 1]; }
};

class HtmlShow final : public BewertungsSeite {
public:
    // With "HTML evaluation table" from gv_cfg, the program's file path and the system clock.
    HtmlShow();
    ~HtmlShow() override;
    HtmlShow(const HtmlShow&) = delete;
    HtmlShow& operator=(const HtmlShow&) = delete;

    // "HTML evaluation table": each page asks once, at its head.
    std::function<bool()> Wertetab;
    // Named on the page as its maker ("Erstellt von").
    QString Programmpfad;
    // The page's date and time.
    std::function<QDateTime()> Jetzt;
    // The game the pages describe (half-moves, orientation, first deep-run limit): the
    // analysis's copy; null: a game without moves.
    const GameSnapshot* Spiel = nullptr;

    // gv_appl_path + the evaluation page's name for the side: the top side's moves or the
    // proposal.
    static QString Dateiname(bool seite);

    // The hint page of a book move, written whole to datei; text is page markup.
    void SchreibeHTML_Hinweis(const QString& datei, const QString& text, bool seite);

    // Creates the evaluation page of the side and writes its head and the statistics table.
    void SchreibeHTML_Kopf(const Spielstatistik& statistik, const gt_Spielinfo& info, bool seite) override;
    // The term table of rows 0 to letzter, the moves first and the baseline last.
    void SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>& eintraege, int letzter) override;
    void SchreibeHTML_Zeilen_Werte(const std::vector<HtmlWertZeile>& zeilen, int letzter);
    // Closes the term table and writes the legend of the phase.
    void SchreibeHTML_Fuss_Wert(bool startphase2) override;
    // The search line of one root move; the first call writes the table's header of `spalten`
    // depths, the last ends and closes the page.
    void SchreibeHTML_AnalyseSchlage(const SuchZeile& zeile, bool erste, bool letzte, int spalten) override;

    // A cell of the term table; empty for a hidden column.
    QString HtmlZelleWert(int spalte, int wert, bool gruen) const;

    // The column table of the last term table.
    const HtmlSpalten& Spalten() const { return m_spalten; }
    // An evaluation page is open for writing.
    bool SeiteOffen() const;

private:
    void SchreibeHTML_Tabelle_Werte(const QString& ausgeblendet);
    void SchreibeHTML_TabUeberschrift_Werte();
    void SchreibeHTML_Zeile_Wert(const QString& zeile);

    // Runs one writer's part on the open page: nothing when the page is not being written,
    // the failure handling when it throws.
    void aufSeite(const char* teil, const std::function<void(QFile&)>& schreiben);
    void fehlschlag(const QString& text);
    void schliessen();
    const GameSnapshot& spiel() const;

    std::unique_ptr<QFile> m_datei;  // HtmlDatei
    bool m_seiteAktiv = false;       // the head found the page wanted
    bool m_weissUnten = true;        // the orientation of the page's squares
    HtmlSpalten m_spalten;
};

// Has the GUI thread show an error box with the text; never waits for it.
void ZeigeHtmlFehler(const QString& text);
