#include "engine/analyse_uebergabe.h"

#include <QMetaObject>

#include <atomic>

AnalyseUebergabe::AnalyseUebergabe(quint64 nummer, AnalyseEmpfaenger* empfaenger, QObject* fenster,
                                   QObject* kontext)
    : m_nummer(nummer), m_empfaenger(empfaenger), m_fenster(fenster), m_kontext(kontext) {}

template <class F>
void AnalyseUebergabe::imGuiThread(F aufruf) {
    // The blocking call orders both threads, but inside Qt, out of the thread sanitizer's
    // sight; this release/acquire pair states the same order where it can see it.
    std::atomic<int> takt{0};
    takt.store(1, std::memory_order_release);
    QMetaObject::invokeMethod(
        m_kontext,
        [this, &aufruf, &takt] {
            (void)takt.load(std::memory_order_acquire);
            if (m_fenster) {
                aufruf(*m_empfaenger);
            }
            takt.store(2, std::memory_order_release);
        },
        Qt::BlockingQueuedConnection);
    (void)takt.load(std::memory_order_acquire);
}

void AnalyseUebergabe::SetzeErgebnis(const AnalyseErgebnis& ergebnis) {
    imGuiThread([&ergebnis](AnalyseEmpfaenger& e) { e.SetzeErgebnis(ergebnis); });
}

void AnalyseUebergabe::ExecuteEnde() {
    imGuiThread([this](AnalyseEmpfaenger& e) { e.ExecuteEnde(m_nummer); });
}

void AnalyseUebergabe::AnalyseEnde() {
    imGuiThread([this](AnalyseEmpfaenger& e) { e.AnalyseEnde(m_nummer); });
}

void AnalyseUebergabe::Fehler(const QString& text) {
    imGuiThread([&text](AnalyseEmpfaenger& e) { e.AnalyseFehler(text); });
}

void AnalyseUebergabe::Fehlgeschlagen() {
    imGuiThread([this](AnalyseEmpfaenger& e) { e.AnalyseFehlgeschlagen(m_nummer); });
}

void AnalyseUebergabe::Zeitabbruch(int anzahl) {
    imGuiThread([this, anzahl](AnalyseEmpfaenger& e) { e.Zeitabbruch(m_nummer, anzahl); });
}
