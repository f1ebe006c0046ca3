#include "mail/ausgangsliste.h"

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

void Ausgangsliste::einreihen(const QString& betreff, const QString& text) {
    wartend_.push_back({betreff, text});
}

WarteMail Ausgangsliste::naechste() {
    if (wartend_.empty()) {
        return {};
    }
    WarteMail m = wartend_.front();
    wartend_.pop_front();
    return m;
}

void Ausgangsliste::leeren() {
    wartend_.clear();
}
