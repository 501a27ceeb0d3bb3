/*
 * Checks the MD5 shorthand, the Blowfish cipher and the stored forms of passwords built on it. The
 * first tests give raw blocks to CBlowFish through small helpers; the later ones work on
 * upper-case hex text and send it through three pairs of functions: device, user and CBlowFish's
 * own. Round trips tie the two directions together, since enciphering and reading must agree on
 * padding, digits and length bounds. Where a call has to refuse, the output often holds a known
 * byte first, so that a write on the failing path shows.
 */
#include <QtTest>

#include <QRandomGenerator>

#include <cstring>

#include "CBlowFish.h"
#include "PasswordCipher.h"

namespace {
QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The pointer belongs to the array and holds only while that array lives and is not changed.
const uint8_t *u8(const QByteArray &b)
{
    return reinterpret_cast<const uint8_t *>(b.constData());
}

// Runs one buffer through a new cipher object in either direction; despite the name, mode also
// selects the chained forms. When encipher is false, plain carries the cipher text. The result has
// the input's length, with no padding, so the input has to be whole 8-byte blocks: other lengths
// are left unprocessed and the zeros of out come back.
QByteArray ecb(const QByteArray &key, const QByteArray &plain, bool encipher, int mode = CBlowFish::ECB)
{
    // Both directions need the same chaining block, here the last two arguments; with different
    // ones the first block of a CBC or CFB text would not come back.
    CBlowFish fish(u8(key), size_t(key.size()), 0x01234567u, 0x89ABCDEFu);
    QByteArray out(plain.size(), '\0');
    auto *dst = reinterpret_cast<uint8_t *>(out.data());
    if (encipher)
        fish.encipherBuffer(u8(plain), dst, size_t(plain.size()), mode);
    else
        fish.decipherBuffer(u8(plain), dst, size_t(plain.size()), mode);
    return out;
}
} // namespace

class tst_passwordcipher : public QObject
{
    Q_OBJECT
private slots:
    void md5HexIsTheMiddleOfTheDigest_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("md5sum"); // full digest as printed by md5sum
        QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("message digest") << QByteArray("message digest")
                                        << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
        QTest::newRow("admin") << QByteArray("admin") << QByteArray("21232f297a57a5a743894a0e4a801fc3");
        QTest::newRow("digits") << QByteArray("12345678") << QByteArray("25d55ad283aa400af464c76d713c07ad");
        QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                                  << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
        QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog")
                             << QByteArray("9e107d9d372bb6826bd81d3542a419d6");
        QTest::newRow("utf-8") << QString::fromUtf8("中文密码").toUtf8()
                               << QByteArray("3d4acf94adca8562b4990599b15488de");
    }
    void md5HexIsTheMiddleOfTheDigest()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, md5sum);
        // Characters 8 to 23 of the 32 digits: for "abc" the digest
        // 900150983cd24fb0d6963f7d28e17f72 gives 3cd24fb0d6963f7d.
        const QByteArray expected = md5sum.mid(8, 16);
        QCOMPARE(md5Hex(text), expected);

        char out[17];
        std::memset(out, 'x', sizeof(out));
        QVERIFY(md5Hex(out, sizeof(out), text.constData()));
        QCOMPARE(QByteArray(out), expected);
        char small[16];
        QVERIFY(!md5Hex(small, sizeof(small), text.constData()));
    }

    void blowfishPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        const char *rows[][3] = {
            {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
            {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
            {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
            {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
            {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
            {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
            {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
            {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << hexBytes(row[0]) << hexBytes(row[1]) << hexBytes(row[2]);
    }
    void blowfishPublishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        // Each direction is checked against the published values, so an error that cancels itself
        // out in a round trip is still found.
        QCOMPARE(ecb(key, plain, true).toHex(), cipher.toHex());
        QCOMPARE(ecb(key, cipher, false).toHex(), plain.toHex());
    }

    void keyIsCutAt56Bytes()
    {
        QByteArray longKey(60, '\0');
        // Neighbouring bytes differ, and the last one that counts, at index 55, is 55 * 7 + 1 =
        // 386, kept as 130. It must differ from the first byte, 1: Blowfish repeats a short key
        // from its start, so with 55 bytes that position would hold the 1 instead.
        for (int i = 0; i < longKey.size(); ++i)
            longKey[i] = char(i * 7 + 1);
        const QByteArray plain = hexBytes("0123456789ABCDEF");
        QCOMPARE(ecb(longKey, plain, true), ecb(longKey.left(56), plain, true));
        QVERIFY(ecb(longKey.left(55), plain, true) != ecb(longKey.left(56), plain, true));
    }

    void chainingModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("cbc") << int(CBlowFish::CBC);
        QTest::newRow("cfb") << int(CBlowFish::CFB);
    }
    void chainingModes()
    {
        QFETCH(int, mode);
        const QByteArray key("chainkey");
        const QByteArray plain = QByteArray("same8bytsame8bytsame8byt");
        const QByteArray cipher = ecb(key, plain, true, mode);
        QVERIFY(cipher != ecb(key, plain, true, CBlowFish::ECB));
        // Equal plain blocks give different cipher blocks once chained.
        QVERIFY(cipher.mid(0, 8) != cipher.mid(8, 8));
        QVERIFY(cipher.mid(8, 8) != cipher.mid(16, 8));
        QCOMPARE(ecb(key, cipher, false, mode), plain);
        // Each call starts from the object's chaining block again.
        CBlowFish fish(u8(key), size_t(key.size()), 0x01234567u, 0x89ABCDEFu);
        // One object enciphers twice. If the first call left its last cipher block behind as the
        // new chaining block, b would differ from a.
        QByteArray a(8, '\0'), b(8, '\0');
        fish.encipherBuffer(u8(plain), reinterpret_cast<uint8_t *>(a.data()), 8, mode);
        fish.encipherBuffer(u8(plain), reinterpret_cast<uint8_t *>(b.data()), 8, mode);
        QCOMPARE(a, b);
    }

    // A length that is not a multiple of 8 is refused as a whole: with 12 bytes not even the
    // complete first block is written. Length 0 writes nothing either.
    void bufferOfPartialBlocksIsLeftAlone()
    {
        const QByteArray key("abcdefgh");
        CBlowFish fish(u8(key), 8);
        uint8_t in[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        uint8_t out[16];
        std::memset(out, 0xAA, sizeof(out));
        fish.encipherBuffer(in, out, 12);
        fish.decipherBuffer(in, out, 0);
        for (uint8_t b : out)
            QCOMPARE(int(b), 0xAA);
    }

    // The accepted form is strict: upper-case digits in pairs, with the empty text as a valid form
    // of zero bytes. Each refused row breaks one rule.
    void hexForms_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper") << QByteArray("00FFA9") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("lower") << QByteArray("00ffa9") << false;
        QTest::newRow("odd") << QByteArray("00F") << false;
        QTest::newRow("letter G") << QByteArray("0G") << false;
        QTest::newRow("blank") << QByteArray("0 ") << false;
    }
    void hexForms()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        uint8_t out[8];
        std::memset(out, 0x55, sizeof(out));
        QCOMPARE(CBlowFish::fromHex(text.constData(), size_t(text.size()), out), accepted);
        if (accepted) {
            char back[16];
            CBlowFish::toHex(out, size_t(text.size()) / 2, back);
            QCOMPARE(QByteArray(back, text.size()), text);
        } else {
            // The refused text "00F" starts with a valid pair, yet the first output byte has to
            // stay 0x55: the whole text is judged before that byte is written.
            QCOMPARE(int(out[0]), 0x55);
        }
    }

    // Lengths on both sides of the 8-byte block edges, where the padding changes the number of
    // blocks. 95 is the longest that CBlowFish::encrypt takes; 96 is refused in
    // outputsThatDoNotFitAreRefused.
    void storedFormRoundTrip_data()
    {
        QTest::addColumn<int>("length");
        for (int n : {0, 1, 7, 8, 9, 15, 16, 31, 32, 63, 95})
            QTest::addRow("%d", n) << n;
    }
    void storedFormRoundTrip()
    {
        QFETCH(int, length);
        QByteArray password(length, '\0');
        for (int i = 0; i < length; ++i)
            password[i] = char('!' + (i * 13) % 90);
        // Two digits a byte, and one block more than the full ones, so at least one zero byte
        // follows the text: lengths 0 to 7 give 16 digits, 8 gives 32 and 95 gives 192.
        const int digits = 16 * (length / 8 + 1);

        struct Pair
        {
            bool (*encrypt)(const char *, char *, size_t);
            bool (*decrypt)(const char *, char *, size_t);
        };
        // encryptPassword and decryptPassword have a key as fourth argument, and a function
        // pointer carries no default arguments; the lambdas without captures leave it out and
        // still convert to the plain pointer type.
        const Pair pairs[] = {
            {[](const char *p, char *o, size_t s) { return encryptPassword(p, o, s); },
             [](const char *p, char *o, size_t s) { return decryptPassword(p, o, s); }},
            {encryptUserPassword, decryptUserPassword},
            {CBlowFish::encrypt, CBlowFish::decrypt},
        };
        for (const Pair &pair : pairs) {
            char stored[256] = {};
            QVERIFY(pair.encrypt(password.constData(), stored, sizeof(stored)));
            const QByteArray storedText(stored);
            QCOMPARE(storedText.size(), digits);
            QVERIFY(QRegularExpression("^[0-9A-F]+$").match(storedText).hasMatch());
            char clear[256];
            std::memset(clear, 'x', sizeof(clear));
            QVERIFY(pair.decrypt(stored, clear, sizeof(clear)));
            QCOMPARE(QByteArray(clear), password);
        }
    }

    // What reading would refuse is never enciphered: every form (device, user, remembered
    // log-in) takes a password only when its stored form reads back to it, so none is taken
    // for one run and refused after a restart.
    void encipheringTakesOnlyWhatReadsBack_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a tab") << QByteArray("pass\tword") << false;
        QTest::newRow("a line feed") << QByteArray("password\n") << false;
        QTest::newRow("a carriage return") << QByteArray("\rpassword") << false;
        QTest::newRow("DEL") << QByteArray("pass\x7fword") << false;
        QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9") << false;
        QTest::newRow("broken UTF-8") << QByteArray("caf\xc3") << false;
        // C0 AF is a two-byte spelling of '/', which UTF-8 forbids because the character fits in
        // one byte; a check that only looks at the pattern of lead and following bytes would let
        // it through.
        QTest::newRow("an overlong sequence") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << true;
        QTest::newRow("blanks and signs") << QByteArray(" p@ss w0rd! ") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void encipheringTakesOnlyWhatReadsBack()
    {
        QFETCH(QByteArray, password);
        QFETCH(bool, taken);
        const auto device = [](const char *p, char *o, size_t s) { return encryptPassword(p, o, s); };
        const auto deviceBack = [](const char *p, char *o, size_t s) { return decryptPassword(p, o, s); };
        struct Pair
        {
            bool (*encrypt)(const char *, char *, size_t);
            bool (*decrypt)(const char *, char *, size_t);
        };
        const Pair pairs[] = {
            {device, deviceBack}, {encryptUserPassword, decryptUserPassword}, {CBlowFish::encrypt, CBlowFish::decrypt}};
        for (const Pair &pair : pairs) {
            char stored[256] = {};
            QCOMPARE(pair.encrypt(password.constData(), stored, sizeof stored), taken);
            if (!taken) {
                QCOMPARE(stored[0], '\0');
                continue;
            }
            char clear[256] = {};
            QVERIFY(pair.decrypt(stored, clear, sizeof clear));
            QCOMPARE(QByteArray(clear), password);
        }
    }

    // Device and user key must give different stored forms, while encryptUserPassword must equal
    // encryptPassword with the user key. That equality also needs enciphering to be repeatable: no
    // random part may enter the stored form.
    void keysAreIndependent()
    {
        char device[64] = {};
        char user[64] = {};
        QVERIFY(encryptPassword("secret", device, sizeof(device), PasswordKey::Device));
        QVERIFY(encryptPassword("secret", user, sizeof(user), PasswordKey::User));
        QVERIFY(QByteArray(device) != QByteArray(user));
        char out[64] = {};
        QVERIFY(decryptPassword(user, out, sizeof(out), PasswordKey::User));
        QCOMPARE(QByteArray(out), QByteArray("secret"));
        QVERIFY(encryptUserPassword("secret", out, sizeof(out)));
        QCOMPARE(QByteArray(out), QByteArray(user));
        // A text of one key does not decipher under the other.
        std::memset(out, 'u', sizeof(out));
        QVERIFY(!decryptPassword(user, out, sizeof(out), PasswordKey::Device));
        QVERIFY(!decryptPassword(device, out, sizeof(out), PasswordKey::User));
        QCOMPARE(out[0], 'u');
    }

    // Any text of whole blocks deciphers to something; a random one of a block is taken only
    // when its clear text enciphers back to it, and never as the empty password.
    void randomCipherTextNeverGivesTheEmptyPassword()
    {
        QRandomGenerator random(56);
        int taken = 0;
        for (int i = 0; i < 1000; ++i) {
            // number() drops leading zeros and writes lower-case digits, and the reader refuses
            // both a partial block and lower case: 0x1F has to become "000000000000001F".
            const QByteArray stored = QByteArray::number(random.generate64(), 16).rightJustified(16, '0').toUpper();
            for (PasswordKey key : {PasswordKey::Device, PasswordKey::User}) {
                char clear[64];
                std::memset(clear, 'u', sizeof(clear));
                if (!decryptPassword(stored.constData(), clear, sizeof(clear), key)) {
                    QCOMPARE(clear[0], 'u');
                    continue;
                }
                ++taken;
                QVERIFY2(clear[0] != '\0', stored.constData());
                char again[64] = {};
                QVERIFY(encryptPassword(clear, again, sizeof(again), key));
                QCOMPARE(QByteArray(again), stored);
            }
        }
        // 1000 texts under two keys are 2000 reads, so about 2000 / 256, or 8, may pass by chance;
        // 40 leaves a wide margin yet still catches a reader that has stopped checking.
        QVERIFY2(taken < 40, qPrintable(QString::number(taken))); // about 1 in 256: seven bytes and a zero
    }

    // A list from another installation: its passwords, typed texts of every length a field takes,
    // enciphered under that installation's key. Under this key none is taken for a password
    // (seven bytes and a zero would pass the enciphering-back test about once in 256 blocks).
    void anotherKeysPasswordsAreNeverTaken()
    {
        const QByteArray here("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
        const QByteArray there("\x8f\x7e\x6d\x5c\x4b\x3a\x29\x18", 8);
        QRandomGenerator random(5656); // fixed: the same thousand texts in every run
        static const char kTyped[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*-_";
        int passedBack = 0;
        for (int i = 0; i < 1000; ++i) {
            QByteArray typed;
            for (int n = 1 + random.bounded(31); n > 0; --n)
                typed.append(kTyped[random.bounded(int(sizeof(kTyped)) - 1)]);
            const QByteArray stored = CBlowFish::encryptStored(typed, u8(there), size_t(there.size()));
            QByteArray back;
            // Read under its own key first: a stored form that was broken from the start would be
            // refused under the other key as well and prove nothing.
            QVERIFY(CBlowFish::decryptStored(stored, u8(there), size_t(there.size()), &back, 64));
            QCOMPARE(back, typed);
            QByteArray clear("untouched");
            if (CBlowFish::decryptStored(stored, u8(here), size_t(here.size()), &clear, 64))
                ++passedBack;
            QCOMPARE(clear, QByteArray("untouched"));
        }
        QCOMPARE(passedBack, 0);
    }

    void cipherTextWithZeroBytesDeciphersWhole()
    {
        // Cipher bytes of value zero are data like any other: search for a password whose stored
        // form holds a "00" byte and check that it comes back whole.
        for (int i = 0; i < 5000; ++i) {
            // These are 3 to 6 characters, so one block of 8 cipher bytes. The chance of a zero
            // among them is about 8 in 256, so a hit is expected after some 32 tries and 5000 are
            // ample.
            const QByteArray password = "pw" + QByteArray::number(i);
            char stored[64] = {};
            QVERIFY(encryptPassword(password.constData(), stored, sizeof(stored)));
            const QByteArray text(stored);
            bool zeroByte = false;
            // Steps by whole bytes: in "1001" the two zeros belong to different bytes and must not
            // count.
            for (int k = 0; k < text.size(); k += 2)
                zeroByte = zeroByte || text.mid(k, 2) == "00";
            if (!zeroByte)
                continue;
            char clear[64] = {};
            QVERIFY(decryptPassword(stored, clear, sizeof(clear)));
            QCOMPARE(QByteArray(clear), password);
            return;
        }
        QFAIL("no stored form with a zero byte found");
    }

    void refusedStoredForms_data()
    {
        QTest::addColumn<QByteArray>("stored");
        char good[64] = {};
        QVERIFY(encryptPassword("password", good, sizeof(good)));
        // "password" fills one block, so its stored form has a second one for the padding: 32
        // digits, which the rows below cut, extend or respell.
        const QByteArray g(good);
        QTest::newRow("lower-case") << g.toLower();
        QTest::newRow("odd length") << g.left(g.size() - 1);
        QTest::newRow("12 bytes") << g.left(24);
        QTest::newRow("not hex") << QByteArray("ZZZZZZZZZZZZZZZZ");
        // Whole blocks that do not encipher back: the padding is part of the stored form.
        char empty[64] = {};
        QVERIFY(encryptPassword("", empty, sizeof(empty)));
        // 48 digits make whole blocks, so their length is no reason to refuse them; the comparison
        // with what the clear text enciphers to is.
        QTest::newRow("a zero block too many") << g + QByteArray(empty);
        // This block alone deciphers to the eight characters of "password" with no zero after
        // them, and that password enciphers to 32 digits, not 16.
        QTest::newRow("the last block left out") << g.left(16);
    }
    void refusedStoredForms()
    {
        QFETCH(QByteArray, stored);
        char out[64];
        std::memset(out, 'u', sizeof(out));
        QVERIFY(!decryptPassword(stored.constData(), out, sizeof(out)));
        QVERIFY(!decryptUserPassword(stored.constData(), out, sizeof(out)));
        QVERIFY(!CBlowFish::decrypt(stored.constData(), out, sizeof(out)));
        for (char c : out)
            QCOMPARE(c, 'u');
    }

    void outputsThatDoNotFitAreRefused()
    {
        char stored[17];
        std::memset(stored, 'u', sizeof(stored));
        QVERIFY(!encryptPassword("12345678", stored, sizeof(stored))); // needs 33
        QCOMPARE(stored[0], 'u');
        QVERIFY(encryptPassword("1234567", stored, sizeof(stored))); // 16 digits and NUL
        char clear[7];
        std::memset(clear, 'u', sizeof(clear));
        QVERIFY(!decryptPassword(stored, clear, sizeof(clear)));
        QCOMPARE(clear[0], 'u');
        char big[256] = {};
        // The buffer is not the obstacle: 96 characters would give 16 * (96 / 8 + 1) = 208 digits,
        // which fit in 256. They stand for 104 bytes, above the 96 this form can read back.
        QVERIFY(!CBlowFish::encrypt(QByteArray(96, 'p').constData(), big, sizeof(big)));
        QCOMPARE(big[0], '\0');
    }

    void longStoredFormsAreBounded()
    {
        // 100 bytes of password take 104 bytes of cipher text: beyond the user store's 99 and the
        // remembered login's 96, within what device passwords accept.
        const QByteArray password(100, 'p');
        char stored[256] = {};
        QVERIFY(encryptUserPassword(password.constData(), stored, sizeof(stored)));
        QCOMPARE(QByteArray(stored).size(), 208);
        char clear[256] = {};
        QVERIFY(!decryptUserPassword(stored, clear, sizeof(clear)));
        QVERIFY(!CBlowFish::decrypt(stored, clear, sizeof(clear)));
        QCOMPARE(clear[0], '\0');
        // The same text is read whole here, so it is sound, and the refusal by decryptUserPassword
        // above comes from its length bound.
        QVERIFY(decryptPassword(stored, clear, sizeof(clear), PasswordKey::User));
        QCOMPARE(QByteArray(clear), password);
    }
};

QTEST_GUILESS_MAIN(tst_passwordcipher)
#include "tst_passwordcipher.moc"
