// The window's side of the poll thread: starting a poll with a copy of the settings, stopping
// and abandoning it. Stand-in until the mail library's poll thread lands: no poll starts.

#include "model/meldung.h"
#include "ui/formfern.h"

quintptr TFormFern::AbrufStarten() {
    TraceEintrag("Fern.AbrufStarten: no poll thread yet");
    return 0;
}

void TFormFern::AbrufStoppen(bool aufgeben) {
    (void)aufgeben;
}

void TFormFern::AbrufBeenden() {
    AbrufThread = 0;
}
