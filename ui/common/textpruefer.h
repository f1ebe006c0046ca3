#pragma once
// The input check of fields whose text goes into the configuration file.

#include <QValidator>

#include "model/konfig.h"

// Refuses text that the configuration file could not give back as entered.
class SpeicherbarerTextPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return isStorableConfigText(text) ? Acceptable : Invalid;
    }
};
