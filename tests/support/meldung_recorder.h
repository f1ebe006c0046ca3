#pragma once
// A message sink for tests: records every message while it is installed.

#include <QString>
#include <QStringList>

#include "model/meldung.h"

class MeldungRecorder : public MeldungsSink {
public:
    MeldungRecorder() : previous_(meldungsSink()) { setMeldungsSink(this); }
    ~MeldungRecorder() override { setMeldungsSink(previous_); }
    MeldungRecorder(const MeldungRecorder&) = delete;
    MeldungRecorder& operator=(const MeldungRecorder&) = delete;

    void Meldung(bool fehler, bool protokoll, const QString& text) override {
        texts << text;
        allErrorsInProtocol = allErrorsInProtocol && fehler && protokoll;
    }

    QStringList texts;
    bool allErrorsInProtocol = true;  // every message in error style and into the protocol

private:
    MeldungsSink* previous_;
};
