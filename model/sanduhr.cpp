#include "model/sanduhr.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {
std::atomic<SanduhrSink*> g_sink{nullptr};

bool imGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}
}  // namespace

void setSanduhrSink(SanduhrSink* sink) {
    g_sink.store(sink);
}
SanduhrSink* sanduhrSink() {
    return g_sink.load();
}

Sanduhr::Sanduhr() {
    if (imGuiThread()) {
        m_sink = sanduhrSink();
    }
    if (m_sink != nullptr) {
        m_sink->SanduhrZeigen();
    }
}

Sanduhr::~Sanduhr() {
    // The sink that showed the hourglass takes it back, even if another was set meanwhile.
    if (m_sink != nullptr) {
        m_sink->SanduhrZuruecknehmen();
    }
}
