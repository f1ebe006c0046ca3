#pragma once
// One dialogue with a UCI engine: starts and stops its process, greets it, sends the position
// of a request tagged with the game and half-move it belongs to, drops answers that belong to
// no current request, reads the engine's move and hands every line on as a signal.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include "uci/dos_command.h"
#include "uci/uci_zeilen.h"

namespace Uci {

// The point of a game that a request asks about: which game, how many half-moves on the
// board, and the board's orientation.
struct Stand {
    quint64 Partie = 0;
    int Zaehler = 0;
    bool WeissUnten = true;
    bool operator==(const Stand&) const = default;
};

// What a complete line of the engine means to the game.
enum class Art {
    Sonstige,     // anything else: only worth showing
    UciOk,        // the engine speaks UCI (greeting "after uciok": "isready" has been sent)
    ReadyOk,      // the engine is ready
    Zug,          // the move that answers the current request
    ZugUnlesbar,  // the answer of the current request names fewer than two squares
    Verworfen,    // a move line that answers no current request (none open, or the game moved on)
    Veraltet,     // the late answer of an earlier request that was stopped or replaced
};

struct Zeile {
    Art Typ = Art::Sonstige;
    QString Text;
    ZugFelder Felder;     // Zug: display squares in the orientation of the request
    quint64 Anfrage = 0;  // Zug, ZugUnlesbar: the number of the request answered
};

}  // namespace Uci

class TUciSitzung : public QObject {
    Q_OBJECT
public:
    enum class Begruessung {
        // "uci", then "isready" when the engine answers "uciok". A request made before that
        // waits for it at most UciFrist milliseconds; an engine that has not answered by then
        // does not speak UCI and gets only the last half-move ("E2E4").
        NachUciok,
        // "uci" and "isready" at once, letting pending events run in between; every request
        // is a position and a go line.
        Sofort,
    };

    explicit TUciSitzung(QObject* eltern = nullptr);
    ~TUciSitzung() override;

    // Starts the engine of this command line (a running one is stopped first) and greets it.
    // bereitFrist: with Sofort, how long the engine may take to answer "readyok" before
    // KeineAntwort (0: no limit). False when the program cannot be started (FehlerText).
    bool Starten(const QString& befehl, Begruessung begruessung, int bereitFrist = 0);
    // Ends the process and forgets the request, without a signal; nothing when none runs.
    void Stop();
    bool Laeuft() const;
    QString FehlerText() const;
    // The reason shown when ZeileZuLang came, after the engine's name.
    static QString ZeileZuLangText() {
        return QStringLiteral(": a line longer than %1 characters").arg(TDosCommand::MaxZeile);
    }
    // The engine has answered "uciok" or "readyok".
    bool Bereit() const { return m_bereit; }
    // The engine's time to get ready or to answer runs: KeineAntwort follows unless it answers.
    bool WacheAktiv() const { return m_wache.isActive(); }

    // Opens a request for the move in this point of the game and sends it: the position line
    // from the history and "go movetime" with these milliseconds. wartezeit: how long the
    // answer may take before KeineAntwort. False when the engine does not run (the request is
    // open all the same, so that the caller can tell that a move was owed).
    bool ZugAnfordern(const Uci::Stand& stand, const typ_history& history, int millisekunden, int wartezeit);
    // A request is open: asked (or waiting to be sent) and not yet done.
    bool AnfrageOffen() const { return m_anfrage.Aktiv; }
    // The open request still belongs to the game as it stands now (and has this number).
    bool AnfrageGilt() const;
    bool AnfrageGilt(quint64 nummer) const;
    quint64 AnfrageNummer() const { return m_anfrage.Nummer; }
    // The caller has made (or refused) the answered move: the request is closed.
    void AnfrageErledigt();
    // Closes the request; when its answer is still due, "stop" is sent and that answer comes
    // as Veraltet.
    void AnfrageAbbrechen();

    // The game as it stands now, nullopt while no game against this engine runs; without it
    // every request stays current.
    std::function<std::optional<Uci::Stand>()> AktuellerStand;
    // Prefix of the trace lines about dropped answers.
    QString Spurname = QStringLiteral("UCI");
    // Greeting NachUciok: the longest wait of a request for "uciok", in milliseconds.
    int UciFrist = 3000;

signals:
    // Every complete line of the engine, after the session has acted on it.
    void NewLine(const Uci::Zeile& zeile);
    // The lines of a request as they were sent (empty when there was nothing to send).
    void AnfrageGesendet(const QStringList& zeilen);
    // The engine did not answer "readyok" or the open request in time; the process still runs.
    void KeineAntwort();
    // The engine wrote a line longer than TDosCommand::MaxZeile: it was dropped. The process
    // still runs and the request stays as it was.
    void ZeileZuLang();
    // The process ended by itself (crash or exit), as a short text. The request is still
    // visible to the handler.
    void Beendet(const QString& grund);

private:
    struct Anfrage {
        bool Aktiv = false;
        bool Wartet = false;     // waits for "uciok"
        bool Faellig = false;    // its answer is due
        bool OhneZeile = false;  // nothing could be sent: an answer of the engine's own counts
        quint64 Nummer = 0;
        Uci::Stand Stand;
        QStringList Zeilen;  // position and go
        QString LetzterZug;  // for an engine that does not speak UCI
        int Wartezeit = 0;
    };

    void zeileLesen(const QString& text, TDosCommand::Ausgabe art);
    void zugZeileLesen(Uci::Zeile& zeile);
    void anfrageSenden();
    void prozessEnde(const QString& grund);
    void anfrageSchliessen();
    void zuruecksetzen();
    void senden(const QString& zeile);

    TDosCommand m_prozess;
    QTimer m_wache;     // the engine's time to get ready or to answer
    QTimer m_uciFrist;  // greeting NachUciok: the wait for "uciok"
    Begruessung m_begruessung = Begruessung::Sofort;
    bool m_bereit = false;
    bool m_readyOk = false;
    Anfrage m_anfrage;
    quint64 m_nummer = 0;
    int m_veraltet = 0;        // answers of earlier requests still to come
    quint64 m_generation = 0;  // counts the starts and stops
};
