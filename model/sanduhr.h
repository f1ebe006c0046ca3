#pragma once
// The hourglass cursor of long operations. The windows implement the sink; the model only
// calls it.

class SanduhrSink {
public:
    virtual ~SanduhrSink() = default;
    // Shows the hourglass on top of the cursor shown now.
    virtual void SanduhrZeigen() = 0;
    // Gives back the cursor shown before the matching SanduhrZeigen.
    virtual void SanduhrZuruecknehmen() = 0;
};

// The sink in force (none: no cursor changes). Not owned.
void setSanduhrSink(SanduhrSink* sink);
SanduhrSink* sanduhrSink();

// Shows the hourglass while it lives, also when the scope is left by an exception. Only the
// GUI thread changes the cursor; in other threads it does nothing.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    SanduhrSink* m_sink = nullptr;
};
