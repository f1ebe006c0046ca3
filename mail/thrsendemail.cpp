#include "mail/thrsendemail.h"

#include "mail/smtpversand.h"
#include "mail/thrempfangemail.h"

namespace {
std::atomic<quint64> g_naechsteKennung{1};
}  // namespace

TThrSendeMail::TThrSendeMail(const MailServer& server, const KomponierteMail& mail)
    : server_(server), mail_(mail), kennung_(g_naechsteKennung.fetch_add(1)) {
    setObjectName(QStringLiteral("TThrSendeMail"));  // the thread's name for debuggers
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TThrSendeMail::starten() {
    TThrEmpfangeMail::threadBeginnt();
    start(QThread::NormalPriority);
}

TThrSendeMail::~TThrSendeMail() {
    wait();  // only reached after finished
}

void TThrSendeMail::run() {
    QString fehler;
    const bool ok = sendMail(server_, mail_, fehler, &aufgegeben_);
    TThrEmpfangeMail::threadEndet();
    emit versandBeendet(kennung_, ok, fehler);
}
