#include "engine/teilbaum.h"

#include <algorithm>
#include <exception>

#include "engine/tiefe.h"

void Teilbaeume::Anbieten(Teilaufgabe* erste, int anzahl) {
    {
        std::lock_guard<std::mutex> l(lock);
        for (int k = 0; k < anzahl; ++k) {
            offen.push_back(erste + k);
        }
    }
    neu.notify_all();
}

void Teilbaeume::Zurueckziehen(const Teilaufgabe* erste, int anzahl) {
    std::lock_guard<std::mutex> l(lock);
    std::erase_if(offen, [&](const Teilaufgabe* a) { return a >= erste && a < erste + anzahl; });
}

void Teilbaeume::Warten(const Teilaufgabe& aufgabe) {
    std::unique_lock<std::mutex> l(lock);
    fertig.wait(l, [&] { return aufgabe.Zustand.load(std::memory_order_acquire) == 2; });
}

void Teilbaeume::Helfen() {
    auto engine = std::make_unique<TTiefe>();
    std::unique_lock<std::mutex> l(lock);
    for (;;) {
        neu.wait(l, [&] { return ende || !offen.empty(); });
        if (ende) {
            return;
        }
        // Taken under the lock: a task still in the list belongs to a worker that waits for it.
        // From the back: owners search their own tasks from the front, so the two meet late.
        Teilaufgabe* a = offen.back();
        offen.pop_back();
        if (!Nehmen(*a)) {
            continue;
        }
        l.unlock();
        Suchen(*a, *engine);
        l.lock();
        a->Zustand.store(2, std::memory_order_release);
        fertig.notify_all();
    }
}

void Teilbaeume::Beenden() {
    {
        std::lock_guard<std::mutex> l(lock);
        ende = true;
    }
    neu.notify_all();
}

bool Teilbaeume::Nehmen(Teilaufgabe& aufgabe) {
    int offenZustand = 0;
    return aufgabe.Zustand.compare_exchange_strong(offenZustand, 1, std::memory_order_acq_rel);
}

void Teilbaeume::Suchen(Teilaufgabe& a, TTiefe& t) {
    try {
        const TTiefe& b = *a.Besitzer;
        t.MaxTiefe = b.MaxTiefe;
        t.Optimiere = b.Optimiere;
        t.Begrenzt = b.Begrenzt;
        t.HashAktiv = b.HashAktiv;
        t.Tabelle = b.Tabelle;
        t.Taktik = b.Taktik;
        t.Materialbilanz = b.Materialbilanz;
        t.MaterialUnten = b.MaterialUnten;
        t.MaterialOben = b.MaterialOben;
        t.Rochade = b.Rochade;
        t.WeissUnten = b.WeissUnten;
        t.Abbruch = b.Abbruch;
        t.Helfer = b.Helfer;
        t.Stellung = a.Stellung;
        t.KoenigOben = a.KoenigOben;
        t.KoenigUnten = a.KoenigUnten;
        t.SchildOben = a.SchildOben;
        t.SchildUnten = a.SchildUnten;
        std::copy(a.Halbzuege.begin(), a.Halbzuege.end(), t.Halbzuege.begin());
        t.Zuege[-1] = a.Vorzug;
        t.AnzahlZuege = 0;
        t.Statistik.Leeren();
        t.HashStatistik.Leeren();
        t.Zeile = SuchZeile{};
        t.Suche(a.Seite, a.Ply, a.Druck, a.Sinnlos, a.Wert, a.Patt, a.Illegal, a.EPFeld, -1);
        a.Zeile = t.Zeile;
        a.Statistik = t.Statistik;
        a.HashStatistik = t.HashStatistik;
    } catch (const std::exception& e) {
        a.Fehler = e.what();
        if (a.Fehler.empty()) {
            a.Fehler = "search failed";
        }
    }
}
