#pragma once
// Reporting paths shared by every subsystem: the message sink that the main window implements,
// the failure report with a fixed code and the trace log.

#include <QString>
#include <QStringList>

// Implemented by the main window; the model only calls it.
class MeldungsSink {
public:
    virtual ~MeldungsSink() = default;
    // GUI thread only.
    virtual void Meldung(bool fehler, bool protokoll, const QString& text) = 0;
    // A traced text that the protocol shows while debugging is on; may come from any thread,
    // the sink hands it to the GUI thread.
    virtual void TraceProtokoll(const QString& text) { (void)text; }
};

// The sink in force (none: reports go to the trace only). Not owned.
void setMeldungsSink(MeldungsSink* sink);
MeldungsSink* meldungsSink();

// Shows a message through the sink and traces "Meldung: " followed by the text.
void Meldung(bool fehler, bool protokoll, const QString& text);

namespace TTools {
// A failure report: the code in decimal, a blank and the text, in error style into the protocol.
void Meldung(int code, const QString& text);
}  // namespace TTools

// The trace log: a ring of the newest 80 time-stamped lines. Callable from any thread; it
// lives as long as the process.
class TraceLog {
public:
    static constexpr int Zeilen = 80;

    static TraceLog& instanz();

    // Adds "hh:mm:ss,zzz text"; control characters in the text become blanks.
    void eintrag(const QString& text);
    // Slot 1 (the newest line) first; empty slots are empty strings.
    QStringList kopie() const;
    // When on, every traced text also goes to the sink's protocol.
    void setDebug(bool an);
    // Empties every slot and switches the debug copy off, as at the program's start.
    void leeren();

private:
    TraceLog() = default;
    struct Impl;
    Impl& impl() const;
};

inline void TraceEintrag(const QString& text) {
    TraceLog::instanz().eintrag(text);
}
