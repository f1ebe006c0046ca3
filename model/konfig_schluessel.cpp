#include "model/konfig_schluessel.h"

namespace {
using A = KonfigAbschnitt;

KonfigSchluessel kommentiert(KonfigSchluessel s, const char* kommentar, const char* folgezeile) {
    s.kommentar = kommentar;
    s.folgezeile = folgezeile;
    return s;
}

KonfigSchluessel zahl(A abschnitt, const char* wort, int gt_cfg_type::*feld, int min, int max,
                      const char* kommentar = "", const char* folgezeile = nullptr) {
    KonfigSchluessel s{wort, abschnitt, KonfigArt::Zahl};
    s.zahl = feld;
    s.min = min;
    s.max = max;
    return kommentiert(s, kommentar, folgezeile);
}

KonfigSchluessel janein(A abschnitt, const char* wort, bool gt_cfg_type::*feld, const char* kommentar = "") {
    KonfigSchluessel s{wort, abschnitt, KonfigArt::JaNein};
    s.janein = feld;
    return kommentiert(s, kommentar, nullptr);
}

KonfigSchluessel text(A abschnitt, const char* wort, QString& (*feld)(gt_cfg_type&), int laenge,
                      TextRegel regel = TextRegel::Schnitt, const char* kommentar = "",
                      const char* folgezeile = nullptr) {
    KonfigSchluessel s{wort, abschnitt, KonfigArt::Text};
    s.text = feld;
    s.laenge = laenge;
    s.regel = regel;
    return kommentiert(s, kommentar, folgezeile);
}

#define TEXTFELD(name) [](gt_cfg_type& c) -> QString& { return c.name; }
#define TESTFELD(n) [](gt_cfg_type& c) -> QString& { return c.SetTest[n]; }
}  // namespace

const std::vector<KonfigSchluessel>& konfigSchluessel() {
    namespace L = KonfigLaenge;
    using R = TextRegel;
    using C = gt_cfg_type;
    constexpr int F = 3000;
    static const std::vector<KonfigSchluessel> tabelle{
        text(A::Version, "Version", TEXTFELD(version), L::version),
        text(A::Allgemein, "Language", TEXTFELD(Sprache), L::Sprache),
        text(A::Allgemein, "Your name", TEXTFELD(NameMensch), L::NameMensch, R::Name, " ; 3..10 characters"),
        janein(A::Allgemein, "HTML evaluation table", &C::HTML_Wertetab),
        zahl(A::Allgemein, "Difficulty", &C::schwierigkeit, 1, 4, " ; Default",
             ";   1=very easy, 2=easy, 3=medium (recommended), 4=hard"),
        zahl(A::Allgemein, "End of start phase", &C::StartEnde, 1, 20,
             " ; Last draw of the start phase (recommended: 6)"),
        janein(A::Allgemein, "Opening request", &C::Eroeffnung,
               " ; in case of memory problems: No (recommended: Yes)"),
        text(A::Allgemein, "Opening draw", TEXTFELD(ErsterZugWs), L::ErsterZugWs, R::ErsterZug,
             " ; Only if Computer has white:",
             ";   Example: \"E2E4\" or \"x\"=Computer decides opening (default)"),
        zahl(A::Allgemein, "Random", &C::Zufall, 0, 600,
             " ; moves should not be the same 0..600 (0=off, recommended: 100)"),
        janein(A::Allgemein, "Hash", &C::Hash, " ; In case of memory problems: No (recommended: Yes)"),
        zahl(A::Allgemein, "Hash size", &C::HashSize, 30, 300,
             " ; (30..300) Max hash memory [MB] (recommended: 130)"),
        zahl(A::Allgemein, "Multi thread", &C::MultiThread, 1, 30,
             " ; (1..30) Maximum number of threads for parallel calculating."),
        zahl(A::Allgemein, "Limit high deep", &C::GrenzeHochschal, 1000, 9000,
             " ; Timevalue increment deep of calculating (see manual)"),
        janein(A::Test, "Debug", &C::Debug),
        janein(A::Test, "Hint", &C::Hinweis),
        zahl(A::Allgemein, "Color mark", &C::FarbeMarkierung, 1, 8,
             " ; Color of the marked fields (1 ... 8) 1=bright 8=dark"),
        janein(A::Allgemein, "Mark fields last draw", &C::MarkLetztenZug,
               " ; Set a mark on the start/end field of the last move"),
        zahl(A::Allgemein, "Set of chessmen", &C::Figurensatz, 1, 2, " ; choose \"1\" or \"2\""),
        text(A::Testpositionen, "Set Test 1", TESTFELD(0), L::SetTest),
        text(A::Testpositionen, "Set Test 2", TESTFELD(1), L::SetTest),
        text(A::Testpositionen, "Set Test 3", TESTFELD(2), L::SetTest),
        text(A::Testpositionen, "Set Test 4", TESTFELD(3), L::SetTest),
        text(A::Testpositionen, "Set Test 5", TESTFELD(4), L::SetTest, R::Schnitt, "",
             "; Loose white queen: Human=black=turn, B6xB5, F5xC8+, G8-H7, C8-F5+, F7-G6, F5-E6, B5-C4, "
             "E6xG5+"),
        text(A::Testpositionen, "Set Test 6", TESTFELD(5), L::SetTest),
        text(A::Testpositionen, "Set Test 7", TESTFELD(6), L::SetTest, R::Schnitt, "",
             "; Loose white bishop: Comp=white=turn, C1-G5, F7-F6, H3xE6+, G8-H8, G5xF6, D8xF6, F3-H4, "
             "F6xE6, D4-D5, E6-E5, D5xC6"),
        text(A::Testpositionen, "Set Test 8", TESTFELD(7), L::SetTest),
        text(A::Testpositionen, "Set Test 9", TESTFELD(8), L::SetTest),
        zahl(A::Fenster, "Window 1 X Pos", &C::Fenster1_X, -F, F),
        zahl(A::Fenster, "Window 1 Y Pos", &C::Fenster1_Y, -F, F),
        zahl(A::Fenster, "Window 1 width", &C::Fenster1_Breite, -F, F),
        zahl(A::Fenster, "Window 1 height", &C::Fenster1_Hoehe, -F, F),
        zahl(A::Fenster, "Window 2 X Pos", &C::Fenster2_X, -F, F),
        zahl(A::Fenster, "Window 2 Y Pos", &C::Fenster2_Y, -F, F),
        zahl(A::Fenster, "Window 3 X Pos", &C::Fenster3_X, -F, F),
        zahl(A::Fenster, "Window 3 Y Pos", &C::Fenster3_Y, -F, F),
        zahl(A::Fenster, "Window 4 X Pos", &C::Fenster4_X, -F, F),
        zahl(A::Fenster, "Window 4 Y Pos", &C::Fenster4_Y, -F, F),
        zahl(A::Fenster, "Window 5 X Pos", &C::Fenster5_X, -F, F),
        zahl(A::Fenster, "Window 5 Y Pos", &C::Fenster5_Y, -F, F),
        text(A::Uci, "File oppon. chess pgm.", TEXTFELD(UCI_File_Name), L::UCI_File_Name),
        text(A::Uci, "UCI name", TEXTFELD(UCI_Name), L::UCI_Name, R::UciName, " ; 3..10 signs"),
        janein(A::Uci, "UCI ok", &C::UCI_Laeuft, " ; successful connection to another chess program"),
        zahl(A::Uci, "UCI time", &C::UCI_Zeit, 100, 100000,
             " ; Calculating time in [ms] UCI program (100..100000)"),
        janein(A::Mail, "Mail ok", &C::MailOk),
        text(A::Mail, "Mail my name", TEXTFELD(MailMeinName), L::MailName),
        text(A::Mail, "Mail your address", TEXTFELD(MailMeineAdresse), L::MailAdresse),
        text(A::Mail, "Mail addr opponent", TEXTFELD(MailAdresseGegner), L::MailAdresse),
        text(A::Mail, "Mail name opponent", TEXTFELD(MailNameGegner), L::MailName),
        janein(A::Mail, "Mail white", &C::MailWeiss),
        text(A::Mail, "Mail CC", TEXTFELD(MailCC), L::MailCC),
        text(A::Mail, "SMTP server", TEXTFELD(SMTP_Server), L::Konto),
        text(A::Mail, "SMTP user", TEXTFELD(SMTP_User), L::Konto),
        text(A::Mail, "SMTP pass", TEXTFELD(SMTP_Pass), -1),
        zahl(A::Mail, "SMTP port", &C::SMTP_Port, 1, 65535),
        zahl(A::Mail, "SMTP encryption", &C::SMTP_Verschluesselung, 0, 3),
        janein(A::Mail, "SMTP authentification", &C::SMTP_Authentifizierung),
        text(A::Mail, "POP server", TEXTFELD(POP_Server), L::Konto),
        text(A::Mail, "POP user", TEXTFELD(POP_User), L::Konto),
        text(A::Mail, "POP pass", TEXTFELD(POP_Pass), -1),
        zahl(A::Mail, "POP port", &C::POP_Port, 1, 65535),
        zahl(A::Mail, "POP encryption", &C::POP_Verschluesselung, 0, 3),
        zahl(A::Mail, "POP iintervall", &C::POP_Intervall, 5000, 999000),
        janein(A::Mail, "POP intervall variable", &C::POP_IntervallVariabel),
    };
    return tabelle;
}

#undef TEXTFELD
#undef TESTFELD
