#pragma once
// The configuration record: one field per key of "Schach-Konfig.cfg", with its default, plus the
// number of the first bad line and the last error text.

#include <QString>

#include <array>

// Maximum lengths of the text fields (the reader cuts values to them).
namespace KonfigLaenge {
constexpr int version = 10;
constexpr int Sprache = 30;
constexpr int NameMensch = 10;
constexpr int ErsterZugWs = 4;
constexpr int SetTest = 80;
constexpr int UCI_File_Name = 120;
constexpr int UCI_Name = 10;
constexpr int MailName = 40;     // MailMeinName, MailNameGegner
constexpr int MailAdresse = 60;  // MailMeineAdresse, MailAdresseGegner
constexpr int MailCC = 255;
constexpr int Konto = 40;  // SMTP_Server, SMTP_User, POP_Server, POP_User
}  // namespace KonfigLaenge

struct gt_cfg_type {
    QString version = "leer";
    QString Sprache = "-";  // "German", "English", "French"; "-" = none chosen yet
    QString NameMensch = "Mensch";
    int schwierigkeit = 3;  // 1..4
    bool HTML_Wertetab = false;
    int StartEnde = 6;  // 1..20
    bool Eroeffnung = true;
    int Zufall = 100;         // 0..600
    int FarbeMarkierung = 5;  // 1..8
    bool MarkLetztenZug = true;
    int Figurensatz = 2;  // 1..2
    bool Debug = false;
    bool Hinweis = false;
    int Syntaxfehler = 0;  // number of the first line with an unusable value; 0 = none
    bool Hash = true;
    int HashSize = 130;          // 30..300 megabytes
    int MultiThread = 6;         // 1..30
    int GrenzeHochschal = 5000;  // 1000..9000
    QString ErsterZugWs = "x";   // "E2E4" and the like; "x" = the computer decides
    std::array<QString, 9> SetTest{
        "r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8",
        "r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1 w -- - 0 18",
        "r2q1rk1/5pp1/1p1Pp3/n2p4/Q1b3n1/P1N2NPP/1P2PP2/R4RK1 b -- - 0 0",
        "r1b1kbnr/ppqp1ppp/8/4p3/Q3P3/2N5/PPPB1PPP/R3KB1R b KQkq - 0 8",
        "2r3kr/pp3bp1/1q1p3p/1B1n1Q2/6Pb/P4P2/1PPB3P/R2K3R b -- - 0 19",
        "5rqr/p1p5/1pnk1n1p/3ppB2/7B/2PQ1P2/P1P2P1P/1R4RK b -- - 0 0",
        "r2q1rk1/2p2ppp/bpnbp3/8/3Pp3/P4NPB/1P2PP1P/R1BQ1RK1 w -- - 0 0",
        "",
        "",
    };
    // Window positions: 1 main window, 2 board window, 3 UCI dialog, 4 correspondence window,
    // 5 position set-up dialog; each -3000..3000.
    int Fenster1_X = 720;
    int Fenster1_Y = 20;
    int Fenster1_Breite = 341;
    int Fenster1_Hoehe = 403;
    int Fenster2_X = 0;
    int Fenster2_Y = 0;
    int Fenster4_X = 720;
    int Fenster4_Y = 150;
    int Fenster5_X = 720;
    int Fenster5_Y = 0;
    int Fenster3_X = 720;
    int Fenster3_Y = 250;
    QString UCI_File_Name;  // the engine's command line
    QString UCI_Name;       // 3..10 characters
    bool UCI_Laeuft = false;
    int UCI_Zeit = 1000;  // 100..100000 milliseconds
    bool MailOk = false;
    QString MailMeinName;
    QString MailMeineAdresse;
    QString MailAdresseGegner;
    QString MailCC;  // comma-separated addresses
    QString MailNameGegner = "?";
    bool MailWeiss = false;
    QString SMTP_Server;
    int SMTP_Port = 25;             // 1..65535
    int SMTP_Verschluesselung = 0;  // 0 none, 1 implicit TLS, 2 explicit TLS, 3 required TLS
    bool SMTP_Authentifizierung = true;
    QString SMTP_User;
    QString SMTP_Pass;  // stored form only (model/passwort.h), never the password
    QString POP_Server;
    int POP_Port = 110;  // 1..65535
    int POP_Verschluesselung = 0;
    QString POP_User;
    QString POP_Pass;           // stored form only
    int POP_Intervall = 60000;  // 5000..999000 milliseconds between polls
    bool POP_IntervallVariabel = true;
    QString Fehlermeldung;  // message of the last failure with the file or a game file

    bool operator==(const gt_cfg_type&) const = default;
};

// The default positions of the five windows.
inline void setDefaultWindowPositions(gt_cfg_type& cfg) {
    const gt_cfg_type vorgabe;
    cfg.Fenster1_X = vorgabe.Fenster1_X;
    cfg.Fenster1_Y = vorgabe.Fenster1_Y;
    cfg.Fenster1_Breite = vorgabe.Fenster1_Breite;
    cfg.Fenster1_Hoehe = vorgabe.Fenster1_Hoehe;
    cfg.Fenster2_X = vorgabe.Fenster2_X;
    cfg.Fenster2_Y = vorgabe.Fenster2_Y;
    cfg.Fenster3_X = vorgabe.Fenster3_X;
    cfg.Fenster3_Y = vorgabe.Fenster3_Y;
    cfg.Fenster4_X = vorgabe.Fenster4_X;
    cfg.Fenster4_Y = vorgabe.Fenster4_Y;
    cfg.Fenster5_X = vorgabe.Fenster5_X;
    cfg.Fenster5_Y = vorgabe.Fenster5_Y;
}
