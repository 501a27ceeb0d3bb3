#include "QrEncoder.h"

#include <cstdlib>
#include <cstring>

namespace {

// Error-correction codewords per block and number of blocks, per level (L, M, Q, H) and
// version 1-40.
const uint8_t kEccPerBlock[4][41] = {
    {0,  7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {0,  13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
const uint8_t kBlocks[4][41] = {
    {0, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {0,  1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {0,  1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Tables derived once from the standard's structure: codeword counts per version, alignment
// positions, and GF(256) with the polynomial x^8 + x^4 + x^3 + x^2 + 1.
struct Tables
{
    int total[41] = {};
    int data[4][41] = {};
    int alignCount[41] = {};
    int align[41][7] = {};
    uint8_t exp[512] = {};
    uint8_t log[256] = {};
    uint8_t generator[31][31] = {}; // generator[n] holds the n coefficients after the leading 1

    Tables()
    {
        for (int v = 1; v <= 40; ++v) {
            int modules = (16 * v + 128) * v + 64;
            if (v >= 2) {
                const int n = v / 7 + 2;
                modules -= (25 * n - 10) * n - 55;
                if (v >= 7)
                    modules -= 36;
            }
            total[v] = modules / 8;
            for (int l = 0; l < 4; ++l)
                data[l][v] = total[v] - kEccPerBlock[l][v] * kBlocks[l][v];
            if (v >= 2) {
                const int n = v / 7 + 2;
                const int size = 4 * v + 17;
                const int step = (v * 8 + n * 3 + 5) / (n * 4 - 4) * 2;
                alignCount[v] = n;
                align[v][0] = 6;
                for (int i = n - 1, pos = size - 7; i >= 1; --i, pos -= step)
                    align[v][i] = pos;
            }
        }
        int x = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = uint8_t(x);
            log[x] = uint8_t(i);
            x <<= 1;
            if (x & 0x100)
                x ^= 0x11D;
        }
        for (int i = 255; i < 512; ++i)
            exp[i] = exp[i - 255];
        // generator(n) = product of (x - a^i), i = 0..n-1; coefficients without the leading 1.
        for (int n = 1; n <= 30; ++n) {
            uint8_t g[31] = {1}; // g[0] is the leading coefficient
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j >= 1; --j)
                    g[j] = g[j] ^ mul(g[j - 1], exp[i]);
            }
            for (int j = 0; j < n; ++j)
                generator[n][j] = g[j + 1];
        }
    }

    uint8_t mul(uint8_t a, uint8_t b) const
    {
        if (a == 0 || b == 0)
            return 0;
        return exp[log[a] + log[b]];
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

bool isAlnum(uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '$' || c == '%' || c == '*' || c == '+'
           || c == '-' || c == '.' || c == '/' || c == ':';
}

int alnumValue(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    switch (c) {
    case ' ':
        return 36;
    case '$':
        return 37;
    case '%':
        return 38;
    case '*':
        return 39;
    case '+':
        return 40;
    case '-':
        return 41;
    case '.':
        return 42;
    case '/':
        return 43;
    default:
        return 44; // ':'
    }
}

bool isKanjiPair(uint8_t a, uint8_t b)
{
    if (!((a >= 0x81 && a <= 0x9F) || (a >= 0xE0 && a <= 0xEB)) || b < 0x40)
        return false;
    if (a == 0x9F && b > 0xFC)
        return false;
    if (a == 0xEB && b >= 0xC0)
        return false;
    return true;
}

int groupOf(int version)
{
    return version <= 9 ? 0 : version <= 26 ? 1 : 2;
}
const int kGroupFirst[3] = {1, 10, 27};
const int kGroupLast[3] = {9, 26, 40};

} // namespace

int QrEncoder::countWidth(int mode, int group) const
{
    static const int widths[4][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}};
    return widths[mode][group];
}

int QrEncoder::segmentBits(int mode, int n, int group) const
{
    const int c = countWidth(mode, group);
    switch (mode) {
    case ModeNumeric:
        return 4 + c + 10 * (n / 3) + (n % 3 == 1 ? 4 : n % 3 == 2 ? 7 : 0);
    case ModeAlphanumeric:
        return 4 + c + 11 * (n / 2) + 6 * (n % 2);
    case ModeByte:
        return 4 + c + 8 * n;
    default:
        return 4 + c + 13 * (n / 2);
    }
}

void QrEncoder::classify(const uint8_t *text, int length)
{
    m_segCount = 0;
    for (int i = 0; i < length;) {
        int mode;
        int take = 1;
        if (m_kanji && i + 1 < length && isKanjiPair(text[i], text[i + 1])) {
            mode = ModeKanji;
            take = 2;
        } else if (text[i] >= '0' && text[i] <= '9') {
            mode = ModeNumeric;
        } else if (isAlnum(text[i])) {
            mode = ModeAlphanumeric;
        } else {
            mode = ModeByte;
        }
        if (m_segCount > 0 && m_segMode[m_segCount - 1] == mode) {
            m_segLen[m_segCount - 1] += take;
        } else {
            m_segMode[m_segCount] = uint8_t(mode);
            m_segLen[m_segCount] = take;
            ++m_segCount;
        }
        i += take;
    }
}

void QrEncoder::removeSegment(int i)
{
    std::memmove(m_segMode + i, m_segMode + i + 1, size_t(m_segCount - i - 1) * sizeof m_segMode[0]);
    std::memmove(m_segLen + i, m_segLen + i + 1, size_t(m_segCount - i - 1) * sizeof m_segLen[0]);
    --m_segCount;
}

// A numeric run next to an alphanumeric one may be cheaper as one alphanumeric segment, or
// folded into a neighbouring byte segment.
void QrEncoder::mergeNumericAlphanumeric(int g)
{
    auto bits = [&](int i) { return segmentBits(m_segMode[i], m_segLen[i], g); };
    int i = 0;
    while (i + 1 < m_segCount) {
        const int a = m_segMode[i], b = m_segMode[i + 1];
        const bool pair = (a == ModeNumeric && b == ModeAlphanumeric) || (a == ModeAlphanumeric && b == ModeNumeric);
        if (!pair) {
            ++i;
            continue;
        }
        const int together = bits(i) + bits(i + 1);
        const int joined = segmentBits(ModeAlphanumeric, m_segLen[i] + m_segLen[i + 1], g);
        if (together <= joined) {
            ++i;
            continue;
        }
        int p = 0, n = 0;
        if (i >= 1 && m_segMode[i - 1] == ModeByte) {
            p = segmentBits(ModeByte, m_segLen[i - 1] + m_segLen[i], g) + bits(i + 1);
            if (p > bits(i - 1) + joined)
                p = 0;
        }
        if (i + 2 < m_segCount && m_segMode[i + 2] == ModeByte) {
            n = bits(i) + segmentBits(ModeByte, m_segLen[i + 1] + m_segLen[i + 2], g);
            if (n > bits(i + 2) + joined)
                n = 0;
        }
        const bool takeN = n != 0 && (p == 0 || n <= p);
        const bool takeP = !takeN && p != 0;
        if (takeP) {
            m_segLen[i - 1] += m_segLen[i];
            removeSegment(i);
        } else if (takeN) {
            m_segMode[i + 1] = ModeByte;
            m_segLen[i + 1] += m_segLen[i + 2];
            removeSegment(i + 2);
        } else {
            if (i + 2 < m_segCount && m_segMode[i + 2] == ModeAlphanumeric) {
                m_segLen[i + 1] += m_segLen[i + 2];
                removeSegment(i + 2);
            }
            m_segMode[i] = ModeAlphanumeric;
            m_segLen[i] += m_segLen[i + 1];
            removeSegment(i + 1);
            if (i >= 1 && m_segMode[i - 1] == ModeAlphanumeric) {
                m_segLen[i - 1] += m_segLen[i];
                removeSegment(i);
            }
        }
    }
}

// Two neighbours are joined into one byte segment when that is shorter, counting the mode and
// count headers saved on byte neighbours that would join as well.
void QrEncoder::mergeIntoByte(int g)
{
    auto bits = [&](int i) { return segmentBits(m_segMode[i], m_segLen[i], g); };
    const int header = 4 + countWidth(ModeByte, g);
    int i = 0;
    while (i + 1 < m_segCount) {
        int b = segmentBits(ModeByte, m_segLen[i] + m_segLen[i + 1], g);
        if (i >= 1 && m_segMode[i - 1] == ModeByte)
            b -= header;
        if (i + 2 < m_segCount && m_segMode[i + 2] == ModeByte)
            b -= header;
        if (b >= bits(i) + bits(i + 1)) {
            ++i;
            continue;
        }
        if (i >= 1 && m_segMode[i - 1] == ModeByte) {
            m_segLen[i - 1] += m_segLen[i];
            removeSegment(i);
            --i;
        }
        if (i + 2 < m_segCount && m_segMode[i + 2] == ModeByte) {
            m_segLen[i + 1] += m_segLen[i + 2];
            removeSegment(i + 2);
        }
        m_segMode[i] = ModeByte;
        m_segLen[i] += m_segLen[i + 1];
        removeSegment(i + 1);
        if (i > 0)
            --i;
    }
}

void QrEncoder::putBits(uint32_t value, int count)
{
    if (m_bitCount < 0)
        return;
    if (m_bitCount + count > kMaxBits) {
        m_bitCount = -1;
        return;
    }
    for (int k = count - 1; k >= 0; --k) {
        const int bit = (value >> k) & 1;
        const int byte = m_bitCount >> 3;
        if ((m_bitCount & 7) == 0)
            m_bits[byte] = 0;
        if (bit)
            m_bits[byte] |= uint8_t(0x80 >> (m_bitCount & 7));
        ++m_bitCount;
    }
}

bool QrEncoder::buildBitStream(const uint8_t *text, int g)
{
    m_bitCount = 0;
    int pos = 0;
    for (int s = 0; s < m_segCount; ++s) {
        const int mode = m_segMode[s];
        const int n = m_segLen[s];
        const int count = mode == ModeKanji ? n / 2 : n;
        const int width = countWidth(mode, g);
        if (count >= (1 << width))
            return false; // the count does not fit its indicator in this version group
        static const uint32_t indicator[4] = {1, 2, 4, 8};
        putBits(indicator[mode], 4);
        putBits(uint32_t(count), width);
        const uint8_t *d = text + pos;
        switch (mode) {
        case ModeNumeric:
            for (int k = 0; k < n; k += 3) {
                const int left = n - k < 3 ? n - k : 3;
                uint32_t v = 0;
                for (int j = 0; j < left; ++j)
                    v = v * 10 + uint32_t(d[k + j] - '0');
                putBits(v, left == 3 ? 10 : left == 2 ? 7 : 4);
            }
            break;
        case ModeAlphanumeric:
            for (int k = 0; k < n; k += 2) {
                if (k + 1 < n)
                    putBits(uint32_t(alnumValue(d[k]) * 45 + alnumValue(d[k + 1])), 11);
                else
                    putBits(uint32_t(alnumValue(d[k])), 6);
            }
            break;
        case ModeByte:
            for (int k = 0; k < n; ++k)
                putBits(d[k], 8);
            break;
        default:
            for (int k = 0; k + 1 < n; k += 2) {
                uint32_t v = (uint32_t(d[k]) << 8) | d[k + 1];
                v -= v <= 0x9FFC ? 0x8140 : 0xC140;
                putBits((v >> 8) * 0xC0 + (v & 0xFF), 13);
            }
            break;
        }
        pos += n;
        if (m_bitCount < 0)
            return false;
    }
    return true;
}

bool QrEncoder::encode(int level, int version, bool autoExtend, int mask, const char *text, int length)
{
    if (!text || level < 0 || level > 3 || version < 0 || version > 40 || mask < -1 || mask > 7)
        return false;
    if (length < 1)
        length = int(std::strlen(text));
    if (length < 1 || length > kMaxInput)
        return false;
    const auto *bytes = reinterpret_cast<const uint8_t *>(text);
    const Tables &t = tables();
    m_level = level;

    int found = 0;
    for (int g = groupOf(version == 0 ? 1 : version); g < 3 && !found; ++g) {
        classify(bytes, length);
        mergeNumericAlphanumeric(g);
        mergeIntoByte(g);
        if (!buildBitStream(bytes, g))
            continue;
        const int needed = (m_bitCount + 7) / 8;
        for (int v = kGroupFirst[g]; v <= kGroupLast[g]; ++v) {
            if (t.data[level][v] >= needed) {
                found = v;
                break;
            }
        }
    }
    if (!found)
        return false;
    int chosen = found;
    if (version >= found)
        chosen = version;
    else if (version != 0 && !autoExtend)
        return false;
    m_streamBits = m_bitCount;
    m_version = chosen;
    m_size = 4 * chosen + 17;
    if (m_size >= kMaxSide)
        return false;

    finishDataCodewords(t.data[level][chosen]);
    addErrorCorrection();
    placeFunctionPatterns();
    placeCodewords();

    int best = mask;
    if (mask < 0) {
        int lowest = -1;
        for (int m = 0; m < 8; ++m) {
            applyMask(m);
            placeFormat(m);
            const int p = penalty();
            if (lowest < 0 || p < lowest) {
                lowest = p;
                best = m;
            }
        }
    }
    applyMask(best);
    placeFormat(best);
    m_mask = best;
    for (int x = 0; x < m_size; ++x)
        for (int y = 0; y < m_size; ++y)
            m_module[x][y] = (m_module[x][y] & 0x11) ? 1 : 0;
    return true;
}

void QrEncoder::finishDataCodewords(int dataCodewords)
{
    const int capacity = dataCodewords * 8;
    int terminator = capacity - m_bitCount;
    if (terminator > 4)
        terminator = 4;
    putBits(0, terminator);
    if (m_bitCount & 7)
        putBits(0, 8 - (m_bitCount & 7));
    for (int pad = 0; m_bitCount < capacity; pad ^= 1)
        putBits(pad ? 0x11 : 0xEC, 8);
}

void QrEncoder::addErrorCorrection()
{
    const Tables &t = tables();
    const int v = m_version, l = m_level;
    const int blocks = kBlocks[l][v];
    const int ecc = kEccPerBlock[l][v];
    const int total = t.total[v];
    const int shortBlocks = blocks - total % blocks;
    const int shortData = total / blocks - ecc;
    const uint8_t *gen = t.generator[ecc];
    m_codewordCount = total;

    int dataStart = 0;
    for (int b = 0; b < blocks; ++b) {
        const int dataLen = shortData + (b >= shortBlocks ? 1 : 0);
        std::memcpy(m_work, m_bits + dataStart, size_t(dataLen));
        std::memset(m_work + dataLen, 0, size_t(ecc));
        // Remainder of data(x) * x^ecc divided by the generator polynomial.
        for (int k = 0; k < dataLen; ++k) {
            const uint8_t factor = m_work[k];
            if (factor == 0)
                continue;
            for (int j = 0; j < ecc; ++j)
                m_work[k + 1 + j] ^= t.mul(gen[j], factor);
        }
        // Interleave: data codeword k of block b, then the error-correction codewords.
        for (int k = 0; k < dataLen; ++k) {
            const int pos = k < shortData ? k * blocks + b : shortData * blocks + (b - shortBlocks);
            m_codewords[pos] = m_bits[dataStart + k];
        }
        const int dataTotal = t.data[l][v];
        for (int j = 0; j < ecc; ++j)
            m_codewords[dataTotal + j * blocks + b] = m_work[dataLen + j];
        dataStart += dataLen;
    }
}

void QrEncoder::setFunction(int x, int y, bool dark)
{
    m_module[x][y] = uint8_t(0x20 | (dark ? 0x10 : 0));
}

void QrEncoder::placeFinder(int x0, int y0)
{
    for (int dy = -1; dy <= 7; ++dy) {
        for (int dx = -1; dx <= 7; ++dx) {
            const int x = x0 + dx, y = y0 + dy;
            if (x < 0 || y < 0 || x >= m_size || y >= m_size)
                continue;
            const int ring = std::abs(dx - 3) > std::abs(dy - 3) ? std::abs(dx - 3) : std::abs(dy - 3);
            setFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void QrEncoder::placeAlignment(int cx, int cy)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int ring = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
            setFunction(cx + dx, cy + dy, ring != 1);
        }
}

void QrEncoder::placeFunctionPatterns()
{
    const Tables &t = tables();
    const int s = m_size;
    for (int x = 0; x < s; ++x)
        std::memset(m_module[x], 0, size_t(s));
    placeFinder(0, 0);
    placeFinder(s - 7, 0);
    placeFinder(0, s - 7);
    // Reserve the format areas as light function modules; placeFormat writes them.
    for (int i = 0; i < 9; ++i) {
        setFunction(8, i, false);
        setFunction(i, 8, false);
    }
    for (int i = 0; i < 8; ++i) {
        setFunction(s - 1 - i, 8, false);
        setFunction(8, s - 1 - i, false);
    }
    if (m_version >= 7) {
        int rem = m_version;
        for (int i = 0; i < 12; ++i)
            rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
        const uint32_t bits = uint32_t(m_version) << 12 | uint32_t(rem);
        for (int i = 0; i < 18; ++i) {
            const bool dark = (bits >> i) & 1;
            const int a = s - 11 + i % 3, b = i / 3;
            setFunction(b, a, dark);
            setFunction(a, b, dark);
        }
    }
    const int n = t.alignCount[m_version];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int cx = t.align[m_version][i], cy = t.align[m_version][j];
            if (!(m_module[cx][cy] & 0x20))
                placeAlignment(cx, cy);
        }
    for (int i = 8; i <= s - 9; ++i) {
        setFunction(i, 6, i % 2 == 0);
        setFunction(6, i, i % 2 == 0);
    }
}

void QrEncoder::placeCodewords()
{
    const int s = m_size;
    const int totalBits = m_codewordCount * 8;
    int bit = 0;
    for (int right = s - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upward = ((right + 1) & 2) == 0;
        for (int vert = 0; vert < s; ++vert) {
            const int y = upward ? s - 1 - vert : vert;
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                if (m_module[x][y] & 0x20)
                    continue;
                if (bit < totalBits && ((m_codewords[bit >> 3] >> (7 - (bit & 7))) & 1))
                    m_module[x][y] = 0x02;
                ++bit;
            }
        }
    }
}

void QrEncoder::applyMask(int m)
{
    for (int x = 0; x < m_size; ++x) {
        for (int y = 0; y < m_size; ++y) {
            uint8_t &cell = m_module[x][y];
            if (cell & 0x20)
                continue;
            const int i = y, j = x;
            bool flip;
            switch (m) {
            case 0:
                flip = (i + j) % 2 == 0;
                break;
            case 1:
                flip = i % 2 == 0;
                break;
            case 2:
                flip = j % 3 == 0;
                break;
            case 3:
                flip = (i + j) % 3 == 0;
                break;
            case 4:
                flip = (i / 2 + j / 3) % 2 == 0;
                break;
            case 5:
                flip = (i * j) % 2 + (i * j) % 3 == 0;
                break;
            case 6:
                flip = ((i * j) % 2 + (i * j) % 3) % 2 == 0;
                break;
            default:
                flip = ((i + j) % 2 + (i * j) % 3) % 2 == 0;
                break;
            }
            const bool data = cell & 0x02;
            cell = uint8_t((cell & 0x02) | ((data != flip) ? 0x01 : 0));
        }
    }
}

void QrEncoder::placeFormat(int m)
{
    static const int levelBits[4] = {1, 0, 3, 2};
    const int data = levelBits[m_level] << 3 | m;
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    const uint32_t bits = uint32_t((data << 10 | rem) ^ 0x5412);
    auto bit = [&](int i) { return ((bits >> i) & 1) != 0; };
    const int s = m_size;
    for (int i = 0; i <= 5; ++i)
        setFunction(8, i, bit(i));
    setFunction(8, 7, bit(6));
    setFunction(8, 8, bit(7));
    setFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i)
        setFunction(s - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(8, s - 15 + i, bit(i));
    setFunction(8, s - 8, true);
}

int QrEncoder::penalty() const
{
    const int s = m_size;
    // During the mask choice modules carry flags; afterwards they are plain 0 or 1.
    auto dark = [&](int x, int y) { return (m_module[x][y] & 0x11) != 0; };
    int total = 0;
    auto lightOrOutside = [&](bool row, int line, int pos) {
        if (pos < 0 || pos >= s)
            return true;
        return row ? !dark(pos, line) : !dark(line, pos);
    };
    for (int pass = 0; pass < 2; ++pass) {
        const bool row = pass == 0;
        for (int line = 0; line < s; ++line) {
            auto at = [&](int pos) { return row ? dark(pos, line) : dark(line, pos); };
            int run = 1;
            for (int pos = 1; pos <= s; ++pos) {
                if (pos < s && at(pos) == at(pos - 1)) {
                    ++run;
                    continue;
                }
                if (run >= 5)
                    total += run - 2;
                run = 1;
            }
            static const bool pattern[7] = {true, false, true, true, true, false, true};
            for (int p = 0; p + 7 <= s; ++p) {
                bool match = true;
                for (int k = 0; k < 7 && match; ++k)
                    match = at(p + k) == pattern[k];
                if (!match || !lightOrOutside(row, line, p - 1) || !lightOrOutside(row, line, p + 7))
                    continue;
                const bool before = lightOrOutside(row, line, p - 2) && lightOrOutside(row, line, p - 3)
                                    && lightOrOutside(row, line, p - 4);
                const bool after = lightOrOutside(row, line, p + 8) && lightOrOutside(row, line, p + 9)
                                   && lightOrOutside(row, line, p + 10);
                if (before || after)
                    total += 40;
            }
        }
    }
    int light = 0;
    for (int x = 0; x < s; ++x) {
        for (int y = 0; y < s; ++y) {
            if (!dark(x, y))
                ++light;
            if (x + 1 < s && y + 1 < s) {
                const bool c = dark(x, y);
                if (dark(x + 1, y) == c && dark(x, y + 1) == c && dark(x + 1, y + 1) == c)
                    total += 3;
            }
        }
    }
    const int p = light * 100 / (s * s);
    total += 10 * (std::abs(50 - p) / 5);
    return total;
}
