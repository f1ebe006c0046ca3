#include "model/partiekopf.h"

#include <cmath>

namespace {
const QDate tagNull(1899, 12, 30);
constexpr qint64 msProTag = 24LL * 60 * 60 * 1000;
}  // namespace

double datumAusZeit(const QDateTime& zeit) {
    const double tage = static_cast<double>(tagNull.daysTo(zeit.date()));
    const double bruch = static_cast<double>(zeit.time().msecsSinceStartOfDay()) / msProTag;
    // Before day 0 the time of day is the fraction's magnitude too, as zeitAusDatum reads it.
    return tage < 0 ? tage - bruch : tage + bruch;
}

QDateTime zeitAusDatum(double datum) {
    // Delphi keeps the time of day as the fraction's magnitude, also before day 0.
    const double tage = std::trunc(datum);
    const double bruch = std::fabs(datum - tage);
    qint64 ms = std::llround(bruch * msProTag);
    qint64 tag = static_cast<qint64>(tage);
    if (ms >= msProTag) {
        ms -= msProTag;
        tag += datum < 0 ? -1 : 1;
    }
    return QDateTime(tagNull.addDays(tag), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}
