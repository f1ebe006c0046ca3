#pragma once
// The hourglass of long operations as Qt's application-wide wait cursor.

#include "model/sanduhr.h"

class QtSanduhr : public SanduhrSink {
public:
    void SanduhrZeigen() override;
    void SanduhrZuruecknehmen() override;
};
