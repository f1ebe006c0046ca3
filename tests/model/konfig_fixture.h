#pragma once
// A data folder and a key folder of their own for each configuration test.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/datenordner.h"
#include "model/konfig.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"

class KonfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(daten.isValid());
        ASSERT_TRUE(schluessel.isValid());
        qputenv("TAVREL_HOME", daten.path().toLocal8Bit());
        qputenv("TAVREL_KEY_HOME", (schluessel.path() + "/keys").toLocal8Bit());
        ASSERT_TRUE(setupDataFolder());
        gv_cfg = gt_cfg_type{};
    }

    void TearDown() override {
        gv_cfg = gt_cfg_type{};
        qunsetenv("TAVREL_HOME");
        qunsetenv("TAVREL_KEY_HOME");
    }

    static void dateiSchreiben(const QByteArray& inhalt) {
        QFile datei(configFilePath());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    static QByteArray dateiInhalt() {
        QFile datei(configFilePath());
        if (!datei.open(QIODevice::ReadOnly)) {
            return {};
        }
        return datei.readAll();
    }

    QTemporaryDir daten;
    QTemporaryDir schluessel;
};
