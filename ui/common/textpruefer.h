#pragma once
// The input check of fields whose text goes into the configuration file.

#include <QValidator>

#include <functional>

#include "mail/mailnachricht.h"
#include "model/konfig.h"

// Refuses text that the configuration file could not give back as entered.
class SpeicherbarerTextPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return isStorableConfigText(text) ? Acceptable : Invalid;
    }
};

// Refuses, for a name that goes into the configuration file and into mail headers, what either
// cannot carry, and tells which character it refused instead of dropping it silently.
class NamensPruefer : public QValidator {
public:
    NamensPruefer(std::function<void(QChar)> abgelehnt, QObject* eltern)
        : QValidator(eltern), m_abgelehnt(std::move(abgelehnt)) {}
    State validate(QString& text, int&) const override {
        for (const QChar c : text) {
            const QString zeichen(c);
            if (!isStorableConfigText(zeichen) || !isMailHeaderText(zeichen)) {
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
