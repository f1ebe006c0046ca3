#pragma once
// The older scrambling of texts: unreadable at a glance, nothing more.

#include <QString>

namespace TTools {
// Shifts each character by the offset and swaps and inverts some of its bits by a rule that
// depends on its position, in groups of five. The negated offset restores the text. Works on
// Latin-1 characters (modulo 256); other characters are kept. The length is kept.
QString Verwuerfeln(const QString& text, int offset);
}  // namespace TTools
