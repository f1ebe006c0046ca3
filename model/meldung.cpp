#include "model/meldung.h"

#include <QTime>

#include <array>
#include <atomic>
#include <mutex>

namespace {
std::atomic<MeldungsSink*> g_sink{nullptr};
}

void setMeldungsSink(MeldungsSink* sink) {
    g_sink.store(sink);
}
MeldungsSink* meldungsSink() {
    return g_sink.load();
}

void Meldung(bool fehler, bool protokoll, const QString& text) {
    TraceEintrag("Meldung: " + text);
    if (MeldungsSink* sink = meldungsSink()) {
        sink->Meldung(fehler, protokoll, text);
    }
}

void TTools::Meldung(int code, const QString& text) {
    ::Meldung(true, true, QString::number(code) + ' ' + text);
}

struct TraceLog::Impl {
    mutable std::mutex lock;
    std::array<QString, Zeilen> ring;  // ring[start] is the newest line
    int start = 0;
    std::atomic<bool> debug{false};
};

TraceLog& TraceLog::instanz() {
    static TraceLog log;
    return log;
}

TraceLog::Impl& TraceLog::impl() const {
    static Impl data;
    return data;
}

void TraceLog::eintrag(const QString& text) {
    QString sauber = text;
    for (QChar& c : sauber) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = ' ';
        }
    }
    Impl& d = impl();
    if (d.debug.load()) {
        if (MeldungsSink* sink = meldungsSink()) {
            sink->TraceProtokoll(sauber);
        }
    }
    const QString zeile = QTime::currentTime().toString("hh:mm:ss,zzz") + ' ' + sauber;
    std::lock_guard guard(d.lock);
    d.start = (d.start + Zeilen - 1) % Zeilen;
    d.ring[d.start] = zeile;
}

QStringList TraceLog::kopie() const {
    Impl& d = impl();
    std::lock_guard guard(d.lock);
    QStringList zeilen;
    for (int i = 0; i < Zeilen; ++i) {
        zeilen << d.ring[(d.start + i) % Zeilen];
    }
    return zeilen;
}

void TraceLog::setDebug(bool an) {
    impl().debug.store(an);
}

void TraceLog::leeren() {
    Impl& d = impl();
    d.debug.store(false);
    std::lock_guard guard(d.lock);
    d.ring.fill(QString());
    d.start = 0;
}
