#include "engine/analyse_uebergabe.h"

#include <QMetaObject>

AnalyseUebergabe::AnalyseUebergabe(quint64 nummer, AnalyseEmpfaenger* empfaenger, QObject* fenster,
                                   QObject* kontext)
    : m_nummer(nummer), m_empfaenger(empfaenger), m_fenster(fenster), m_kontext(kontext) {}

template <class F>
void AnalyseUebergabe::imGuiThread(F aufruf) {
    QMetaObject::invokeMethod(
        m_kontext,
        [this, &aufruf] {
            if (m_fenster) {
                aufruf(*m_empfaenger);
            }
        },
        Qt::BlockingQueuedConnection);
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
