#pragma once
// QR Code (Model 2) encoder: turns a short byte string into a square matrix of dark and light
// modules. It chooses the segmentation, the smallest version that holds the data and the mask
// with the lowest penalty; it draws nothing. The object is large (its arrays cover version 40):
// allocate it once on the heap and reuse it. An encode allocates nothing.

#include <cstdint>

class QrEncoder
{
public:
    enum Level { LevelL = 0, LevelM = 1, LevelQ = 2, LevelH = 3 };
    enum Mode { ModeNumeric = 0, ModeAlphanumeric = 1, ModeByte = 2, ModeKanji = 3 };

    static constexpr int kMaxData = 2956; // data codewords of version 40, level L
    static constexpr int kMaxBits = kMaxData * 8;
    static constexpr int kMaxCodewords = 3706; // all codewords of version 40
    static constexpr int kMaxSide = 177;       // modules per side of version 40
    static constexpr int kMaxInput = 7089;     // numeric capacity of version 40, level L

    QrEncoder() = default;

    // level 0-3 (L, M, Q, H); version 0 = the smallest that fits, 1-40 = at least that one;
    // autoExtend: a given version that is too small grows instead of failing; mask -1 = the best,
    // 0-7 = that mask; length below 1 = up to the terminating zero byte. False when the text is
    // empty or too long, a given version is too small without autoExtend, or version 40 would be
    // needed; then the matrix is not valid.
    bool encode(int level, int version, bool autoExtend, int mask, const char *text, int length);

    // Byte pairs in the Shift JIS Kanji ranges are encoded in Kanji mode (the default). Callers
    // that pass UTF-8 text switch this off, since UTF-8 sequences fall into those ranges.
    void setKanjiDetection(bool on) { m_kanji = on; }

    int symbolSize() const { return m_size; }
    int version() const { return m_version; }
    int mask() const { return m_mask; }
    int level() const { return m_level; }
    // 1 dark, 0 light; x is the column, y the row, both below symbolSize().
    int moduleAt(int x, int y) const { return m_module[x][y]; }

    // For tests: the data bit count of the last encode (before terminator and padding) and its
    // segments.
    int dataBitCount() const { return m_streamBits; }
    int segmentCount() const { return m_segCount; }
    int segmentMode(int i) const { return m_segMode[i]; }
    int segmentLength(int i) const { return m_segLen[i]; }
    // The penalty of the finished symbol (the mask choice minimises it).
    int penalty() const;

private:
    int countWidth(int mode, int group) const;
    int segmentBits(int mode, int length, int group) const;
    void classify(const uint8_t *text, int length);
    void removeSegment(int i);
    void mergeNumericAlphanumeric(int group);
    void mergeIntoByte(int group);
    bool buildBitStream(const uint8_t *text, int group);
    void putBits(uint32_t value, int count);
    void finishDataCodewords(int dataCodewords);
    void addErrorCorrection();
    void placeFunctionPatterns();
    void placeFinder(int x, int y);
    void placeAlignment(int cx, int cy);
    void setFunction(int x, int y, bool dark);
    void placeCodewords();
    void applyMask(int mask);
    void placeFormat(int mask);

    int m_level = 1;
    int m_version = 0;
    int m_mask = -1;
    int m_size = 0;
    uint8_t m_module[kMaxSide][kMaxSide];
    int m_bitCount = 0;
    int m_streamBits = 0;
    uint8_t m_bits[kMaxData];
    int m_segCount = 0;
    uint8_t m_segMode[kMaxInput];
    int m_segLen[kMaxInput];
    int m_codewordCount = 0;
    uint8_t m_codewords[kMaxCodewords];
    uint8_t m_work[256]; // one block's data codewords and its remainder
    bool m_kanji = true;
};
