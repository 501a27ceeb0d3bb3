#pragma once
// The fixture of the device-management tests: the real core library behind the facade, a
// logged-in user, the models of the model manager, and optionally the device emulator with
// the library's LAN search pointed at it.

#include <memory>
#include <vector>

#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

#include "EmulatorProcess.h"
#include "ProgramFolder.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "devices/DeviceInputRules.h"
#include "devices/DeviceTreeRoles.h"

struct DeviceTestKit
{
    // The library keeps one device per address, so each emulated device of these tests runs in
    // an emulator of its own on 127.0.0.(2 + i); emu is the first, which the search targets.
    std::vector<std::unique_ptr<EmulatorProcess>> emus;
    EmulatorProcess &emu = *emus.emplace_back(std::make_unique<EmulatorProcess>());

    static CGlobalLogic *logic() { return CGlobalLogic::Instance(); }
    static CModelManager *models() { return CModelManager::Instance(); }
    static QStandardItemModel *model(int id) { return CModelManager::Instance()->model(id); }

    // Starts the emulators (the first with firstDevices devices), logs in as admin and loads
    // the user's groups and devices into the models.
    bool start(int devices = 0, int channels = 2, const QStringList &extra = {}, int firstDevices = 1)
    {
        for (int i = 0; i < devices; ++i) {
            if (i > 0)
                emus.push_back(std::make_unique<EmulatorProcess>());
            const QStringList args = QStringList{QStringLiteral("--keepalive"), QStringLiteral("1000"),
                                                 QStringLiteral("--address"), QStringLiteral("127.0.0.%1").arg(2 + i)}
                                     + extra;
            if (!emus.back()->start(i == 0 ? firstDevices : 1, channels, args))
                return false;
        }
        if (devices > 0) {
            QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Search/TargetAddress"), emu.address(0));
            settings.setValue(QStringLiteral("Search/TargetPort"), emu.searchPort());
            settings.sync();
        }
        models();
        if (logic()->userLogin(QStringLiteral("admin"), QString(), 0, nullptr) != 1)
            return false;
        Zabrel_DeviceGroupInfo groups[128];
        int count = 0;
        QElapsedTimer t;
        t.start();
        do {
            count = 128;
            logic()->getGroupList(groups, &count);
            if (count < 1)
                QTest::qWait(20);
        } while (count < 1 && t.elapsed() < 30000);
        if (count < 1)
            return false;
        logic()->loadLocalDevices();
        return logic()->waitForLocalDevices(30000);
    }

    static void stop()
    {
        CModelManager::Instance()->stopThread();
        CGlobalLogic::UnInstance();
        CModelManager::UnInstance();
    }

    // Adds emulated device i by address; its id, or the library's result.
    int addEmulated(int index, const QString &name, const QString &password = QString(), int group = 0)
    {
        EmulatorProcess &e = *emus[size_t(index)];
        return logic()->addDevice(group, 0, e.address(0), e.port(0), QString(), QStringLiteral("admin"), password, name,
                                  0, 0, 2);
    }
    bool control(int index, const QString &line) { return emus[size_t(index)]->ok(line); }

    // Points the library's LAN search at emulator i.
    void searchAt(int index)
    {
        QSettings settings(programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Search/TargetAddress"), emus[size_t(index)]->address(0));
        settings.setValue(QStringLiteral("Search/TargetPort"), emus[size_t(index)]->searchPort());
        settings.sync();
    }

    static QStandardItem *treeDevice(int modelId, long id) { return models()->findDeviceItem(modelId, id); }
    static QString cell(int modelId, long id, int column)
    {
        QStandardItem *first = models()->findDeviceItem(modelId, id);
        if (!first)
            return QStringLiteral("(no row)");
        QStandardItem *c = model(modelId)->item(first->row(), column);
        return c ? c->text() : QString();
    }
};
