// The stream encode rules without widgets: the channel's entry, bit-rate lists, the fit of a
// stream into a budget, the encode-power plan of the extra stream, profiles and smart modes.

#include <QtTest>
#include <cstring>
#include <memory>

#include "config/media/EncodeConfigRecord.h"

using namespace EncodeRules;

namespace {
enum Size { D1 = 0, CIF = 3, P720 = 11, P1080 = 14, N1080 = 19, M5 = 18 };

std::unique_ptr<ENCODE_CONFIG_INFO> zeroRecord()
{
    auto r = std::make_unique<ENCODE_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    return r;
}

void setStream(EncodeStreamBlock &b, int size, int fps, bool video)
{
    b.captureSize = size;
    b.fps = fps;
    b.videoOn = video ? 1 : 0;
}
} // namespace

class TestEncodeRules : public QObject
{
    Q_OBJECT
private slots:
    void entryOfChannel_data()
    {
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("diagonalVideo");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("isDigital");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("analog channel") << 4 << 4 << 2 << false << true << false << 2 << 0;
        QTest::newRow("no digital channels") << 0 << 0 << 5 << false << true << false << 5 << 0;
        QTest::newRow("digital, own column") << 4 << 4 << 5 << true << true << true << 1 << 5;
        QTest::newRow("digital, column 0") << 4 << 4 << 5 << false << true << true << 1 << 0;
        QTest::newRow("beyond the record") << 4 << 4 << 64 << false << false << false << 0 << 0;
        QTest::newRow("negative") << 4 << 4 << -1 << false << false << false << 0 << 0;
    }
    void entryOfChannel()
    {
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(int, channel);
        QFETCH(bool, diagonalVideo);
        auto r = zeroRecord();
        r->analogCount = analog;
        r->digitalCount = digital;
        if (channel >= 0 && channel < 64)
            r->digital[channel][channel].streams[0].videoOn = diagonalVideo ? 1 : 0;
        const EntryPlace p = entryPlace(*r, channel);
        QTEST(p.valid, "valid");
        if (!p.valid)
            return;
        QTEST(p.digital, "isDigital");
        QTEST(p.row, "row");
        QTEST(p.column, "column");
    }

    void bitRates_data()
    {
        QTest::addColumn<QList<int>>("rates");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("current");
        QTest::newRow("first reaching") << QList<int>{256, 512, 1024, 2048, 0, 0, 0} << 600
                                        << QStringList{"256", "512", "1024", "2048"} << 2;
        QTest::newRow("six, none reaching")
            << QList<int>{1, 2, 3, 4, 5, 6, 7} << 100 << QStringList{"1", "2", "3", "4", "5", "6"} << 5;
        QTest::newRow("four, none reaching")
            << QList<int>{1, 2, 3, 4, 0, 0, 0} << 100 << QStringList{"1", "2", "3", "4"} << -1;
        QTest::newRow("ends at a negative") << QList<int>{900, -1, 800, 0, 0, 0, 0} << 0 << QStringList{"900"} << 0;
        QTest::newRow("empty") << QList<int>{0, 5, 5, 5, 5, 5, 5} << 0 << QStringList{} << -1;
    }
    void bitRates()
    {
        QFETCH(QList<int>, rates);
        QFETCH(int, reference);
        const BitRateList list = bitRateList(rates.constData(), reference);
        QTEST(list.texts, "texts");
        QTEST(list.current, "current");
    }

    void fit_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("fitSize");
        QTest::addColumn<int>("fitFps");
        // 1080N (1,019,520) is above the budget, 720P (921,600) the largest below it.
        QTest::newRow("CIF into 1,000,000") << 0 << int(CIF) << 1000000 << int(P720) << 9;
        QTest::newRow("PAL caps at 25") << 0 << int(CIF) << 100000000 << 23 << 25;
        QTest::newRow("NTSC caps at 30") << 1 << int(CIF) << 100000000 << 23 << 30;
        QTest::newRow("no budget") << 0 << int(CIF) << 0 << int(CIF) << 12;
        QTest::newRow("negative budget") << 0 << int(CIF) << -5 << int(CIF) << 12;
        QTest::newRow("below the size") << 0 << int(P1080) << 1000000 << -1 << -1;
        QTest::newRow("nothing larger fits") << 0 << int(P1080) << 2100000 << int(P1080) << 1;
    }
    void fit()
    {
        QFETCH(int, standard);
        QFETCH(int, size);
        QFETCH(int, budget);
        const Fit f = fitToBudget(captureSizes(standard), standard, size, 12, budget);
        QTEST(f.size, "fitSize");
        QTEST(f.fps, "fitFps");
    }

    void captureSizeTable()
    {
        QCOMPARE(pixels(captureSizes(0), D1), 405504u);
        QCOMPARE(pixels(captureSizes(1), D1), 337920u);
        QCOMPARE(pixels(captureSizes(1), 10), 445440u);
        QCOMPARE(pixels(captureSizes(1), P720), 921600u);
        QCOMPARE(pixels(captureSizes(0), 32), 0u);
        QCOMPARE(QString::fromLatin1(captureSizes(0)[31].name), QStringLiteral("4K_N"));
    }

    // Two other channels at 1080P 25 + CIF 25 leave a negative remainder of a total of
    // 8,294,400: without a limit the extra stream keeps its size and rate, a channel limit
    // becomes the budget.
    void planBudget_data()
    {
        QTest::addColumn<uint>("limit");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("fitSize");
        QTest::addColumn<int>("fitFps");
        QTest::newRow("no limit") << 0u << int(8294400 - 2 * (51840000 + 2534400)) << int(CIF) << 20;
        // 2,000,000 less the main load (720P at 25) is negative again: nothing changes.
        QTest::newRow("limit 2,000,000") << 2000000u << 2000000 << int(CIF) << 20;
    }
    void planBudget()
    {
        QFETCH(uint, limit);
        auto r = zeroRecord();
        r->analogCount = 3;
        r->totalPower = 8294400;
        r->channelLimit[0] = limit;
        for (int i = 1; i < 3; ++i) {
            setStream(r->analog[i].streams[0], P1080, 25, true);
            setStream(r->analog[i].streams[1], CIF, 25, true);
        }
        setStream(r->analog[0].streams[0], P720, 25, true);
        setStream(r->analog[0].streams[1], CIF, 20, true);
        const ExtraPlan plan = planExtraStream(*r, 0, entryPlace(*r, 0), captureSizes(0));
        QTEST(plan.budget, "budget");
        QTEST(plan.fitted.size, "fitSize");
        QTEST(plan.fitted.fps, "fitFps");
    }

    // The device's mask under the main size cuts the extra size to the largest it allows, the
    // built-in mask narrows the offer (except under "5M"), and what is left of the budget sets
    // the extra stream's size and frame rate.
    void planSizes_data()
    {
        QTest::addColumn<int>("mainSize");
        QTest::addColumn<uint>("deviceMask");
        QTest::addColumn<int>("extraSize");
        QTest::addColumn<uint>("total");
        QTest::addColumn<int>("cutSize");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<int>("mainCeiling");
        const uint m1080 = 2073600u * 25u;
        QTest::newRow("cut to CIF") << int(P1080) << 0x8u << int(D1) << m1080 + 101376u * 10u << int(CIF) << 0x8u
                                    << QList<int>{CIF} << 25;
        QTest::newRow("built-in mask") << int(P1080) << 0xFFu << int(CIF) << m1080 + 405504u * 25u << int(CIF) << 0x1Bu
                                       << QList<int>{D1, 1, CIF, 4} << 25;
        QTest::newRow("5M keeps the device mask") << int(M5) << 0xFFu << int(CIF) << 5271552u * 25u + 101376u * 25u
                                                  << int(CIF) << 0xFFu << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 25;
        QTest::newRow("main ceiling") << int(P1080) << 0x8u << int(CIF) << 2073600u * 10u << int(CIF) << 0x8u
                                      << QList<int>{CIF} << 10;
    }
    void planSizes()
    {
        QFETCH(int, mainSize);
        QFETCH(uint, deviceMask);
        QFETCH(int, extraSize);
        QFETCH(uint, total);
        auto r = zeroRecord();
        r->analogCount = 1;
        r->totalPower = total;
        r->extraMasks[0][mainSize] = deviceMask;
        setStream(r->analog[0].streams[0], mainSize, 25, true);
        setStream(r->analog[0].streams[1], extraSize, 25, true);
        const ExtraPlan plan = planExtraStream(*r, 0, entryPlace(*r, 0), captureSizes(0));
        QTEST(plan.extraSize, "cutSize");
        QTEST(plan.extraMask, "mask");
        QTEST(offeredExtraSizes(plan, captureSizes(0)), "offered");
        QTEST(plan.mainCeiling, "mainCeiling");
    }

    void share()
    {
        // The share divides what the extra streams leave of the total among the analog channels.
        auto r = zeroRecord();
        r->analogCount = 2;
        r->totalPower = 20000000;
        r->share = 1;
        r->countExtraInShare = 1;
        setStream(r->analog[0].streams[0], CIF, 25, false);
        setStream(r->analog[0].streams[1], CIF, 25, true);
        setStream(r->analog[1].streams[1], CIF, 25, true);
        r->extraMasks[0][CIF] = 0xFFFFFFFF;
        const ExtraPlan plan = planExtraStream(*r, 0, entryPlace(*r, 0), captureSizes(0));
        // (20,000,000 - 2 x 2,534,400) / 2 = 7,465,600, below the 17,465,600 channel 1 leaves:
        // "6M" (6,291,456) is the largest size within it, "8M" (7,990,272) is above.
        QCOMPARE(plan.fitted.fps, 25);
        QCOMPARE(plan.fitted.size, 21);
    }

    void profiles_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none") << 0 << QStringList{};
        QTest::newRow("baseline") << 1 << QStringList{"baseline"};
        QTest::newRow("high") << 4 << QStringList{"high profile"};
        QTest::newRow("main and high") << 6 << QStringList{"main profile", "high profile"};
        QTest::newRow("all") << 7 << QStringList{"baseline", "main profile", "high profile"};
        QTest::newRow("above 7") << 8 << QStringList{};
    }
    void profiles()
    {
        QFETCH(int, bits);
        QStringList names;
        for (const ProfileItem &p : offeredProfiles(bits))
            names << QLatin1String(p.name);
        QTEST(names, "names");
    }

    void smartModes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("plus");
        QTest::addColumn<int>("second");
        QTest::newRow("close") << 0 << 0 << 0;
        QTest::newRow("plus") << 1 << 1 << 0;
        QTest::newRow("second") << 2 << 0 << 1;
        QTest::newRow("no choice keeps") << -1 << 7 << 7;
    }
    void smartModes()
    {
        QFETCH(int, index);
        uint8_t plus = 7;
        int32_t second = 7;
        setSmart(plus, second, index);
        QTEST(int(plus), "plus");
        QTEST(int(second), "second");
        if (index >= 0)
            QCOMPARE(smartIndex(plus, second), index);
        QCOMPARE(smartItems(8, true), (QStringList{"Close", "H265+", "H265++"}));
        QCOMPARE(smartItems(7, false), (QStringList{"Close", "H264+"}));
    }
};

QTEST_GUILESS_MAIN(TestEncodeRules)
#include "tst_encoderules.moc"
