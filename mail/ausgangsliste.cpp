#include "mail/ausgangsliste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/datenordner.h"
#include "model/declsch.h"

namespace {

QJsonObject alsJson(const WarteMail& m) {
    return QJsonObject{{"key", m.betreff}, {"body", m.text}};
}

WarteMail ausJson(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return {o.value("key").toString(), o.value("body").toString()};
}

}  // namespace

QString outgoingQueuePath() {
    return gv_appl_path + QStringLiteral("Mail-Ausgang.json");
}

Ausgangsliste::Ausgangsliste(const QString& pfad) : pfad_(pfad) {
    if (pfad_.isEmpty()) {
        return;
    }
    QFile datei(pfad_);
    if (!datei.open(QIODevice::ReadOnly)) {
        return;
    }
    const QJsonObject o = QJsonDocument::fromJson(datei.readAll()).object();
    for (const QJsonValue& v : o.value("waiting").toArray()) {
        WarteMail m = ausJson(v);
        if (!m.betreff.isEmpty()) {
            wartend_.push_back(m);
        }
    }
    for (const char* feld : {"sending", "interrupted"}) {
        if (o.value(feld).isObject()) {
            unterbrochen_ = ausJson(o.value(feld));
        }
    }
}

QString Ausgangsliste::WarteBetreff1() const {
    return wartend_.size() > 0 ? wartend_[0].betreff : QString();
}
QString Ausgangsliste::WarteText1() const {
    return wartend_.size() > 0 ? wartend_[0].text : QString();
}
QString Ausgangsliste::WarteBetreff2() const {
    return wartend_.size() > 1 ? wartend_[1].betreff : QString();
}
QString Ausgangsliste::WarteText2() const {
    return wartend_.size() > 1 ? wartend_[1].text : QString();
}

bool Ausgangsliste::einreihen(const QString& betreff, const QString& text) {
    wartend_.push_back({betreff, text});
    return speichern();
}

WarteMail Ausgangsliste::naechste() {
    if (wartend_.empty()) {
        return {};
    }
    imVersand_ = wartend_.front();
    wartend_.pop_front();
    speichern();
    return *imVersand_;
}

void Ausgangsliste::versandBeendet() {
    if (imVersand_) {
        imVersand_.reset();
        speichern();
    }
}

void Ausgangsliste::leeren() {
    wartend_.clear();
    speichern();
}

void Ausgangsliste::unterbrochenVergessen() {
    if (unterbrochen_) {
        unterbrochen_.reset();
        speichern();
    }
}

bool Ausgangsliste::speichern() {
    if (pfad_.isEmpty()) {
        return true;
    }
    QJsonArray liste;
    for (const WarteMail& m : wartend_) {
        liste.append(alsJson(m));
    }
    QJsonObject o{{"waiting", liste}};
    if (imVersand_) {
        o.insert("sending", alsJson(*imVersand_));
    }
    if (unterbrochen_) {
        o.insert("interrupted", alsJson(*unterbrochen_));
    }
    fehler_.clear();
    return writeFileAtomically(pfad_, QJsonDocument(o).toJson(QJsonDocument::Compact), &fehler_);
}
