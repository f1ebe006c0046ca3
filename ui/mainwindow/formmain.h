#pragma once
// The main window: the state of the running game, the 300 ms scheduler, the analysis requests
// and their results, the protocol and the message line, the menus, the tool bar and the status
// bar. Its members are spread over the formmain_*.cpp files by concern.

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/analyse_uebergabe.h"
#include "engine/legale_zuege.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/partiekopf.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"
#include "records/pgn_lesen.h"
#include "uci/uci_sitzung.h"

class EingabeSperre;
class HashTabelle;
class QKeyEvent;
class QDragEnterEvent;
class QDropEvent;
class QUrl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TFrmLg;
class TThrAnalyse;
struct AnzeigeStand;

class TFormMain : public QMainWindow, public AnalyseEmpfaenger, public PgnSpiel {
    Q_OBJECT
public:
    // Builds the window (hidden) and runs FormCreate. argumente: the command line without the
    // program's name. The language window loads the texts and knows this window from then on.
    explicit TFormMain(TFrmLg* sprachfenster, const QStringList& argumente = {}, QWidget* eltern = nullptr);
    ~TFormMain() override;

    // False when the texts could not be loaded: the program is ending.
    bool TexteGeladen() const { return m_texteGeladen; }

    // --- start and exit (formmain_start.cpp)
    void FormCreate(const QStringList& argumente);
    // The steps of showing the window, run when the program turns it from hidden to shown; a
    // call while it is visible changes nothing.
    void FormShow();
    void MI_BeendenClick();
    // The window texts of the loaded language; a text missing from the table leaves a caption.
    void TexteSetzen();
    void FensterVorgaben();

    // --- scheduler (formmain_takt.cpp)
    void Timer_ZugAutoTimer();
    // Cancels the pending actions but save, load and terminate and stops a running analysis,
    // waiting about one second at most. True when no analysis runs any more; when false, the
    // caller must not change the position, the history, the book or the table.
    bool analyseBeenden(const QString& grund);
    // The command could not run because the analysis did not stop: said in the message line.
    void AnalyseLaeuftNoch(const QString& befehl);
    // The timer's own ticks are ignored; the tests run ticks through Timer_ZugAutoTimer.
    void setTicksVonHand(bool vonHand) { m_ticksVonHand = vonHand; }
    // An analysis thread runs or has not been collected yet.
    bool analyseLaeuft() const;
    // Waits, processing timers and hand-offs but no input, until the analysis thread has ended,
    // at most ms. True when none is left.
    bool AnalyseEndeAbwarten(int ms);
    // The application is terminating (the exit's last tick has come).
    bool ProgrammBeendet() const { return m_terminiert; }

    // --- analysis requests (formmain_analyse.cpp)
    void Vorschlag_berechnen(int epFeld);
    void zuegeMensch_berechnen(int epFeld);
    void zuegeComp_berechnen(int epFeld);
    void ThreadDone();
    void SetzeErgebnis(const AnalyseErgebnis& ergebnis) override;
    void ExecuteEnde(quint64 nummer) override;
    void AnalyseEnde(quint64 nummer) override;
    void AnalyseFehler(const QString& text) override;
    // After its box: a failed computer calculation is handled as a stopped one (the person's
    // last move is taken back, the person moves); a learning game ends without a result.
    void AnalyseFehlgeschlagen(quint64 nummer) override;
    // A level-3 time-out kept `anzahl` root moves: the progress bar ends there, dark green.
    void Zeitabbruch(quint64 nummer, int anzahl) override;
    // Makes the analysis thread of a request; the tests put threads of their own here.
    using AnalyseFabrikTyp = std::function<TThrAnalyse*(const AnalyseAuftrag&, AnalyseEmpfaenger*, QObject*)>;
    AnalyseFabrikTyp AnalyseFabrik;

    // --- new game (formmain_spiel.cpp)
    void MI_StartClick();
    void ToolButton_StartClick() { MI_StartClick(); }
    void MI_Mensch_faengt_anClick();
    void MI_Computer_faengt_anClick();
    void MI_Egal_wer_anfaengtClick();
    // The game that the PGN reader and the opening viewer replace.
    void StellungNeu(bool grundstellung) override;
    void SpielInitialisieren() override;
    void PartiekopfNeu(bool neutral);
    // The header's Event of a game from a set-up position or of an opening line (eco: its code).
    enum class KopfEreignis { Standard, Gesetzt, Eroeffnung };
    void PartiekopfEreignis(KopfEreignis art, const QString& eco = {});
    // The Event and the names that the program wrote into the header follow the level, the
    // language and the player's name in force; a tag the person changed stays.
    void PartiekopfNachziehen();
    void BuchSpiegeln();

    // --- protocol and message line (formmain_protokoll.cpp)
    void Meldung(bool fehler, bool protokoll, const QString& text);
    void TraceEintrag(const QString& text);
    void ZugProtokollieren(int halbzug, int zugIndex, int figur, int geschlagen, bool oben);
    void ProtokollHistorie(bool seite);
    void MI_ClipboardClick();
    void HinweiseZeigen();

    // --- help menu and variable dump (formmain_hilfe.cpp)
    void MI_AnleitungClick();
    void MI_HomepageClick();
    void MI_InfoClick();
    void VariableninAblage1Click();
    void VariablenInAblage();
    // The dump's lines: values, board, legal moves, trace; no mail settings.
    QStringList Variablenauszug() const;
    // Appends a protocol line and selects it.
    void ProtokollZeile(const QString& text);

    // --- display state (formmain_anzeige.cpp)
    void KomponentenSetzen(int zeit);
    AnzeigeStand Anzeigestand(int zeit) const;
    QLabel* StatusPanel(int nummer) const { return m_panels[nummer]; }

    // --- the person's and the computer's move (formmain_zuege.cpp)
    // Makes the move ZugMensch of the board's list: asks for a promotion piece first, then
    // records and protocols the move and hands the turn on.
    void bewegeFigurMensch();
    // Makes move index of gv_Zuege after the draw rules and animates it on the board.
    void bewegeFigurComputer(int index);
    bool PruefeRemisMaterial(int& index);
    void PruefeWiederholung(int& index);
    void PruefeRemisAngebot();
    // The board's choice of a move cancels the proposal: a pending one does not start, a
    // running one is stopped and its result dropped.
    void VorschlagAbbrechen();
    // The computer's move is being animated: the scheduler serves no analysis countdown.
    bool AnimationLaeuft() const { return m_animation.Aktiv; }
    // Ends a running animation at once, its move shown.
    void AnimationAbschliessen();

    // --- history navigation (formmain_navigation.cpp)
    void ToolButton_ZugZurueckClick();
    void ZugVor_History();
    // Plays the pending proposal, else steps forward.
    void ToolButton_ZugVorClick();
    void ToolButton_AnfangClick();
    void ToolButton_EndeClick();
    // The fast runs: no blinking.
    void AndenAnfang1Click();
    void AndasEnde1Click();
    void ToolButton_StopClick();
    // Jumps to the half-move of the selected protocol line.
    void LB_MeldungenClick();

    // --- settings and game commands (formmain_befehle.cpp)
    void SchwierigkeitWaehlen(int stufe);
    void MI_SehrEinfachClick() { SchwierigkeitWaehlen(1); }
    void MI_EinfachClick() { SchwierigkeitWaehlen(2); }
    void MI_MittelClick() { SchwierigkeitWaehlen(3); }
    void MI_SchwerClick() { SchwierigkeitWaehlen(4); }
    void MI_OptimierenClick();
    void MI_VorschlagClick();
    void MI_MarkiereLetztenZugClick();
    void FigurensatzWaehlen(int satz);
    void MI_Figurensatz1Click() { FigurensatzWaehlen(1); }
    void MI_Figurensatz2Click() { FigurensatzWaehlen(2); }
    void MI_LanguageClick();
    void MI_RemisVorschlagClick();
    void ToolButton_RemisClick() { MI_RemisVorschlagClick(); }
    void ToolButton_VorschlagClick();
    void MI_SetzeFigurenClick();
    void MI_ExpFENinAblageClick();
    // The FEN of gv_Stellung with the bottom side to move.
    QString FenDerStellung() const;
    void MI_MenschMenschClick();
    // Opens the correspondence window (formfern.cpp).
    void MI_FernschachClick();
    void Schnappschuss1Click();

    // --- keys, dropped files, colour swap (formmain_tasten.cpp)
    // The keyboard shortcuts; behandelt: the key was one of the table's.
    void TasteAusfuehren(QKeyEvent* taste, bool& behandelt);
    // The main window's shortcut event: the key's command while the window is visible; true
    // when the key was one of the table's.
    bool FormShortCut(QKeyEvent* taste);
    // Schedules the loading of the last of the dropped files.
    void DateienFallengelassen(const QList<QUrl>& dateien);
    void MI_FigurentauschClick();
    // Label_TVR 8 pixels left of the computer's clock, the person's clock 6 pixels right of
    // Label_Mensch.
    void KlammernPlatzieren();
    // The window's smallest size from its texts in the current language and play mode (the
    // designed sizes are the least); a smaller window grows to it.
    void GroessenAnpassen();
    void Figurentausch();
    void BrettDrehen();

    // --- saving and loading games (formmain_partie.cpp)
    void Spielspeichern1Click();
    void SpielspeichernschnellS1Click();
    void Spielladen1Click();
    void Spielladenschnell1Click();
    void PMI_LadenClick() { Spielladenschnell1Click(); }
    void PMI_SpeichernClick() { SpielspeichernschnellS1Click(); }
    // The tag dialog and the append to vDateinamePartie, on the scheduler's tick.
    void Spielspeichern();
    // Loads a game of vDateinamePartie, chosen from the game list when the file holds several.
    void Spielladen();
    // The quick-save file "Tavrel.pgn" in the data folder.
    static QString Schnellspeicherdatei();

    // --- the opening viewer (formmain_eroeffnung.cpp)
    void MI_EroeffnClick();
    // vPartieliste := one entry per line of the opening book.
    void EroeffnungslisteErstellen();

    // --- the external engine (formmain_uci.cpp)
    void PMI_UCIClick();
    void PMI_MenschUCIClick();
    // Acts on the engine's complete lines, as the session has classified them.
    void cmdNewLine(const Uci::Zeile& zeile);
    // Asks the engine for its move in the position on the board.
    void SendeZugAnUCI();
    // The point of the game on the board that a request to an external engine is tagged with.
    Uci::Stand UciStand() const;
    // Makes the move with these display squares as the person's move, or ends the game when
    // it is not one of the person's legal moves; while the board is busy the move waits.
    void ZugPruefenAusfuehren(int von, int nach);
    // An engine move waits for the board.
    bool UciZugWartet() const { return m_uciAufschub.Aktiv; }
    // How long the engine may take to get ready or to answer a move, in milliseconds: its
    // thinking time and this grace.
    int UciWartezeit() const;
    int UciNachfrist = 10000;

    // Components.
    QListWidget* LB_Meldungen;
    QLineEdit* EditMeldung;
    QGroupBox* GroupBox2;
    QLabel* Label_Mensch;
    QLabel* Label_TVR;
    QLineEdit* EditZeitMensch;
    QLineEdit* EditZeitComp;
    QLabel* Lbl_Stoppuhr;
    QProgressBar* ProgrBar_Warte;
    QStatusBar* StatusBar1;
    QToolBar* ToolBar1;
    QMenu* PopupMenu_Protokoll;
    QMenu* PopupMenu_Interna;
    QTimer* Timer_ZugAuto;

    // Menus and their items. One action per command: the menu item, the popup item and the
    // tool button of a command share it (so PMI_Laden is Spielladenschnell1).
    QMenu* Ende1;
    QMenu* Spiel1;
    QMenu* MI_Einstellungen;
    QMenu* MI_Hilfe;
    QAction* Spielladenschnell1;
    QAction* SpielspeichernschnellS1;
    QAction* Spielladen1;
    QAction* Spielspeichern1;
    QAction* MI_Eroeffn;
    QAction* MI_Clipboard;
    QAction* Schnappschuss1;
    QAction* MI_Beenden;
    QAction* Start1;
    QAction* MI_RemisVorschlag;
    QAction* MI_AndenAnfang1;
    QAction* MI_AndasEnde1;
    QAction* MI_Figurentausch;
    QAction* MI_SetzeFiguren;
    QAction* MI_ExpFENinAblage;
    QAction* MI_UCI;
    QAction* MI_MenschUCI;
    QAction* MI_MenschMensch;
    QAction* MI_Fernschach;
    QAction* MI_Mensch_faengt_an;
    QAction* MI_Computer_faengt_an;
    QAction* MI_Egal_wer_anfaengt;
    QAction* MI_SehrEinfach;
    QAction* MI_Einfach;
    QAction* MI_Mittel;
    QAction* MI_Schwer;
    QAction* MI_Optimieren;
    QAction* MI_Vorschlag;
    QAction* MI_MarkiereLetztenZug;
    QAction* MI_Figurensatz1;
    QAction* MI_Figurensatz2;
    QAction* MI_Language;
    QAction* MI_Hinweise;
    QAction* MI_Anleitung;
    QAction* MI_Homepage;
    QAction* MI_Info;
    // Popup items that are the same commands as menu items.
    QAction* ProtokollinZwischenablage1;
    QAction* AndenAnfang1;
    QAction* AndasEnde1;
    QAction* PMI_Laden;
    QAction* PMI_Speichern;
    QAction* PMI_UCI;
    QAction* PMI_MenschUCI;
    QAction* VariableninAblage1;
    QAction* Testbetrieb;
    // Commands of the tool bar alone.
    QAction* Aktion_Vorschlag;
    QAction* Aktion_Anfang;
    QAction* Aktion_ZugZurueck;
    QAction* Aktion_Stop;
    QAction* Aktion_ZugVor;
    QAction* Aktion_Ende;
    // The eleven tool buttons, left to right.
    QToolButton* ToolButton_Start;
    QToolButton* ToolButton_LadenSchnell;
    QToolButton* ToolButton_SpeichernSchnell;
    QToolButton* ToolButton_Vorschlag;
    QToolButton* ToolButton_Remis;
    QToolButton* ToolButton_Anfang;
    QToolButton* ToolButton_ZugZurueck;
    QToolButton* ToolButton_Stop;
    QToolButton* ToolButton_ZugVor;
    QToolButton* ToolButton_Ende;
    QToolButton* ToolButton_info;

    // Fields, in their declared order.
    bool FobenAmZug = false;
    bool ZugAutoZurueck = false;
    bool ZugAutoVor = false;
    int ZugAutoZaehler = 0;
    bool FWartebalkenAktiv = false;
    bool Schnappschuss_Comp = false;
    bool FRemisMoeglich = false;
    int vRemisHinweisZug = 0;
    QString vVorschlagText;
    // The squares of the proposal's move, kept with its text (the move list changes meanwhile).
    int m_vorschlagVon = 0;
    int m_vorschlagNach = 0;
    bool FvorschlagSetzen = false;
    int FStartVorschlag = 0;
    int FStartSpielSpeichern = 0;
    int FStartSpielLaden = 0;
    int FStartComputerBerechnug = 0;
    int FStartSetzeFigur = 0;
    int FStartFigurentausch = 0;
    int FStartTerminate = 0;
    int FStartMarkStartZiel = 0;
    bool v_roch_posG_offen_vorh = false;
    bool v_roch_posK_offen_vorh = false;
    bool v_roch_negG_offen_vorh = false;
    bool v_roch_negK_offen_vorh = false;
    QString v_ECO_Code_vorher;
    bool bPartieGesichert = false;
    QString v_StartePartie;
    QString vDateinamePartie;
    Partiekopf vPartiekopf;
    bool fremdePartieAbspielen = false;
    int vEPFeld = 0;
    int vSchwierigkeit = 0;
    bool FMenschBaldMatt = false;
    bool FVorschlagRechnen = false;
    int vWertZweiterZug = 0;
    bool bKonfigGeaendert = false;
    // The trace ring vTrace is the process's TraceLog (model/meldung.h).
    std::vector<int> vProtokollIndex;
    QPointer<QWidget> vHilfeFenster;
    bool PAnalyseAktiv = false;
    // PHashSperre is the table's own lock (HashTabelle).
    std::shared_ptr<std::mutex> PErgebnisSperre;
    bool PMenschAmZug = false;
    bool PPruefeSinnvoll = false;
    bool PTermAnalyseMain = false;
    QString POptimierungText;
    bool SchachMatt = false;
    bool Patt = false;
    int PBerechneteZuege = 0;
    int PAnzahlZuegeTiefe1 = 0;
    int PzaehlerTiefe1 = 0;
    int PStartMenschBerechnung = 0;
    gt_Spielinfo PSpielinfo;
    qint64 ZeitMensch = 0;    // milliseconds
    qint64 ZeitComputer = 0;  // milliseconds
    QDateTime ZugStartzeit;
    bool PSpielEnde = false;
    int StartFelderFarbeZuruec = 0;
    int StartbewegeFigurMensch = 0;
    int PsetzeFigurErgebnis = 0;
    std::vector<Partiekopf> vPartieliste;
    // The engine-process component of the game against the external engine: the UCI session
    // around the process.
    TUciSitzung* vDosCommand = nullptr;
    int PspieltGegen = 0;
    TThrAnalyse* PThrAnalyse = nullptr;
    QPointer<QWidget> PFormFern;
    // The transposition table with its sorted index arrays.
    std::shared_ptr<HashTabelle> PHashTabelle;

    // Our own bookkeeping of the analysis cycle.
    quint64 vAnalyseNummer = 0;  // number of the latest request
    quint64 vPartieNummer = 0;   // counts every start of a game (new, loaded, set up)

signals:
    // The exit's last tick: the program block ends its event loop with this code.
    void Programmende(int code);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Sink : public MeldungsSink {
    public:
        explicit Sink(TFormMain* fenster) : m_fenster(fenster) {}
        void Meldung(bool fehler, bool protokoll, const QString& text) override;
        void TraceProtokoll(const QString& text) override;

    private:
        TFormMain* m_fenster;
    };

    // Learning mode shows no box, so that a driver can run games one after the other: the text
    // goes to the trace and the message line, and the answer is the cautious one.
    class LernBox : public MeldungsBox {
    public:
        explicit LernBox(TFormMain* fenster) : m_fenster(fenster) {}
        BoxAntwort Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) override;

    private:
        TFormMain* m_fenster;
    };

    // Building the components (formmain_aufbau.cpp).
    void KomponentenErzeugen();
    void MenuesErzeugen();
    void WerkzeugleisteErzeugen();
    QAction* aktion(const QString& text, void (TFormMain::*handler)() = nullptr);

    void MeldungAnzeigen(bool fehler, bool protokoll, const QString& text);

    // Loading (formmain_partie.cpp).
    // The confirmation that an unsaved game may go; true when it may.
    bool LadenBestaetigt(int frageText, const char* frage);
    // The person is to move but the board holds no legal moves (their calculation was cancelled).
    bool MenschOhneZuege() const;
    void GewaehltePartieLaden(const QString& pfad, int gewaehlt, bool drehen);
    void PartiekopfProtokollieren(const QString& pfad, int gewaehlt, const QString& ergebnisText);
    void AnalyseStarten(int stufe, bool optimieren, bool schnappschuss, int epFeld);
    void AnalyseThreadFertig(TThrAnalyse* thread);
    // A computer calculation that ends without a move: the time it thought stays on its clock.
    void RechenzeitVerbuchen();
    void StopAbschliessen();
    void Beenden();

    TFrmLg* m_sprachfenster = nullptr;
    Sink m_sink{this};
    LernBox m_lernBox{this};
    MeldungsBox* m_boxVorLernen = nullptr;  // the box in force before learning mode
    std::array<QLabel*, 5> m_panels{};
    bool m_texteGeladen = false;
    bool m_ticksVonHand = false;
    bool m_endet = false;         // the exit sequence has run
    bool m_terminiert = false;    // the exit's last tick has come
    quint64 m_analysePartie = 0;  // the game the running request was started for
    // A stopped computer calculation whose take-back waits for its thread's end.
    struct StopAbschluss {
        bool Aktiv = false;
        quint64 Nummer = 0;
        quint64 Partie = 0;
    } m_stopAbschluss;
    QRandomGenerator m_zufall;

    // The second half of the computer's move, 800 ms after the first.
    struct Animation {
        bool Aktiv = false;
        int Von = 0;
        int Nach = 0;
        int Index = 0;
        uint16_t Status = 0;
    } m_animation;
    QTimer* m_animationsUhr = nullptr;
    EingabeSperre* m_eingabeSperre = nullptr;
    // The repetition rule showed its message for this move.
    bool m_wiederholungGemeldet = false;
    void AnimationEnde();
    // The move line with the ECO and castling lines, the castling line judged on the given rights
    // after the half-move.
    void ZugProtokollieren(int halbzug, int zugIndex, int figur, int geschlagen, bool oben,
                           const TTools::CastlingState& rechte);
    // Empties the board's shown legal moves, so that no move can be entered meanwhile.
    void ZuegeSperren();
    void AutoLaufStarten(bool zurueck);
    void BefehleVerbinden();
    void SchachMarkeSetzen(bool oben);
    // The end of the game by mate or stalemate of the side that was to move (ThreadDone's
    // verdict, also the engine's side without a move in the game against the external engine).
    void MattOderPattBeenden();
    // Shows the pending proposal; at the end of the history also in the protocol, playable.
    void VorschlagZeigen();

    // The texts the program wrote into the header, to tell them from the person's.
    struct KopfTexte {
        bool Aktiv = false;  // the header on the board is the program's own
        int Modus = 0;
        bool Neutral = false;
        KopfEreignis Art = KopfEreignis::Standard;
        QString Eco;
        FesterText<64> Ereignis;
        FesterText<35> Gegner;
        FesterText<35> Mensch;
        FesterText<35> Weiss;
        FesterText<35> Schwarz;
    } m_kopfTexte;
    KopfTexte KopfTexteBilden(int modus, bool neutral, KopfEreignis art, const QString& eco) const;

    // The legal moves of the engine's side in the position of the open request.
    LegalMoveList m_uciZuege;
    void UciSitzungAnlegen();
    // Stop while the external engine thinks: "stop", its answer dropped, the person's last
    // move taken back.
    void UciStoppen();
    // Before a move of the external engine: no animation or analysis is left; false when one
    // could not be ended.
    bool BrettFrei();
    // The engine failed: the message, then the game against it is switched off.
    void UciSpielAus(const QString& grund);
    // The top side (the computer's) is to move in the game on the board, read from the
    // history, not from the flags that follow the scheduler.
    bool ObenAmZugInDerPartie() const;
    // An engine move that came while the board was busy is kept and made once the board is
    // free, as long as the game and the position are still the ones it answers.
    struct UciZugAufschub {
        bool Aktiv = false;
        bool Dialog = false;  // the UCI dialog's engine (play mode 1), else play mode 2
        quint64 Partie = 0;
        int Zaehler = 0;
        int Index = 0;
        quint64 Anfrage = 0;  // play mode 2: the request the move answers
    } m_uciAufschub;
    QTimer* m_aufschubUhr = nullptr;
    void UciZugAufschieben(bool dialog, int index, quint64 anfrage = 0);
    void UciZugNachholen();
    // Makes the engine's move with this index of the legal moves (play mode 2: of the
    // request with this number, while it is current).
    void UciZugMachen(bool dialog, int index, quint64 anfrage = 0);
    // The program runs in learning mode (started with "lerne").
    bool m_lernProgramm = false;
};

// The main window of the running program (none before it is created).
extern TFormMain* FormMain;

// "h:nn:ss" of a span in milliseconds.
QString ZeitText(qint64 ms);
