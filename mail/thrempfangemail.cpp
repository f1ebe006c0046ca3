#include "mail/thrempfangemail.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
std::atomic<quint64> g_naechsteKennung{1};
std::atomic<int> g_laufende{0};
}  // namespace

TThrEmpfangeMail::TThrEmpfangeMail(const AbrufAuftrag& auftrag)
    : auftrag_(auftrag), kennung_(g_naechsteKennung.fetch_add(1)) {
    qRegisterMetaType<AbrufErgebnis>();
    setObjectName(QStringLiteral("TThrEmpfangeMail"));  // the thread's name for debuggers
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TThrEmpfangeMail::starten() {
    threadBeginnt();
    start(QThread::NormalPriority);
}

TThrEmpfangeMail::~TThrEmpfangeMail() {
    wait();  // only reached after finished
}

void TThrEmpfangeMail::anhalten() {
    requestInterruption();
    stop_.store(true);
}

void TThrEmpfangeMail::run() {
    MailsAbrufen(auftrag_, ergebnis_, stop_, aufgegeben_);
    threadEndet();
    emit abrufBeendet(kennung_, ergebnis_);
}

void TThrEmpfangeMail::threadBeginnt() {
    ++g_laufende;
}

void TThrEmpfangeMail::threadEndet() {
    --g_laufende;
}

int TThrEmpfangeMail::laufende() {
    return g_laufende.load();
}

bool TThrEmpfangeMail::alleBeendet(int millisekunden) {
    QDeadlineTimer frist(millisekunden);
    while (g_laufende.load() > 0 && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    return g_laufende.load() == 0;
}
