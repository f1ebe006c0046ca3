#pragma once
// The input check of fields whose text goes into the configuration file.

#include <QValidator>

#include <functional>

#include "mail/mailnachricht.h"
#include "model/konfig.h"
#include "model/texte.h"

// Refuses text that the configuration file could not give back as entered.
class SpeicherbarerTextPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return isStorableConfigText(text) ? Acceptable : Invalid;
    }
};

// Whether an own name can go into the configuration file and into the headers of a mail.
inline bool NameFuerMail(const QString& name) {
    return isStorableConfigText(name) && isMailHeaderText(name);
}

// Refuses, for a name that goes into the configuration file and into mail headers, what either
// cannot carry, and tells which character it refused instead of dropping it silently.
class NamensPruefer : public QValidator {
public:
    NamensPruefer(std::function<void(QChar)> abgelehnt, QObject* eltern)
        : QValidator(eltern), m_abgelehnt(std::move(abgelehnt)) {}
    State validate(QString& text, int&) const override {
        for (const QChar c : text) {
            if (!NameFuerMail(QString(c))) {
                if (m_abgelehnt) {
                    m_abgelehnt(c);
                }
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    std::function<void(QChar)> m_abgelehnt;
};

// The message of a refused character: text 4730, the character when it can be seen, its code.
inline QString abgelehntesZeichen(QChar zeichen) {
    const QString code = QStringLiteral("U+%1").arg(zeichen.unicode(), 4, 16, QChar('0')).toUpper();
    const QString sichtbar =
        zeichen.isPrint() ? QStringLiteral("'") + zeichen + QStringLiteral("' ") : QString();
    return TFrmLgTexte::Text(4730, QString::fromUtf8("Dieses Zeichen kann ein Name nicht enthalten:")) +
           u' ' + sichtbar + u'(' + code + u')';
}
