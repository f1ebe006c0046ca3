#pragma once
// The hand-off between an analysis thread and the main window: what a request carries, what its
// result carries, the main window's side that the thread calls, and the thread's end of it.
//
// Every request carries the main window's request number. The main window drops a result whose
// request it stopped or that is not its current request: such a hand-off never writes the
// position or the move list.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

#include "model/spieltypen.h"

class HashTabelle;

struct AnalyseAuftrag {
    quint64 Nummer = 0;  // the main window's request number
    ::Stellung Stellung{};
    int EPFeld = 0;  // the opponent's pawn that has just made a double step, 0 for none
    int Stufe = 0;   // -1 the legal moves, 3 the proposal, 1..4 the computer's move
    bool Optimieren = false;
    bool Schnappschuss = false;
    bool bfreund = false;  // the top side is to move
    bool WeissUnten = true;
    // The game as it stood when the request was made; the analysis reads nothing else of it.
    GameSnapshot Spiel;
    // The table the workers share; the thread keeps it alive while it runs.
    std::shared_ptr<HashTabelle> Tabelle;
    // The lock of the merge of worker results.
    std::shared_ptr<std::mutex> ErgebnisSperre;
};

struct AnalyseErgebnis {
    quint64 Nummer = 0;
    bool bfreund = false;
    bool Optimieren = false;
    bool SchachMatt = false;  // no legal move
    bool Patt = false;        // no legal move and not in check
    gt_Spielinfo Spielinfo;
    ::Stellung Stellung{};
    Zugliste Zuege{};  // sorted best first; index 0 is the best move
    int IdxZuege = 0;
    // The material the analysis counted and the head of its copy of the opening book (the ECO
    // slots the lookup filled): the main window stores both into the game state.
    int MaterialUnten = 0;
    int MaterialOben = 0;
    std::vector<uint8_t> BuchKopf;
    // Read only with bfreund.
    int AnzahlZuegeTiefe1 = 0;  // ZuegeBeruecksichtigt: the progress bar's maximum
    QString OptimierungText;    // "opt " considered "/" allowed, at most 20 characters; with Optimieren
    int BerechneteZuege = 0;    // nodes div 1000
    // The analysis failed: nothing of this result is to be used.
    bool Fehlgeschlagen = false;
};

// The main window's side. Every call comes in the GUI thread, while the analysis thread waits.
class AnalyseEmpfaenger {
public:
    virtual ~AnalyseEmpfaenger() = default;
    // The result of the first pool run (before a deep run) and the final one.
    virtual void SetzeErgebnis(const AnalyseErgebnis& ergebnis) = 0;
    // After the last SetzeErgebnis: runs the main window's ThreadDone.
    virtual void ExecuteEnde(quint64 nummer) = 0;
    // The thread's last step, after every worker has ended: the analysis no longer runs.
    virtual void AnalyseEnde(quint64 nummer) = 0;
    // A failure to show in a message box: the routine's name, a carriage return and the text.
    virtual void AnalyseFehler(const QString& text) = 0;
    // The final hand-off of a request whose analysis failed (its failure has been shown through
    // AnalyseFehler), in place of SetzeErgebnis and ExecuteEnde: no move is to be made from it.
    virtual void AnalyseFehlgeschlagen(quint64 nummer) { (void)nummer; }
    // A level-3 time-out kept the first `anzahl` root moves: the progress bar's maximum becomes
    // anzahl and its colour dark green.
    virtual void Zeitabbruch(quint64 nummer, int anzahl) {
        (void)nummer;
        (void)anzahl;
    }
};

// The thread's end of the hand-off. Each call blocks until the GUI thread has run it; a call
// after the main window is gone does nothing. Never call it from the GUI thread.
class AnalyseUebergabe {
public:
    // kontext: an object of the GUI thread that lives as long as the analysis thread runs (the
    // thread object itself); fenster: the main window as an object, empfaenger: its side.
    AnalyseUebergabe(quint64 nummer, AnalyseEmpfaenger* empfaenger, QObject* fenster, QObject* kontext);

    void SetzeErgebnis(const AnalyseErgebnis& ergebnis);
    void ExecuteEnde();
    void AnalyseEnde();
    void Fehler(const QString& text);
    void Fehlgeschlagen();
    void Zeitabbruch(int anzahl);

    quint64 Nummer() const { return m_nummer; }

private:
    template <class F>
    void imGuiThread(F aufruf);

    quint64 m_nummer;
    AnalyseEmpfaenger* m_empfaenger;
    QPointer<QObject> m_fenster;  // read in the GUI thread only
    QObject* m_kontext;
};
