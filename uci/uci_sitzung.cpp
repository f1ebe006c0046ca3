#include "uci/uci_sitzung.h"

#include <QCoreApplication>
#include <QPointer>

#include "model/meldung.h"

namespace {
void nachrichtenVerarbeiten() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

TUciSitzung::TUciSitzung(QObject* eltern) : QObject(eltern) {
    connect(&m_prozess, &TDosCommand::NewLine, this, &TUciSitzung::zeileLesen);
    connect(&m_prozess, &TDosCommand::Beendet, this, &TUciSitzung::prozessEnde);
    connect(&m_prozess, &TDosCommand::ZeileZuLang, this, &TUciSitzung::ZeileZuLang);
    m_wache.setSingleShot(true);
    connect(&m_wache, &QTimer::timeout, this, &TUciSitzung::KeineAntwort);
    m_uciFrist.setSingleShot(true);
    connect(&m_uciFrist, &QTimer::timeout, this, [this] {
        if (m_anfrage.Wartet && Laeuft()) {
            anfrageSenden();
        }
    });
}

TUciSitzung::~TUciSitzung() {
    m_prozess.Stop();
}

bool TUciSitzung::Laeuft() const {
    return m_prozess.Laeuft();
}

QString TUciSitzung::FehlerText() const {
    return m_prozess.FehlerText();
}

void TUciSitzung::senden(const QString& zeile) {
    m_prozess.SendLine(zeile);
}

bool TUciSitzung::Starten(const QString& befehl, Begruessung begruessung, int bereitFrist) {
    Stop();
    m_begruessung = begruessung;
    m_prozess.CommandLine = befehl;
    if (!m_prozess.Execute()) {
        return false;
    }
    if (begruessung == Begruessung::NachUciok) {
        m_uciFrist.start(UciFrist);
        senden("uci");
        return true;
    }
    // The handlers of lines that come meanwhile may stop or restart the engine.
    const QPointer<TUciSitzung> selbst(this);
    const quint64 generation = m_generation;
    const auto weiter = [&] {
        nachrichtenVerarbeiten();
        return selbst && generation == m_generation;
    };
    if (!weiter()) {
        return true;
    }
    senden("uci");
    if (!weiter()) {
        return true;
    }
    senden("isready");
    if (!weiter()) {
        return true;
    }
    if (bereitFrist > 0 && !m_readyOk && Laeuft()) {
        m_wache.start(bereitFrist);
    }
    return true;
}

void TUciSitzung::Stop() {
    m_prozess.Stop();
    zuruecksetzen();
}

void TUciSitzung::zuruecksetzen() {
    ++m_generation;
    m_bereit = false;
    m_readyOk = false;
    m_anfrage = Anfrage{};
    m_veraltet = 0;
    m_wache.stop();
    m_uciFrist.stop();
}

bool TUciSitzung::ZugAnfordern(const Uci::Stand& stand, const typ_history& history, int millisekunden,
                               int wartezeit) {
    if (m_anfrage.Faellig && Laeuft()) {
        // The engine would finish the old search first and keep the new answer waiting.
        senden("stop");
    }
    anfrageSchliessen();
    m_anfrage.Aktiv = true;
    m_anfrage.Nummer = ++m_nummer;
    m_anfrage.Stand = stand;
    m_anfrage.Zeilen = QStringList{Uci::PositionsZeile(history, stand.Zaehler, stand.WeissUnten),
                                   Uci::GoZeile(millisekunden)};
    m_anfrage.LetzterZug = Uci::LetzterZugZeile(history, stand.Zaehler, stand.WeissUnten);
    m_anfrage.Wartezeit = wartezeit;
    if (m_begruessung == Begruessung::NachUciok && !m_bereit && m_uciFrist.isActive()) {
        m_anfrage.Wartet = true;
        return true;
    }
    if (!Laeuft()) {
        return false;
    }
    anfrageSenden();
    return true;
}

void TUciSitzung::anfrageSenden() {
    m_anfrage.Wartet = false;
    QStringList zeilen;
    if (m_begruessung == Begruessung::Sofort || m_bereit) {
        zeilen = m_anfrage.Zeilen;
    } else if (!m_anfrage.LetzterZug.isEmpty()) {
        zeilen << m_anfrage.LetzterZug;
    }
    for (const QString& zeile : zeilen) {
        senden(zeile);
    }
    m_anfrage.Faellig = !zeilen.isEmpty();
    m_anfrage.OhneZeile = zeilen.isEmpty();
    if (m_anfrage.Faellig) {
        m_wache.start(m_anfrage.Wartezeit);
    }
    emit AnfrageGesendet(zeilen);
}

bool TUciSitzung::AnfrageGilt() const {
    if (!m_anfrage.Aktiv) {
        return false;
    }
    if (!AktuellerStand) {
        return true;
    }
    const std::optional<Uci::Stand> jetzt = AktuellerStand();
    return jetzt.has_value() && *jetzt == m_anfrage.Stand;
}

bool TUciSitzung::AnfrageGilt(quint64 nummer) const {
    return nummer == m_anfrage.Nummer && AnfrageGilt();
}

void TUciSitzung::anfrageSchliessen() {
    if (m_anfrage.Faellig) {
        ++m_veraltet;
    }
    m_anfrage.Aktiv = false;
    m_anfrage.Wartet = false;
    m_anfrage.Faellig = false;
    m_anfrage.OhneZeile = false;
    m_wache.stop();
}

void TUciSitzung::AnfrageErledigt() {
    anfrageSchliessen();
}

void TUciSitzung::AnfrageAbbrechen() {
    if (m_anfrage.Faellig && Laeuft()) {
        senden("stop");
    }
    anfrageSchliessen();
}

void TUciSitzung::zeileLesen(const QString& text, TDosCommand::Ausgabe art) {
    if (art != TDosCommand::otEntireLine) {
        return;
    }
    Uci::Zeile zeile;
    zeile.Text = text;
    bool anfrageFrei = false;  // the request that waited for "uciok" goes out after the signal
    if (Uci::EnthaeltWort(text, "uciok")) {
        zeile.Typ = Uci::Art::UciOk;
        m_bereit = true;
        if (m_begruessung == Begruessung::NachUciok) {
            m_uciFrist.stop();
            senden("isready");
            anfrageFrei = m_anfrage.Wartet;
        }
    } else if (Uci::EnthaeltWort(text, "readyok")) {
        zeile.Typ = Uci::Art::ReadyOk;
        m_bereit = true;
        m_readyOk = true;
        if (!m_anfrage.Faellig) {
            m_wache.stop();
        }
    } else if (Uci::IstZugZeile(text)) {
        zugZeileLesen(zeile);
    }
    const QPointer<TUciSitzung> selbst(this);
    const quint64 generation = m_generation;
    emit NewLine(zeile);
    if (!selbst || generation != m_generation) {
        return;
    }
    if (anfrageFrei && m_anfrage.Wartet && Laeuft()) {
        anfrageSenden();
    }
}

void TUciSitzung::zugZeileLesen(Uci::Zeile& zeile) {
    // Every request sent gets one answer: those of earlier requests come first.
    if (m_veraltet > 0) {
        --m_veraltet;
        zeile.Typ = Uci::Art::Veraltet;
        TraceEintrag(Spurname + ".cmdNewLine: the answer to a stopped request, dropped " + zeile.Text);
        return;
    }
    const bool erwartet = m_anfrage.Aktiv && (m_anfrage.Faellig || m_anfrage.OhneZeile);
    if (m_anfrage.Faellig) {
        m_anfrage.Faellig = false;
        m_wache.stop();
    }
    if (!erwartet || !AnfrageGilt()) {
        // No move asked for, or asked for a position that is no longer on the board.
        zeile.Typ = Uci::Art::Verworfen;
        TraceEintrag(Spurname + ".cmdNewLine: no move asked for, line dropped");
        return;
    }
    m_anfrage.OhneZeile = false;
    zeile.Anfrage = m_anfrage.Nummer;
    zeile.Typ = Uci::ZugFelderLesen(zeile.Text, m_anfrage.Stand.WeissUnten, zeile.Felder)
                    ? Uci::Art::Zug
                    : Uci::Art::ZugUnlesbar;
}

void TUciSitzung::prozessEnde(const QString& grund) {
    m_wache.stop();
    m_uciFrist.stop();
    const QPointer<TUciSitzung> selbst(this);
    const quint64 generation = m_generation;
    emit Beendet(grund);
    if (selbst && generation == m_generation) {
        zuruecksetzen();
    }
}
